#pragma once
// Vedez as the scavenger boy at the shop.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/render/multi_part_renderer.h"

namespace vid {

class sc_gerakan_cowok_gembel : public Component {
public:
    Animator* anim_cc_cowok_gembel = nullptr;
    std::vector<HeadAim*> head_aim;
    MultiPartRenderer* mesh_vedez = nullptr;
    std::vector<Material*> matnya;  // slot 0; 2 is how the grinder leaves him
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;

    void start() override;
    void update() override;
    void ganti_arah_kepala(int id);
    void ganti_material(int v);
};

}  // namespace vid
