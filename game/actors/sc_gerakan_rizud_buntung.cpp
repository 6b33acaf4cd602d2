#include "game/actors/sc_gerakan_rizud_buntung.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/flow/pending.h"

namespace vid {

void sc_gerakan_rizud_buntung::ganti_animasi(int, int) { PENDING_OPERATION(); }
// Every call also stores the id and marks it pending, so an unknown id is retried every frame.
void sc_gerakan_rizud_buntung::ganti_arah_kepala(int id) {
    ask_head_direction(*this, id);
    turn_head(*this, id, 3);
}

void sc_gerakan_rizud_buntung::update() { retry_head_direction(*this); }
Sequence sc_gerakan_rizud_buntung::proses_lempar_kado() { PENDING_OPERATION(); co_return; }
void sc_gerakan_rizud_buntung::pindahkan_lokasinya(int) { PENDING_OPERATION(); }
void sc_gerakan_rizud_buntung::masuk_ke_kamar_mandi() { PENDING_OPERATION(); }

VID_REGISTER(sc_gerakan_rizud_buntung) {
    FIELD(anim_cc_rizud_buntung);
    FIELD(anim_pintu_kamar_mandi_rumah_rizud);
    FIELD(Camera_ngeliatin_ibu_dan_anak_4);
    FIELD(head_aim);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_animasi);
    OP(ganti_arah_kepala);
    OP(proses_lempar_kado);
    OP(pindahkan_lokasinya);
    OP(masuk_ke_kamar_mandi);
}

}  // namespace vid
