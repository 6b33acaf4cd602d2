#include "game/interaction/sc_raycast.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void sc_raycast::bisa_gerakan_player(bool, int) { PENDING_OPERATION(); }
void sc_raycast::aksi_interactnya() { PENDING_OPERATION(); }
void sc_raycast::hilangkan_kena_tag() { PENDING_OPERATION(); }
void sc_raycast::hilangkan_crosshair() { PENDING_OPERATION(); }
void sc_raycast::nengok_ke_rizud() { PENDING_OPERATION(); }
void sc_raycast::nengok_ke_mobil() { PENDING_OPERATION(); }
void sc_raycast::nengok_ke_kucing() { PENDING_OPERATION(); }
void sc_raycast::siap_lari_dari_rizud() { PENDING_OPERATION(); }

VID_REGISTER(sc_raycast) {
    FIELD(maxDistance);
    FIELD(id_karakter);
    FIELD(id_vending);
    FIELD(Panel_eksekusi);
    FIELD(Panel_sosial_media);
    FIELD(tumpukan_piring_kotor);
    FIELD(kapak_di_tangan_player);
    FIELD(buku_tulis_kebuka);
    FIELD(nasi_goreng);
    FIELD(pensil_di_tangan);
    FIELD(sendok_di_meja);
    FIELD(garpu_di_meja);
    OP(bisa_gerakan_player);
    OP(aksi_interactnya);
    OP(hilangkan_kena_tag);
    OP(hilangkan_crosshair);
    OP(nengok_ke_rizud);
    OP(nengok_ke_mobil);
    OP(nengok_ke_kucing);
    OP(siap_lari_dari_rizud);
}

}  // namespace vid
