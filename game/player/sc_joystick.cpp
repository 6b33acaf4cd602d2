/*
 * Turns pointer events on the container into InputDirection, which move_handle then mirrors in the
 * handle's position. An event that cannot be mapped into the container's rectangle is ignored and
 * the last direction stays. Release and disabling zero the direction before they call move_handle,
 * since the handle is placed from that field alone.
 */
#include "game/player/sc_joystick.h"

#include "engine/core/reflection.h"
#include "engine/ui/rect_layout.h"

namespace vid {

void sc_JoyStick::awake() {
    if (!jsContainer) jsContainer = get_component<Image>();
    // The container has to be settled first, because the handle is looked up through it.
    if (!joystick && jsContainer && !jsContainer->game_object().children().empty())
        joystick = jsContainer->game_object().children().front()->get_component<Image>();
}

void sc_JoyStick::OnDrag(const PointerEvent& e) {
    if (!jsContainer) return;
    const auto* area = jsContainer->get_component<RectLayout>();
    vec2 local;
    if (!area || !area->screen_to_local(e.position, local)) return;
    const vec2 size = area->rect_size();
    if (size.x <= 0 || size.y <= 0) return;
    // Twice the share of the size: in a container 200 wide, 50 from the centre gives 0.5.
    vec3 d(local.x / size.x * 2, local.y / size.y * 2, 0);
    if (glm::length(d) > 1) d = glm::normalize(d);
    InputDirection = d;
    move_handle();
}

void sc_JoyStick::on_pointer_up(const PointerEvent&) {
    InputDirection = vec3(0.0f);
    move_handle();
}

// A joystick switched off mid-drag never hears the finger lift: it lets go now, or the player
// would walk on by himself when the controls come back.
void sc_JoyStick::on_disable() {
    InputDirection = vec3(0.0f);
    move_handle();
}

void sc_JoyStick::move_handle() {
    if (!jsContainer || !joystick) return;
    const auto* area = jsContainer->get_component<RectLayout>();
    auto* handle = joystick->get_component<RectLayout>();
    if (!area || !handle) return;
    const vec2 size = area->rect_size();
    // A full push to the right in a container 200 wide moves the handle about 67.
    handle->anchored_position = vec2(InputDirection.x * size.x / 3, InputDirection.y * size.y / 3);
}

VID_REGISTER(sc_JoyStick) {
    FIELD(jsContainer);
    FIELD(joystick);
    FIELD(InputDirection);
}

}  // namespace vid
