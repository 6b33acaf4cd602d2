#pragma once
// The desktop rig's first-person controller and its movement modes (0 frozen, 1 look only,
// 2 walk and look, 3 walk without looking).
#include "engine/core/component.h"

namespace vid {

class FirstPersonController : public Component {
public:
    void bisa_gerak(int mode);
};

}  // namespace vid
