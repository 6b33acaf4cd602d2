/*
 * Turns the character's head through the shared turn_head helper, starting at direction 1, and
 * moves her object to one of two marker objects on request.
 */
#include "game/actors/sc_gerakan_ibu_rizud.h"

#include "engine/core/reflection.h"
#include "game/actors/head_direction.h"
#include "game/actors/placement.h"

namespace vid {

void sc_gerakan_ibu_rizud::ganti_arah_kepala(int id) { turn_head(*this, id, 3); }
void sc_gerakan_ibu_rizud::start() { ganti_arah_kepala(1); }

// An id other than 0 or 1 leaves her where she stands.
void sc_gerakan_ibu_rizud::pindahkan_lokasinya(int id) {
    if (id == 0) place_at(&game_object(), arah_panah_ibu_rizud_depan_kamar_mandi);
    if (id == 1) place_at(&game_object(), arah_panah_ibu_rizud_depan_kamar_mandi_2);
}

VID_REGISTER(sc_gerakan_ibu_rizud) {
    FIELD(anim_cc_ibu_rizud);
    FIELD(head_aim);
    FIELD(arah_panah_ibu_rizud_depan_kamar_mandi);
    FIELD(arah_panah_ibu_rizud_depan_kamar_mandi_2);
    FIELD(gantikan_arah_kepala);
    OP(ganti_arah_kepala);
    OP(pindahkan_lokasinya);
}

}  // namespace vid
