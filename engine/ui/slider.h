#pragma once
// A value between `min_value` and `max_value`, dragged along the slider's rectangle from left to
// right. `set_value` clamps (and rounds with `whole_numbers`) and fires `on_value_changed` with the
// new value when it changed; writing `value` directly fires nothing and is clamped for display.
// The optional `fill` and `handle` rectangles follow the value through their anchors.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/pointer_handler.h"

namespace vid {

class RectLayout;

class Slider : public Component, public PointerHandler {
public:
    float min_value = 0;
    float max_value = 1;
    float value = 0;
    bool whole_numbers = false;
    bool interactable = true;
    RectLayout* fill = nullptr;
    RectLayout* handle = nullptr;
    Event on_value_changed;

    void set_value(float v);
    // The value as a fraction 0..1 of the range.
    float normalized_value() const;

    bool wants_press() const override { return true; }
    bool wants_drag() const override { return true; }
    void on_pointer_down(const PointerEvent& e) override { drag_to(e); }
    void on_drag(const PointerEvent& e) override { drag_to(e); }
    void late_update() override;

private:
    void drag_to(const PointerEvent& e);
    float clamped(float v) const;
};

}  // namespace vid
