#include "game/actors/sc_gerakan_vedez_ganteng.h"

#include "engine/core/reflection.h"

namespace vid {

// He looks at the player from the start.
void sc_gerakan_vedez_ganteng::start() {
    if (!head_aim.empty() && head_aim[0]) head_aim[0]->weight = 1;
}

VID_REGISTER(sc_gerakan_vedez_ganteng) {
    FIELD(anim_cc_vedez);
    FIELD(head_aim);
}

}  // namespace vid
