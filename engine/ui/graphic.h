#pragma once
// Something a canvas draws in its layout's rectangle: an image or a text. Its colour (with alpha)
// is what animators key for fades. A graphic with `raycast_target` catches the pointer, even when
// fully transparent, so it blocks whatever lies beneath it.
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycast_target = true;
};

}  // namespace vid
