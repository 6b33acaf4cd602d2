#pragma once
// A pressable widget. `on_press` fires when a pointer goes down on it, `on_release` when that
// pointer comes up (wherever it is), `on_click` when it comes up over the button. A button that
// is not interactable still covers what lies beneath it but receives nothing. The graphic on the
// button's own object is tinted by its state.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/pointer_handler.h"

namespace vid {

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Event on_click;
    Event on_press;
    Event on_release;
    Color normal_color{1, 1, 1, 1};
    Color highlighted_color{1.3f, 1.3f, 1.3f, 1};  // under the mouse: lighter than the button's own colour
    Color pressed_color{0.78f, 0.78f, 0.78f, 1};
    Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return pressed_; }
    // The tint for the button's own graphic in its present state.
    Color tint() const;

    bool wants_press() const override { return true; }
    bool wants_drag() const override { return false; }
    void on_pointer_down(const PointerEvent& e) override;
    void on_pointer_up(const PointerEvent& e) override;
    void on_pointer_click(const PointerEvent& e) override;
    void on_disable() override { pressed_ = false; }

    // Fires the click as a completed press would, when the button is interactable and live.
    void click();

private:
    bool pressed_ = false;
};

}  // namespace vid
