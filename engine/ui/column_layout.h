#pragma once
// Stacks a column of widgets, buttons mostly, top to bottom inside this object's rectangle, so a
// scene lists its buttons in order instead of placing each by hand. Every active child with a
// RectLayout keeps its height (`size_delta` y) and spans the column's width less `padding` on
// each side; `padding` also comes above the first and `spacing` between two. A hidden child
// leaves no gap: the column closes up when a button is shown or hidden.
//
//     {"name": "panel_tombol_utama_main_menu", "components": [
//       {"type": "RectLayout", "size_delta": [700, 550]}, {"type": "ColumnLayout", "spacing": 14}]},
#include "engine/core/component.h"

namespace vid {

class ColumnLayout : public Component {
public:
    float spacing = 0;
    float padding = 0;

    void awake() override { arrange(); }
    void on_enable() override { arrange(); }
    void late_update() override { arrange(); }
    // Places the children now (also done every frame, after the scripts have run).
    void arrange();
};

}  // namespace vid
