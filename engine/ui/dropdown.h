#pragma once
// A drop-down list: its caption shows the selected option; a click opens the list of options over
// everything else on the canvas, a click on an option selects it and closes the list, a click
// anywhere else just closes it. `on_value_changed` fires with the new index when the selection
// changes. Clearing and refilling the options keeps the index; `refresh_shown_value` updates the
// caption after a refill.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/pointer_handler.h"

namespace vid {

class Text;

class Dropdown : public Component, public PointerHandler {
public:
    std::vector<std::string> options;
    int value = 0;
    bool interactable = true;
    Text* caption = nullptr;
    float item_height = 60;
    Event on_value_changed;

    void set_value(int index);
    void clear_options() { options.clear(); }
    void add_options(const std::vector<std::string>& more) { options.insert(options.end(), more.begin(), more.end()); }
    void refresh_shown_value();
    void show();
    void hide();
    bool expanded() const { return list_ != nullptr; }
    // The list's object while it is open (for tests and the renderer it is just more widgets).
    GameObject* list() const { return list_; }

    bool wants_press() const override { return true; }
    bool wants_drag() const override { return false; }
    void on_pointer_click(const PointerEvent& e) override;
    void start() override { refresh_shown_value(); }
    void on_disable() override { hide(); }

    // Called by the list's items: index -1 closes without choosing.
    void item_chosen(int index);

private:
    GameObject* list_ = nullptr;
};

// One entry of an open drop-down list (and the invisible blocker behind it, index -1).
class DropdownItem : public Component, public PointerHandler {
public:
    Dropdown* owner = nullptr;
    int index = -1;

    bool wants_press() const override { return true; }
    bool wants_drag() const override { return false; }
    void on_pointer_click(const PointerEvent&) override;
};

}  // namespace vid
