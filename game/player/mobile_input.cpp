/*
 * Looks up the CharacterControl on its own object at every update and does nothing without one.
 */
#include "game/player/mobile_input.h"

#include "engine/core/reflection.h"
#include "game/player/character_control.h"
#include "game/player/fixed_touch_field.h"
#include "game/player/sc_joystick.h"

namespace vid {

void MobileInput::update() {
    auto* mover = get_component<CharacterControl>();
    if (!mover) return;
    with(joyStick, [&](sc_JoyStick& j) { mover->RunAxis = vec2(j.InputDirection.x, j.InputDirection.y); });
    // Replaced, not summed, so a still finger stops the turning.
    with(TouchField, [&](FixedTouchField& f) { mover->LookAxis = f.TouchDist; });
}

VID_REGISTER(MobileInput) {
    FIELD(joyStick);
    FIELD(TouchField);
}

}  // namespace vid
