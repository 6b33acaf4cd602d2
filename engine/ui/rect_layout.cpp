/*
 * Turns nested layouts into one offset and scale per widget relative to its canvas, and from there
 * into screen pixels. `resolve_rect_space` climbs the parents to the nearest canvas, then
 * `child_rect_space` applies one object's layout at a time on the way back down. Canvas units run
 * y up and screen pixels y down; the two point conversions do that flip. Nothing is cached here,
 * so each query walks the chain again and sees the current field values.
 */
#include "engine/ui/rect_layout.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/ui/canvas.h"

namespace vid {

ScreenRect ScreenRect::intersect(const ScreenRect& o) const {
    ScreenRect r{glm::max(min, o.min), glm::min(max, o.max)};
    // Rectangles that do not overlap would come out inverted: spans 0 to 10 and 20 to 30 give min
    // 20 and max 10. Raising max to 20 makes the size zero instead of negative.
    r.max = glm::max(r.max, r.min);
    return r;
}

namespace {

// The widget's rectangle in its parent's local space: its pivot's place and its size.
void place_in_parent(const RectLayout& layout, const RectSpace& parent, vec2& pivot_at, vec2& size) {
    const vec2 parent_size = parent.rect_max - parent.rect_min;
    const vec2 anchor_lo = parent.rect_min + layout.anchor_min * parent_size;
    const vec2 anchor_hi = parent.rect_min + layout.anchor_max * parent_size;
    // For a parent spanning -500 to 500, anchors 0 and 1, a size delta of -20 and pivot 0.5, the
    // edges land at -490 and 490: size 980, pivot at 0.
    const vec2 lo = anchor_lo + layout.anchored_position - layout.size_delta * layout.pivot;
    const vec2 hi = anchor_hi + layout.anchored_position + layout.size_delta * (vec2(1) - layout.pivot);
    size = hi - lo;
    pivot_at = lo + size * layout.pivot;
}

}  // namespace

RectSpace resolve_rect_space(const GameObject& object, vec2 screen_size, bool& found) {
    // The climb stops here, so a canvas takes the whole screen whatever its parents or its own
    // RectLayout say.
    if (auto* canvas = object.get_component<Canvas>()) {
        // The canvas fills the screen; its local origin is its centre.
        const vec2 size = canvas->size(screen_size);
        found = true;
        return RectSpace{size * 0.5f, vec2(1), -size * 0.5f, size * 0.5f, canvas};
    }
    if (!object.parent()) {
        found = false;
        return {};
    }
    const RectSpace parent = resolve_rect_space(*object.parent(), screen_size, found);
    if (!found) return {};
    return child_rect_space(object, parent);
}

RectSpace child_rect_space(const GameObject& object, const RectSpace& parent) {
    const auto* layout = object.get_component<RectLayout>();
    // The object's local scale is skipped too, so scaling an object without a layout does not
    // affect the widgets below it.
    if (!layout) return parent;
    vec2 pivot_at, size;
    place_in_parent(*layout, parent, pivot_at, size);
    const vec2 scale = vec2(object.transform.local_scale);
    RectSpace space;
    space.canvas = parent.canvas;
    // The pivot is placed with the parent's scale only. The object's own scale enters below, which
    // is why the widget grows about its pivot and passes the scale on to its children.
    space.offset = parent.offset + parent.scale * pivot_at;
    space.scale = parent.scale * scale;
    space.rect_min = -size * layout->pivot;
    space.rect_max = size * (vec2(1) - layout->pivot);
    return space;
}

vec2 canvas_to_screen(vec2 p, const Canvas& canvas, vec2 screen_size) {
    const float k = canvas.scale_factor(screen_size);
    // At 2 pixels per unit on a screen 1080 high, canvas y 100 becomes pixel y 880.
    return vec2(p.x * k, screen_size.y - p.y * k);
}

vec2 screen_to_canvas(vec2 p, const Canvas& canvas, vec2 screen_size) {
    const float k = canvas.scale_factor(screen_size);
    return vec2(p.x / k, (screen_size.y - p.y) / k);
}

ScreenRect space_screen_rect(const RectSpace& s, vec2 screen_size) {
    if (!s.canvas) return {};
    const vec2 a = canvas_to_screen(s.offset + s.scale * s.rect_min, *s.canvas, screen_size);
    const vec2 b = canvas_to_screen(s.offset + s.scale * s.rect_max, *s.canvas, screen_size);
    // The y flip swaps the corners, and a negative scale can swap them as well, so they are sorted
    // again.
    return ScreenRect{glm::min(a, b), glm::max(a, b)};
}

ScreenRect object_screen_rect(const GameObject& object, bool& found) {
    const vec2 screen = ui_screen_size();
    const RectSpace s = resolve_rect_space(object, screen, found);
    return found ? space_screen_rect(s, screen) : ScreenRect{};
}

vec2 RectLayout::rect_size() const {
    bool found = false;
    const RectSpace s = resolve_rect_space(game_object(), ui_screen_size(), found);
    // Off a canvas there is no parent size to resolve against, so the raw delta stands in.
    return found ? s.rect_max - s.rect_min : size_delta;
}

ScreenRect RectLayout::screen_rect() const {
    bool found = false;
    return object_screen_rect(game_object(), found);
}

bool RectLayout::screen_to_local(vec2 screen, vec2& local) const {
    const vec2 size = ui_screen_size();
    bool found = false;
    const RectSpace s = resolve_rect_space(game_object(), size, found);
    // A scale this close to zero cannot be undone by the division below; `local` is left
    // untouched.
    if (!found || std::abs(s.scale.x) < 1e-9f || std::abs(s.scale.y) < 1e-9f) return false;
    local = (screen_to_canvas(screen, *s.canvas, size) - s.offset) / s.scale;
    return true;
}

Canvas* RectLayout::canvas() const { return game_object().get_component_in_parent<Canvas>(); }

VID_REGISTER(RectLayout) {
    FIELD(anchor_min);
    FIELD(anchor_max);
    FIELD(pivot);
    FIELD(size_delta);
    FIELD(anchored_position);
}

}  // namespace vid
