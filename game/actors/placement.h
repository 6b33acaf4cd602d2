#pragma once
// Placing someone at a point of the scene copies the point's world position and rotation onto
// them at once; a missing one is ignored.
#include "engine/core/game_object.h"

namespace vid {

inline void place_at(GameObject* who, const GameObject* point) {
    if (who && point)
        who->transform.set_position_and_rotation(point->transform.position(), point->transform.rotation());
}

}  // namespace vid
