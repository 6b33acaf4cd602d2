#pragma once
// Delivers the pointer to the UI each frame, before the components' update: the mouse (pointer
// id -1, unless the pointer is locked, as a locked pointer points at nothing) and every touch
// (its own id). Each goes down, drags and comes up on the top-most widget under it (see
// PointerHandler). The backend must not turn touches into mouse events as well, or a tap would
// arrive twice.
#include <vector>

#include "engine/core/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_handler.h"

namespace vid {

class Scene;

class UiEvents : public SceneService {
public:
    // Room for more fingers than a screen takes: a new finger in the middle of a chapter does not
    // grow the list.
    explicit UiEvents(Scene& scene) : scene_(scene) { pointers_.reserve(10); }
    void before_update() override;

    // The object whose graphic is top-most under the screen point (canvases in draw order, then
    // the tree, later siblings on top), null over nothing.
    GameObject* hit_test(vec2 screen_point) const;
    // Whether some pointer is down on a widget now.
    bool pointer_over_ui(int pointer_id) const;
    // The press handler under the visible mouse pointer (buttons light up under it), once the
    // mouse has moved; null under a locked pointer and on handheld devices.
    const Component* hovered() const { return hovered_; }

private:
    struct Pointer {
        int id = -1;
        bool down = false;
        vec2 position{0};
        vec2 press_position{0};
        Component* press_target = nullptr;
        Component* drag_target = nullptr;
        GameObject* pressed_object = nullptr;
        bool dragging = false;
        bool eligible_for_click = false;
    };
    Pointer& pointer(int id);
    void press(Pointer& p, vec2 position);
    void move(Pointer& p, vec2 position);
    void release(Pointer& p, vec2 position);
    bool alive(const Component* c) const;
    PointerEvent event_for(const Pointer& p, vec2 position, vec2 delta) const;

    Scene& scene_;
    std::vector<Pointer> pointers_;
    const Component* hovered_ = nullptr;
    bool mouse_moved_ = false;
};

// Finds the nearest handler from `object` upward that is live and wants the press (or the drag).
Component* find_press_handler(GameObject* object);
Component* find_drag_handler(GameObject* object);

}  // namespace vid
