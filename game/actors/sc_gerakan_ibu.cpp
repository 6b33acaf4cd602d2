#include "game/actors/sc_gerakan_ibu.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_ibu::ganti_animasi(int) { PENDING_OPERATION(); }
Sequence sc_gerakan_ibu::proses_ganti_animasi(int) { PENDING_OPERATION(); co_return; }
void sc_gerakan_ibu::ganti_arah_kepala(int id) { turn_head(*this, id, 4); }

void sc_gerakan_ibu::update() { retry_head_direction(*this); }

VID_REGISTER(sc_gerakan_ibu) {
    FIELD(anim_cc_ibu);
    FIELD(head_aim);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_animasi);
    OP(proses_ganti_animasi);
    OP(ganti_arah_kepala);
}

}  // namespace vid
