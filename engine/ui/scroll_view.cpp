#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace vid {

void ScrollView::on_drag(const PointerEvent& e) {
    if (!content) return;
    const Canvas* canvas = content->canvas();
    if (!canvas) return;
    // Screen pixels are y down; layouts are y up. The content's parent scale is undone so the
    // content follows the finger exactly.
    vec2 step = vec2(e.delta.x, -e.delta.y) / canvas->scale_factor(ui_screen_size());
    bool found = false;
    if (const GameObject* parent = content->game_object().parent()) {
        const RectSpace space = resolve_rect_space(*parent, ui_screen_size(), found);
        if (found && space.scale.x != 0 && space.scale.y != 0) step /= space.scale;
    }
    if (!horizontal) step.x = 0;
    if (!vertical) step.y = 0;
    if (step == vec2(0)) return;
    content->anchored_position += step;
    on_value_changed.invoke();
}

const RectLayout* ScrollView::clip_rect() const { return viewport ? viewport : get_component<RectLayout>(); }

VID_REGISTER(ScrollView) {
    FIELD(content);
    FIELD(viewport);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(on_value_changed);
}

}  // namespace vid
