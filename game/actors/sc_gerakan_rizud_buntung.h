#pragma once
// Rizud without his legs, in his own house.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_gerakan_rizud_buntung : public Component {
public:
    Animator* anim_cc_rizud_buntung = nullptr;
    Animator* anim_pintu_kamar_mandi_rumah_rizud = nullptr;
    GameObject* Camera_ngeliatin_ibu_dan_anak_4 = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 to 2 are head directions 1 to 3
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;

    void ganti_animasi(int aksi, int aksi2);
    void update() override;
    void ganti_arah_kepala(int id);
    Sequence proses_lempar_kado();
    void pindahkan_lokasinya(int id);
    void masuk_ke_kamar_mandi();
};

}  // namespace vid
