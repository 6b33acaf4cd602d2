#include "game/actors/sc_televisi.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "engine/scene/scene.h"
#include "engine/time/random.h"
#include "game/actors/material_variants.h"

namespace vid {

// The story finds the television by its type when it switches it on: that lookup is made ready
// at load, so the first one in the middle of the evening allocates nothing.
void sc_televisi::prepare() { scene().find_component<sc_televisi>(); }

void sc_televisi::update() {
    if (nyala) proses_ganti_gambar();
}

Sequence sc_televisi::proses_ganti_gambar() {
    nyala = false;
    randoom = rng().range(0, int(mat_tv.size()));
    set_material_variant(mesh_tv, randoom, {{1, mat_tv}});
    co_await wait(3);
    nyala = true;
}

VID_REGISTER(sc_televisi) {
    FIELD(mesh_tv);
    FIELD(mat_tv);
    FIELD(nyala);
    FIELD(randoom);
    FIELD(audio_ss_tv);
    OP(proses_ganti_gambar);
}

}  // namespace vid
