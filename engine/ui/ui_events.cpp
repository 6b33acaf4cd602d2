/*
 * Turns the frame's mouse and touch state into press, move and release steps for each pointer, and
 * passes these on to the handlers found under it. A press picks its press and drag targets once,
 * by walking up from the top-most graphic hit; later moves and the release go to those same
 * targets wherever the pointer is by then. Targets are raw pointers kept across frames, so each
 * goes through alive() before it is called again. Pointer records stay in the list after a release
 * and are reused by id.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_list.h"

namespace vid {
namespace {

// Disabled components are passed over, so a press on a disabled widget can reach a handler further
// up. A null object gives null.
template <class Wants>
Component* find_handler(GameObject* object, Wants wants) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->is_active_and_enabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && wants(*h)) return c.get();
        }
    }
    return nullptr;
}

// The cast is not checked: `c` must have come from find_handler, which has already proved it to be
// a PointerHandler.
PointerHandler& handler(Component* c) { return *dynamic_cast<PointerHandler*>(c); }

}  // namespace

Component* find_press_handler(GameObject* object) {
    return find_handler(object, [](const PointerHandler& h) { return h.wants_press(); });
}

Component* find_drag_handler(GameObject* object) {
    return find_handler(object, [](const PointerHandler& h) { return h.wants_drag(); });
}

GameObject* UiEvents::hit_test(vec2 point) const {
    GameObject* top = nullptr;
    // The walk goes back to front, so the last graphic that matches is the one on top.
    for_each_ui_graphic(scene_, ui_screen_size(),
                        [&](const Graphic& g, const ScreenRect& rect, const ScreenRect& clip, const RectSpace&) {
                            if (g.raycast_target && rect.contains(point) && clip.contains(point))
                                top = &g.game_object();
                        });
    return top;
}

bool UiEvents::pointer_over_ui(int pointer_id) const {
    for (const auto& p : pointers_)
        if (p.id == pointer_id && p.down && p.pressed_object) return true;
    return false;
}

// The address is looked up in the scene's list before anything is read through it, because the
// component may have been destroyed since the press.
bool UiEvents::alive(const Component* c) const {
    if (!c) return false;
    const auto& all = scene_.components();
    return std::find(all.begin(), all.end(), c) != all.end() && c->is_active_and_enabled();
}

UiEvents::Pointer& UiEvents::pointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    // Growing the list past its reserved room moves the records, so a reference from an earlier
    // call must not be used after asking for a new id.
    pointers_.push_back(Pointer{id});
    return pointers_.back();
}

PointerEvent UiEvents::event_for(const Pointer& p, vec2 position, vec2 delta) const {
    PointerEvent e;
    e.pointer_id = p.id;
    e.position = position;
    e.delta = delta;
    e.press_position = p.press_position;
    e.pressed = p.pressed_object;
    return e;
}

void UiEvents::press(Pointer& p, vec2 position) {
    GameObject* hit = hit_test(position);
    p.down = true;
    p.position = p.press_position = position;
    p.pressed_object = hit;
    p.press_target = find_press_handler(hit);
    p.drag_target = find_drag_handler(hit);
    // A widget that both takes the press and drags (a joystick) drags from the first movement.
    p.dragging = p.drag_target && p.drag_target == p.press_target;
    p.eligible_for_click = true;
    PointerEvent e = event_for(p, position, vec2(0));
    e.hovered = hit;
    // Only one of the two hears of the press: a drag target is told here only when nothing takes
    // presses.
    if (p.press_target)
        handler(p.press_target).on_pointer_down(e);
    else if (p.drag_target)
        handler(p.drag_target).on_pointer_down(e);
}

void UiEvents::move(Pointer& p, vec2 position) {
    const vec2 delta = position - p.position;
    p.position = position;
    // The distance counts from the press position, not from the last move, so a slow drag made of
    // small steps also reaches the threshold.
    if (!p.dragging && alive(p.drag_target) && glm::length(position - p.press_position) >= drag_threshold) {
        p.dragging = true;
        // The drag takes the pointer over from the press: no click will follow.
        if (p.press_target && p.press_target != p.drag_target) {
            // The press target gets its up now, since clearing it below means release() will not
            // reach it.
            if (alive(p.press_target)) handler(p.press_target).on_pointer_up(event_for(p, position, delta));
            p.press_target = nullptr;
            p.eligible_for_click = false;
        }
    }
    if (p.dragging && alive(p.drag_target)) handler(p.drag_target).on_drag(event_for(p, position, delta));
}

void UiEvents::release(Pointer& p, vec2 position) {
    GameObject* hit = hit_test(position);
    PointerEvent e = event_for(p, position, vec2(0));
    e.hovered = hit;
    Component* press_target = p.press_target;
    Component* drag_target = p.drag_target;
    // The release must resolve to the handler that was pressed, not to the same object: letting go
    // on a button's label still clicks the button.
    const bool click = p.eligible_for_click && press_target && find_press_handler(hit) == press_target;
    // When both targets are one component, the press branch below already sends its up.
    const bool end_drag = p.dragging && drag_target != press_target;
    // The record is reset before any handler runs, so pointer_over_ui() no longer counts this
    // pointer during those calls. What they need was copied above.
    p = Pointer{p.id};
    if (alive(press_target)) handler(press_target).on_pointer_up(e);
    // Checked again because on_pointer_up may have disabled or destroyed the target.
    if (click && alive(press_target)) handler(press_target).on_pointer_click(e);
    if (end_drag && alive(drag_target)) handler(drag_target).on_pointer_up(e);
}

void UiEvents::before_update() {
    const Input& in = engine().input();

    // A locked pointer points at nothing; one locked while pressed lets go.
    Pointer& mouse = pointer(-1);
    const vec2 at = in.mouse_position();
    if (in.pointer_lock != PointerLock::Locked) {
        if (in.mouse_button_down(0)) {
            // A new press while still down means the last release was not seen, so the old press
            // is closed first.
            if (mouse.down) release(mouse, mouse.position);
            press(mouse, at);
        }
        // Movement goes before the release, so a drag gets the frame's last step before its up.
        if (mouse.down && at != mouse.position) move(mouse, at);
        // A button no longer held also counts as a release, even without an up event this frame.
        if (mouse.down && (in.mouse_button_up(0) || !in.mouse_button(0))) release(mouse, at);
    } else if (mouse.down) {
        release(mouse, mouse.position);
    }
    // Stays set from the first movement on, so a mouse at rest since the start lights nothing up.
    if (in.mouse_delta() != vec2(0)) mouse_moved_ = true;
    const bool pointing = mouse_moved_ && in.device_class == DeviceClass::Desktop && in.pointer_visible &&
                          in.pointer_lock != PointerLock::Locked;
    hovered_ = pointing ? find_press_handler(hit_test(at)) : nullptr;

    for (const Touch& t : in.touches()) {
        Pointer& p = pointer(t.id);
        if (t.phase == TouchPhase::Began) {
            // The id began again while its record was still down; the old press ends where it last
            // was.
            if (p.down) release(p, p.position);
            press(p, t.position);
            continue;
        }
        // A tap that began and ended within one frame still presses first.
        if (!p.down && t.phase == TouchPhase::Ended) press(p, t.position);
        if (p.down && t.position != p.position) move(p, t.position);
        if (p.down && t.phase == TouchPhase::Ended) release(p, t.position);
    }
    // Touches that vanished without ending (the window lost focus) let go where they were.
    for (auto& p : pointers_)
        if (p.id >= 0 && p.down && !in.touch(p.id)) release(p, p.position);
}

}  // namespace vid
