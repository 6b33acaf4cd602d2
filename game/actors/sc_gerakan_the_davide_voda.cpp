#include "game/actors/sc_gerakan_the_davide_voda.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_the_davide_voda::ganti_arah_kepala(int id) { turn_head(*this, id, 2); }

void sc_gerakan_the_davide_voda::update() { retry_head_direction(*this); }
void sc_gerakan_the_davide_voda::siap_menggerinda_tangan() { PENDING_OPERATION(); }
Sequence sc_gerakan_the_davide_voda::proses_taroh_kantong_1() { PENDING_OPERATION(); co_return; }
Sequence sc_gerakan_the_davide_voda::proses_ambil_kapak() { PENDING_OPERATION(); co_return; }
Sequence sc_gerakan_the_davide_voda::proses_lepas_kaki() { PENDING_OPERATION(); co_return; }

VID_REGISTER(sc_gerakan_the_davide_voda) {
    FIELD(anim_cc_davide_voda);
    FIELD(anim_cc_gerinda);
    FIELD(kantong_3);
    FIELD(kapak_di_tangan);
    FIELD(kapak_di_tangan_eksekusi);
    FIELD(gerinda_di_tangan_the_prayer);
    FIELD(head_aim);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_arah_kepala);
    OP(siap_menggerinda_tangan);
    OP(proses_taroh_kantong_1);
    OP(proses_ambil_kapak);
    OP(proses_lepas_kaki);
}

}  // namespace vid
