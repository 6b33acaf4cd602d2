#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_events.h"

namespace vid {

float Canvas::scale_factor(vec2 screen_size) const {
    const vec2 reference = glm::max(reference_resolution, vec2(1));
    const vec2 screen = glm::max(screen_size, vec2(1));
    const float match = std::clamp(match_width_or_height, 0.0f, 1.0f);
    const float log_w = std::log2(screen.x / reference.x);
    const float log_h = std::log2(screen.y / reference.y);
    return std::exp2(log_w + (log_h - log_w) * match);
}

vec2 ui_screen_size() {
    if (!Engine::exists()) return vec2(1280, 720);
    return vec2(glm::max(engine().input().screen_size, ivec2(1)));
}

// The UI walk's own lists, and the scene's list of canvases it reads, made at load.
void Canvas::prepare() {
    keep_ui_walk_ready();
    (void)scene().components_of<Canvas>();
}

// A canvas brings the pointer events with it.
void Canvas::awake() { scene().service<UiEvents>(); }

VID_REGISTER(Canvas) {
    FIELD(reference_resolution);
    FIELD(match_width_or_height);
    FIELD(sort_order);
}

}  // namespace vid
