#pragma once
// A view onto a larger `content` rectangle that the pointer drags. Dragging moves the content's
// anchored position by the pointer's movement in canvas units, on the enabled axes, without
// limits (the game clamps its feed itself). The `viewport` rectangle (the scroll view's own when
// not set) clips what the content draws and where it can be hit. Disabling the component stops
// the dragging.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/pointer_handler.h"

namespace vid {

class RectLayout;

class ScrollView : public Component, public PointerHandler {
public:
    RectLayout* content = nullptr;
    RectLayout* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    Event on_value_changed;

    bool wants_press() const override { return false; }
    bool wants_drag() const override { return true; }
    void on_drag(const PointerEvent& e) override;

    // The rectangle that clips the content.
    const RectLayout* clip_rect() const;
};

}  // namespace vid
