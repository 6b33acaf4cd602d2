#pragma once
// Vedez as he was: an animator and head-aim constraints that conversation lines drive.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_vedez_ganteng : public Component {
public:
    Animator* anim_cc_vedez = nullptr;
    std::vector<HeadAim*> head_aim;

    void start() override;
};

}  // namespace vid
