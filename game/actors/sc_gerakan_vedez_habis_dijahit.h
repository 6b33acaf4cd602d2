#pragma once
// Vedez after being stitched: his animator, head direction and material.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_vedez_habis_dijahit : public Component {
public:
    Animator* anim_cc_vedez = nullptr;
    std::vector<HeadAim*> head_aim;
    bool gantikan_arah_kepala = false;

    void ganti_arah_kepala(int id);
    void ganti_material(int v);
};

}  // namespace vid
