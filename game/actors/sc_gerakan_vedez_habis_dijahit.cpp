#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_vedez_habis_dijahit::ganti_arah_kepala(int id) { turn_head(*this, id, 2); }
void sc_gerakan_vedez_habis_dijahit::ganti_material(int) { PENDING_OPERATION(); }

VID_REGISTER(sc_gerakan_vedez_habis_dijahit) {
    FIELD(anim_cc_vedez);
    FIELD(head_aim);
    FIELD(gantikan_arah_kepala);
    OP(ganti_arah_kepala);
    OP(ganti_material);
}

}  // namespace vid
