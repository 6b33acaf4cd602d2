#pragma once
// What the canvases show this frame, in drawing order (back to front): every image and text on an
// active object below a canvas, with its rectangle on screen, its colour (button tint and alpha
// included), and what to draw. The renderer draws the list; the hit test walks the same order.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"

namespace vid {

class Graphic;
class Scene;

struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const Graphic* graphic = nullptr;
    const GameObject* object = nullptr;
    ScreenRect rect;     // screen pixels, scale included
    ScreenRect clip;     // draw only inside this (the screen when nothing clips)
    Color color;         // final colour, tint and alpha applied
    std::string sprite;  // images: the sprite's name, empty for a plain colour
    bool preserve_aspect = false;
    // texts:
    const std::string* text = nullptr;
    float font_size = 0;  // screen pixels
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    bool bold = false;
    float line_spacing = 1;
};

// Fills `out` (cleared first) for the scene on a screen of that size.
void build_ui_draw_list(const Scene& scene, vec2 screen_size, std::vector<UiDrawItem>& out);

// Visits every live graphic on an active object below a canvas, back to front, with its screen
// rectangle and the clip around it.
using UiGraphicVisitor =
    std::function<void(const Graphic&, const ScreenRect& rect, const ScreenRect& clip, const RectSpace& space)>;
void for_each_ui_graphic(const Scene& scene, vec2 screen_size, const UiGraphicVisitor& visit);
// Makes the calling thread's list of canvases for that walk ready (at a scene's load): the first
// walk of the run, a headless game's first touch of a button, then allocates nothing.
void keep_ui_walk_ready();

}  // namespace vid
