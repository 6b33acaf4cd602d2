#pragma once
// The handheld rig's mover, driven by the on-screen joystick and the touch look field.
#include "engine/core/component.h"

namespace vid {

class CharacterControl : public Component {
public:
    void bisa_gerak(bool bisa, bool bisa_lihat);
};

}  // namespace vid
