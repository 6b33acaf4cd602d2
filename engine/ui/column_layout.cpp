/*
 * Rewrites the anchors, pivot, width and position of active children in child order, so hand-set
 * values for those do not last; only their heights are read.
 */
#include "engine/ui/column_layout.h"

#include "engine/core/reflection.h"
#include "engine/ui/rect_layout.h"

namespace vid {

void ColumnLayout::arrange() {
    float top = padding;
    for (GameObject* child : game_object().children()) {
        if (!child->active_self()) continue;
        auto* layout = child->get_component<RectLayout>();
        if (!layout) continue;
        layout->set_anchors(vec2(0, 1), vec2(1, 1));
        layout->pivot = vec2(0.5f, 1);
        layout->size_delta.x = -2 * padding;
        // Negative because y points up: with padding 10, spacing 14 and a first height of 80, the
        // second child sits at -104.
        layout->anchored_position = vec2(0, -top);
        top += layout->size_delta.y + spacing;
    }
}

VID_REGISTER(ColumnLayout) {
    FIELD(spacing);
    FIELD(padding);
}

}  // namespace vid
