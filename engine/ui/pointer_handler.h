#pragma once
// Components that want the pointer implement this beside Component:
//
//     class sc_JoyStick : public Component, public PointerHandler { ... };
//
// The UI events service hit-tests the canvases top-most first. The nearest object from the hit
// upward whose live component `wants_press` receives down, up and click; the nearest that
// `wants_drag` receives drags. When those differ (a button inside a scroll view) the press is
// handed over to the drag once the pointer has moved `drag_threshold` pixels: the press target
// gets its up at once and no click. Disabled components and inactive objects receive nothing.
#include "engine/core/types.h"

namespace vid {

class GameObject;

struct PointerEvent {
    // -1 for the mouse, otherwise the touch's id.
    int pointer_id = -1;
    vec2 position{0};        // screen pixels, origin top left, y down
    vec2 delta{0};           // movement since the last event of this pointer
    vec2 press_position{0};  // where the pointer went down
    // The object the hit test found under the pointer (null when over nothing), and the one
    // pressed.
    GameObject* hovered = nullptr;
    GameObject* pressed = nullptr;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool wants_press() const { return true; }
    virtual bool wants_drag() const { return true; }
    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_drag(const PointerEvent&) {}
    // The press ended (released, or handed over to a drag); a drag target also gets it when its
    // drag ends.
    virtual void on_pointer_up(const PointerEvent&) {}
    // Released over the object that was pressed.
    virtual void on_pointer_click(const PointerEvent&) {}
};

inline constexpr float drag_threshold = 10.0f;

}  // namespace vid
