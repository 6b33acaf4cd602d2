#pragma once
// The cat: one animator, driven by conversation lines and scenarios.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_kucing : public Component {
public:
    Animator* anim_cc_kucing = nullptr;
};

}  // namespace vid
