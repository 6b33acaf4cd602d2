#pragma once
// The look-at raycaster: what the player looks at, the interact prompt, and freeing or freezing
// the player on either rig.
#include "engine/core/component.h"

namespace vid {

class sc_raycast : public Component {
public:
    float maxDistance = 0;  // reach in world units
    int id_karakter = 0;    // 1 while the armed desktop rig opens doors by their handle object itself
    int id_vending = 0;

    GameObject* Panel_eksekusi = nullptr;
    GameObject* Panel_sosial_media = nullptr;
    GameObject* tumpukan_piring_kotor = nullptr;
    GameObject* kapak_di_tangan_player = nullptr;
    GameObject* buku_tulis_kebuka = nullptr;
    GameObject* nasi_goreng = nullptr;
    GameObject* pensil_di_tangan = nullptr;
    GameObject* sendok_di_meja = nullptr;
    GameObject* garpu_di_meja = nullptr;

    void bisa_gerakan_player(bool aktif, int id);
    void aksi_interactnya();
    void hilangkan_kena_tag();
    void hilangkan_crosshair();
    void nengok_ke_rizud();
    void nengok_ke_mobil();
    void nengok_ke_kucing();
    void siap_lari_dari_rizud();
};

}  // namespace vid
