#include "game/actors/sc_gerakan_ibu_rizud.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_ibu_rizud::ganti_arah_kepala(int id) { turn_head(*this, id, 3); }
void sc_gerakan_ibu_rizud::pindahkan_lokasinya(int) { PENDING_OPERATION(); }

VID_REGISTER(sc_gerakan_ibu_rizud) {
    FIELD(anim_cc_ibu_rizud);
    FIELD(head_aim);
    FIELD(gantikan_arah_kepala);
    OP(ganti_arah_kepala);
    OP(pindahkan_lokasinya);
}

}  // namespace vid
