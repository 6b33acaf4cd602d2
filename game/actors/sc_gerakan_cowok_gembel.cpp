#include "game/actors/sc_gerakan_cowok_gembel.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_cowok_gembel::ganti_arah_kepala(int) { PENDING_OPERATION(); }
void sc_gerakan_cowok_gembel::ganti_material(int) { PENDING_OPERATION(); }

VID_REGISTER(sc_gerakan_cowok_gembel) {
    FIELD(anim_cc_cowok_gembel);
    FIELD(head_aim);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_arah_kepala);
    OP(ganti_material);
}

}  // namespace vid
