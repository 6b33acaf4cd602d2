#pragma once
// Rizud's mother: her head direction and her two places in front of the bathroom.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_ibu_rizud : public Component {
public:
    Animator* anim_cc_ibu_rizud = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 to 2 are head directions 1 to 3
    GameObject* arah_panah_ibu_rizud_depan_kamar_mandi = nullptr;
    GameObject* arah_panah_ibu_rizud_depan_kamar_mandi_2 = nullptr;
    bool gantikan_arah_kepala = false;

    void start() override;

    void ganti_arah_kepala(int id);
    void pindahkan_lokasinya(int id);
};

}  // namespace vid
