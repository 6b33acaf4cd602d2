#pragma once
// The root of a screen overlay. Widgets below it are laid out in canvas units against a reference
// resolution of 1920 x 1080 and scaled to the screen. The scale blends between matching the
// screen's width (match 0) and its height (match 1) in log space, so a wider or taller screen
// than the reference shows more canvas on one axis instead of stretching; the default 0.5 keeps
// both phones and desktop monitors close to the authored layout. Canvases draw in `sort_order`
// (higher on top), then in scene order.
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class Canvas : public Component {
public:
    vec2 reference_resolution{1920, 1080};
    float match_width_or_height = 0.5f;
    int sort_order = 0;

    // Screen pixels per canvas unit for a screen of this size.
    float scale_factor(vec2 screen_size) const;
    // The canvas's size in canvas units on that screen.
    vec2 size(vec2 screen_size) const { return screen_size / scale_factor(screen_size); }

    void prepare() override;
    void awake() override;
};

// The screen size the UI lays out against this frame (the engine's input, or the default screen
// when no engine runs).
vec2 ui_screen_size();

}  // namespace vid
