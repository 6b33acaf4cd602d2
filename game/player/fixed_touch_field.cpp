#include "game/player/fixed_touch_field.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"

namespace vid {
namespace {

vec2 y_up(vec2 screen) { return vec2(screen.x, float(input().screen_size.y) - screen.y); }

}  // namespace

void FixedTouchField::on_pointer_down(const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointer_id;
    PointerOld = y_up(e.position);
}

void FixedTouchField::on_pointer_up(const PointerEvent&) { Pressed = false; }

void FixedTouchField::update() {
    if (!Pressed) {
        TouchDist = vec2(0.0f);
        return;
    }
    // A touch by its id, not by its place in the list: the list closes up when the joystick's
    // finger lifts, and the look finger's place with it. The mouse (id -1) reads the pointer.
    const Touch* touch = PointerId >= 0 ? input().touch(PointerId) : nullptr;
    const vec2 now = y_up(touch ? touch->position : input().mouse_position());
    TouchDist = now - PointerOld;
    PointerOld = now;
}

VID_REGISTER(FixedTouchField) {
    FIELD(TouchDist);
    FIELD(PointerOld);
    FIELD(PointerId);
    FIELD(Pressed);
}

}  // namespace vid
