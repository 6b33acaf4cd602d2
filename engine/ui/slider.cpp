/*
 * Turns a pointer's place along the rectangle into a value and the value back into a fraction that
 * anchors the fill and the handle. Presses and drags both go through drag_to to set_value, while
 * late_update reads the stored value afresh.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_layout.h"

namespace vid {

float Slider::clamped(float v) const {
    // The bounds are sorted first because std::clamp needs low before high, and a reversed range
    // such as 10 to 0 is accepted.
    const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = std::clamp(v, lo, hi);
    return whole_numbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
    const float next = clamped(v);
    if (next == value) return;
    value = next;
    on_value_changed.invoke(Json(value));
}

float Slider::normalized_value() const {
    // An empty range would divide by zero below.
    if (max_value == min_value) return 0;
    return std::clamp((clamped(value) - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

void Slider::drag_to(const PointerEvent& e) {
    if (!interactable) return;
    const auto* layout = get_component<RectLayout>();
    vec2 local;
    if (!layout || !layout->screen_to_local(e.position, local)) return;
    const float width = layout->rect_size().x;
    if (width <= 0) return;
    // Local x is measured from the pivot: with pivot 0.5 and width 200 the left edge is -100, so a
    // local x of -50 gives t = 0.25, or 2.5 on a range of 0 to 10.
    const float left = -layout->pivot.x * width;
    const float t = std::clamp((local.x - left) / width, 0.0f, 1.0f);
    set_value(min_value + (max_value - min_value) * t);
}

void Slider::late_update() {
    // The fill and the handle show the value however it was set.
    const float t = normalized_value();
    if (fill) {
        fill->anchor_min.x = 0;
        fill->anchor_max.x = t;
    }
    if (handle) handle->anchor_min.x = handle->anchor_max.x = t;
}

VID_REGISTER(Slider) {
    FIELD(min_value);
    FIELD(max_value);
    FIELD(value);
    FIELD(whole_numbers);
    FIELD(interactable);
    FIELD(fill);
    FIELD(handle);
    FIELD(on_value_changed);
    OP(set_value);
}

}  // namespace vid
