#pragma once
// Copies the on-screen joystick and the look field into the handheld mover every frame.
#include "engine/core/component.h"

namespace vid {

class sc_JoyStick;
class FixedTouchField;
class CharacterControl;

class MobileInput : public Component {
public:
    sc_JoyStick* joyStick = nullptr;
    FixedTouchField* TouchField = nullptr;

    void update() override;
};

}  // namespace vid
