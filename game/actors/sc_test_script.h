#pragma once
// A developer's test hook: holding H sets "aksi" 1 on its animator.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace vid {

class sc_test_script : public Component {
public:
    Animator* anim_cc_prayer = nullptr;

    void update() override;
    void StartEarthquake();
};

}  // namespace vid
