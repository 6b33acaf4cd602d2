#pragma once
// The drawing games follow one pointer: the left mouse button, or the first finger on the screen.
#include "engine/core/types.h"

namespace vid {

class Camera;

struct PrimaryPointer {
    bool down = false;  // went down this frame
    bool held = false;
    bool up = false;  // came up this frame
    vec2 position{0};
};

PrimaryPointer primary_pointer();

// The pointer's point on the drawing plane (z 0) seen through `camera`; the screen point itself
// when there is no camera.
vec2 pointer_world_point(const Camera* camera, vec2 screen);

}  // namespace vid
