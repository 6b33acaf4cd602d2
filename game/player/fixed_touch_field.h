#pragma once
// The look field: a transparent surface over the screen where a finger drags to look around.
// `TouchDist` is how far the pressing finger moved this frame, in screen pixels with y up (a drag
// upwards is positive), and nothing while no finger is down. Another finger elsewhere (on the
// joystick) does not disturb it: the pressing finger is followed by its own id.
#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/ui/pointer_handler.h"

namespace vid {

class FixedTouchField : public Component, public PointerHandler {
public:
    vec2 TouchDist{0.0f};
    vec2 PointerOld{0.0f};  // the finger's last position, screen pixels with y up
    int PointerId = 0;
    bool Pressed = false;

    void update() override;
    void on_disable() override { Pressed = false; }

    void on_pointer_down(const PointerEvent& e) override;
    void on_pointer_up(const PointerEvent& e) override;
};

}  // namespace vid
