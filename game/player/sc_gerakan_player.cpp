#include "game/player/sc_gerakan_player.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_player::ganti_material(int) { PENDING_OPERATION(); }
void sc_gerakan_player::ganti_arah_kepala(int id) { turn_head(*this, id, 3); }

void sc_gerakan_player::update() { retry_head_direction(*this); }

VID_REGISTER(sc_gerakan_player) {
    FIELD(anim_cc_player_duduk);
    FIELD(head_aim);
    FIELD(kaki_kanan_dah_putus);
    FIELD(kaki_kiri_dah_putus);
    FIELD(gantikan_arah_kepala);
    FIELD(id_arah_kepala);
    OP(ganti_material);
    OP(ganti_arah_kepala);
}

}  // namespace vid
