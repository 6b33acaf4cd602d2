#include "game/actors/sc_gerakan_rizud.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_rizud::ganti_arah_kepala(int id) { turn_head(*this, id, 3); }

void sc_gerakan_rizud::update() { retry_head_direction(*this); }

void sc_gerakan_rizud::rizud_membully_vidiru_2() { PENDING_OPERATION(); }

VID_REGISTER(sc_gerakan_rizud) {
    FIELD(anim_cc_rizud);
    FIELD(head_aim);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_arah_kepala);
    OP(rizud_membully_vidiru_2);
}

}  // namespace vid
