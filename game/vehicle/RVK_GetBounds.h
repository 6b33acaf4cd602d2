#pragma once
// World-space boxes around what an object draws, for placing things on a vehicle's shapes.
#include "engine/core/game_object.h"
#include "engine/core/types.h"

namespace vid {

class MeshRenderer;

struct RVK_Bounds {
    vec3 min{0}, max{0};
    bool empty = true;

    vec3 center() const { return (min + max) * 0.5f; }
    vec3 extents() const { return (max - min) * 0.5f; }
    void encapsulate(const RVK_Bounds& other);
};

struct RVK_GetBounds {
    // The box around one shape renderer.
    static RVK_Bounds renderer_bounds(const MeshRenderer& renderer);
    // The centre of the box around every shape and body part drawn under the object (particles
    // and lines left out); the object's own position when it draws nothing.
    static vec3 GetBoundsCenter(const GameObject& object);
};

}  // namespace vid
