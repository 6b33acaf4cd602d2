/*
 * Builds the open list as ordinary widgets directly under the canvas and tears it down on a
 * choice, an outside click or when the drop-down is disabled. Clicks on an entry or on the blocker
 * go through the owner's `item_chosen`, which closes the list before it changes the value, so
 * listeners to a choice run with the list already gone. `list_` is both the open flag and the
 * handle to the blocker, whose children are the items.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace vid {

void Dropdown::set_value(int index) {
    // With no options this is 0, which keeps the clamp range valid; any index then selects 0.
    const int last = std::max(0, int(options.size()) - 1);
    const int next = std::clamp(index, 0, last);
    // Choosing the current index fires no event and leaves the caption alone, hence the separate
    // refresh after a refill.
    if (next == value) return;
    value = next;
    refresh_shown_value();
    on_value_changed.invoke(Json(value));
}

void Dropdown::refresh_shown_value() {
    if (!caption) return;
    // The index can outlive its option once the list is cleared or shortened; the caption then
    // goes blank.
    caption->text = value >= 0 && std::size_t(value) < options.size() ? options[std::size_t(value)] : std::string();
}

void Dropdown::on_pointer_click(const PointerEvent&) {
    if (!interactable) return;
    if (expanded())
        hide();
    else
        show();
}

void Dropdown::show() {
    if (expanded() || !is_active_and_enabled()) return;
    Canvas* canvas = game_object().get_component_in_parent<Canvas>();
    if (!canvas) return;
    const vec2 screen = ui_screen_size();
    bool found = false;
    const RectSpace own = resolve_rect_space(game_object(), screen, found);
    if (!found) return;
    // The list hangs below the drop-down, on top of the whole canvas. Behind it lies a
    // transparent blocker over everything, so a click elsewhere closes the list and reaches
    // nothing else.
    const vec2 bottom_left = own.offset + own.scale * own.rect_min;
    // Measured with the accumulated scale, because the items hang from the canvas and inherit none
    // of the drop-down's own scaling.
    const float width = own.scale.x * (own.rect_max.x - own.rect_min.x);
    Scene& s = scene();
    GameObject& blocker = s.create_object("Dropdown List", &canvas->game_object());
    blocker.add_component<RectLayout>()->stretch_full();
    blocker.add_component<Image>()->color = Color{0, 0, 0, 0};
    auto* closer = blocker.add_component<DropdownItem>();
    closer->owner = this;
    // Fails the `index >= 0` test in `item_chosen`, so the blocker closes the list and selects
    // nothing.
    closer->index = -1;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = s.create_object("Item " + std::to_string(i) + ": " + options[i], &blocker);
        auto* layout = item.add_component<RectLayout>();
        layout->set_anchors(vec2(0), vec2(0));
        layout->pivot = vec2(0, 1);
        layout->size_delta = vec2(width, item_height);
        // The blocker fills the canvas, so an offset from its bottom left corner is a canvas
        // position. With an item height of 60, item 2 has its top edge 120 units below the
        // drop-down.
        layout->anchored_position = bottom_left - vec2(0, item_height * float(i));
        const bool selected = int(i) == value;
        item.add_component<Image>()->color = selected ? Color{0.8f, 0.8f, 0.85f, 1} : Color{0.95f, 0.95f, 0.95f, 1};
        auto* entry = item.add_component<DropdownItem>();
        entry->owner = this;
        entry->index = int(i);
        GameObject& label = s.create_object("Item Label", &item);
        auto* label_layout = label.add_component<RectLayout>();
        label_layout->stretch_full();
        // With the centred pivot this leaves a margin of 10 units on each side.
        label_layout->size_delta = vec2(-20, 0);
        auto* text = label.add_component<Text>();
        text->text = options[i];
        text->color = Color{0.1f, 0.1f, 0.1f, 1};
        text->font_size = int(item_height * 0.5f);
        text->alignment = TextAlignment::MiddleLeft;
        text->wrap = false;
    }
    list_ = &blocker;
}

void Dropdown::hide() {
    if (!list_) return;
    // The list may already have gone with its canvas.
    const auto& objects = scene().objects();
    // Compares addresses only and never dereferences `list_`, which may dangle by now.
    const bool alive = std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == list_; });
    if (alive) scene().destroy(*list_);
    list_ = nullptr;
}

void Dropdown::item_chosen(int index) {
    hide();
    if (index >= 0) set_value(index);
}

void DropdownItem::on_pointer_click(const PointerEvent&) {
    if (owner) owner->item_chosen(index);
}

VID_REGISTER(Dropdown) {
    FIELD(options);
    FIELD(value);
    FIELD(interactable);
    FIELD(caption);
    FIELD(item_height);
    FIELD(on_value_changed);
    OP(set_value);
    OP(clear_options);
    OP(refresh_shown_value);
    OP(show);
    OP(hide);
}

// `owner` is left out: `show()` sets it on each entry it creates.
VID_REGISTER(DropdownItem) { FIELD(index); }

}  // namespace vid
