#pragma once
// Rizud on his feet: his animator and his head direction.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_rizud : public Component {
public:
    Animator* anim_cc_rizud = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 to 2 are head directions 1 to 3
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;

    void update() override;
    void ganti_arah_kepala(int id);
    void rizud_membully_vidiru_2();
};

}  // namespace vid
