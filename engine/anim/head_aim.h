#pragma once
// Turns a head toward a target in proportion to `weight` (0 leaves the head as the animation or
// the scripts set it, 1 faces the target). Several constraints may share one head (an actor holds
// one per thing it can look at); they apply in scene order over the head's own pose, each
// blending from what the previous left. A head turns as a neck does: round its own up axis, then
// up or down, never rolling, and no further than `max_turn` to the side or `max_tilt` up or down
// from the pose it is given, so a target behind the actor is looked at over the shoulder.
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class HeadAim : public Component {
public:
    float weight = 0;
    GameObject* head = nullptr;    // the object turned; the constraint's own object when not set
    GameObject* target = nullptr;  // what it looks at
    vec3 aim_axis{0, 0, 1};        // the head's local axis that points at the target
    vec3 up_axis{0, 1, 0};         // the head's local axis it turns round
    float max_turn = 90;           // degrees to either side
    float max_tilt = 60;           // degrees up or down

    GameObject* head_object() const { return head ? head : &game_object(); }

    void awake() override;
    void on_destroy() override;
};

}  // namespace vid
