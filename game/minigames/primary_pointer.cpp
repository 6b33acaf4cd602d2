/*
 * Reduces touch and mouse to one pointer state and projects its screen point into the world. A
 * touch takes precedence, so the mouse is read only when no finger is reported.
 */
#include "game/minigames/primary_pointer.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace vid {

PrimaryPointer primary_pointer() {
    const Input& in = input();
    PrimaryPointer p;
    if (!in.touches().empty()) {
        const Touch& t = in.touches().front();
        p.position = t.position;
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended;
        p.held = !p.up;
        return p;
    }
    p.position = in.mouse_position();
    p.down = in.mouse_button_down(0);
    p.up = in.mouse_button_up(0);
    p.held = in.mouse_button(0);
    return p;
}

vec2 pointer_world_point(const Camera* camera, vec2 screen) {
    if (!camera) return screen;
    // The drawing plane lies in front of the camera at its own depth.
    const float depth = std::abs(camera->transform().position().z);
    // The distance is positive on either side: a camera at z -10 or 10 gives depth 10.
    return vec2(camera->screen_to_world_point(vec3(screen, depth)));
}

}  // namespace vid
