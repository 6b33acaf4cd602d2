#pragma once
// The on-screen joystick: a round container with a handle. Pressing or dragging anywhere on the
// container points `InputDirection` from its centre to the finger, -1 to 1 across the container
// and never longer than 1; there is no dead zone, so a small push walks slowly. The handle follows
// the finger up to a third of the container's size from the centre. Letting go centres both.
#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace vid {

class sc_JoyStick : public Component, public PointerHandler {
public:
    Image* jsContainer = nullptr;  // the background; its rectangle is the joystick area
    Image* joystick = nullptr;     // the handle, the container's first child
    vec3 InputDirection{0.0f};     // x strafe, y forward, z always 0

    void awake() override;
    void on_disable() override;

    void on_pointer_down(const PointerEvent& e) override { OnDrag(e); }
    void on_drag(const PointerEvent& e) override { OnDrag(e); }
    void on_pointer_up(const PointerEvent& e) override;

    void OnDrag(const PointerEvent& e);

private:
    void move_handle();
};

}  // namespace vid
