/*
 * Tracks a press from pointer down to up, fires the events along the way and derives the tint from
 * that state.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_events.h"

namespace vid {

Color Button::tint() const {
    // Order matters: disabled wins over pressed, and pressed over hovered.
    if (!interactable) return disabled_color;
    if (pressed_) return pressed_color;
    const auto* events = scene().find_service<UiEvents>();
    return events && events->hovered() == this ? highlighted_color : normal_color;
}

void Button::on_pointer_down(const PointerEvent&) {
    if (!interactable) return;
    pressed_ = true;
    on_press.invoke();
}

void Button::on_pointer_up(const PointerEvent&) {
    // Tests pressed_ rather than interactable, so a button made non-interactable mid-press still
    // fires on_release.
    if (!pressed_) return;
    pressed_ = false;
    on_release.invoke();
}

void Button::on_pointer_click(const PointerEvent&) { click(); }

void Button::click() {
    if (interactable && is_active_and_enabled()) on_click.invoke();
}

VID_REGISTER(Button) {
    FIELD(interactable);
    FIELD(on_click);
    FIELD(on_press);
    FIELD(on_release);
    FIELD(normal_color);
    FIELD(highlighted_color);
    FIELD(pressed_color);
    FIELD(disabled_color);
    OP(click);
}

}  // namespace vid
