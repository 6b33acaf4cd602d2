#pragma once
// Vidiru as a schoolboy: one animator, driven by the story.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_vidiru_SMP : public Component {
public:
    Animator* anim_cc_vidiru_SMP = nullptr;
};

}  // namespace vid
