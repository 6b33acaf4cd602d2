/*
 * Runs the overlay as a loop through one flag: `update` starts a round when the flag is set, and
 * the round sets it again after its wait, so the following `update` starts the next.
 */
#include "game/effects/sc_animasi_glitch_sendiri.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"

namespace vid {

void sc_animasi_glitch_sendiri::start() { mulai_glith_1 = true; }

void sc_animasi_glitch_sendiri::update() {
    if (mulai_glith_1) proses_glitch();
}

Sequence sc_animasi_glitch_sendiri::proses_glitch() {
    // Cleared before the wait, or every `update` during it would start another round.
    mulai_glith_1 = false;
    durasi = rng().range(0.15f, 0.35f);
    id_sprite = rng().range(0, int(glithnya.size()));
    co_await wait(durasi);
    // A list emptied meanwhile shows nothing but keeps the overlay ticking.
    if (gambar_efek_glitch && id_sprite < int(glithnya.size()))
        gambar_efek_glitch->sprite = glithnya[std::size_t(id_sprite)];
    mulai_glith_1 = true;
}

VID_REGISTER(sc_animasi_glitch_sendiri) {
    FIELD(gambar_efek_glitch);
    FIELD(glithnya);
    FIELD(durasi);
    FIELD(id_sprite);
    FIELD(mulai_glith_1);
    OP(proses_glitch);
}

}  // namespace vid
