#pragma once
// A widget's rectangle, laid out against its parent's rectangle (or the canvas):
// - `anchor_min` / `anchor_max`: fractions of the parent rectangle, (0, 0) bottom left to (1, 1)
//   top right; equal anchors pin the widget to a point, spread anchors stretch it;
// - `pivot`: the point of the widget's own rectangle that it is placed and scaled by;
// - `size_delta`: the size added to the span between the anchors (the whole size when the anchors
//   meet);
// - `anchored_position`: the pivot's offset from the anchors' reference point.
// All in canvas units with y up. The object's local scale scales the rectangle and its children
// about the pivot (a bar fills by its horizontal scale). Objects without a layout between
// widgets pass their parent's rectangle through.
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class Canvas;

// A rectangle in screen pixels, origin top left, y down.
struct ScreenRect {
    vec2 min{0};
    vec2 max{0};
    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool contains(vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    ScreenRect intersect(const ScreenRect& o) const;
};

// How a widget's local space maps to the canvas: canvas = offset + scale * local.
struct RectSpace {
    vec2 offset{0};
    vec2 scale{1};
    vec2 rect_min{0};  // the widget's rectangle in its own local space (pivot at the origin)
    vec2 rect_max{0};
    Canvas* canvas = nullptr;
};

class RectLayout : public Component {
public:
    vec2 anchor_min{0.5f};
    vec2 anchor_max{0.5f};
    vec2 pivot{0.5f};
    vec2 size_delta{100, 100};
    vec2 anchored_position{0};

    // Size of the rectangle in canvas units, before any scale.
    vec2 rect_size() const;
    // The rectangle on screen, scale included; empty when the widget is on no canvas.
    ScreenRect screen_rect() const;
    // The screen point as a local point of this rectangle (canvas units, y up, relative to the
    // pivot, scale undone). False when the widget is on no canvas or is scaled to nothing.
    bool screen_to_local(vec2 screen, vec2& local) const;
    Canvas* canvas() const;

    void set_anchors(vec2 min, vec2 max) {
        anchor_min = min;
        anchor_max = max;
    }
    // Fills the parent rectangle exactly.
    void stretch_full() {
        set_anchors(vec2(0), vec2(1));
        size_delta = vec2(0);
        anchored_position = vec2(0);
    }
};

// The space of `object` inside its parent's: its own rectangle if it has a layout, else the
// parent's passed through.
RectSpace child_rect_space(const GameObject& object, const RectSpace& parent);
// Layout of any object below a canvas: its own rectangle if it has a layout, else its parent's.
// `found` is false for objects on no canvas.
RectSpace resolve_rect_space(const GameObject& object, vec2 screen_size, bool& found);
// A rectangle of `space` (in its local units) on screen.
ScreenRect space_screen_rect(const RectSpace& space, vec2 screen_size);
// Canvas units (y up, origin bottom left of the canvas) to screen pixels and back.
vec2 canvas_to_screen(vec2 canvas_point, const Canvas& canvas, vec2 screen_size);
vec2 screen_to_canvas(vec2 screen_point, const Canvas& canvas, vec2 screen_size);
// The screen rectangle of any object below a canvas (its layout's, or the one it passes through).
ScreenRect object_screen_rect(const GameObject& object, bool& found);

}  // namespace vid
