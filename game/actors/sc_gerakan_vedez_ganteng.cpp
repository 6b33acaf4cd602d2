#include "game/actors/sc_gerakan_vedez_ganteng.h"

#include "engine/core/reflection.h"

namespace vid {

VID_REGISTER(sc_gerakan_vedez_ganteng) {
    FIELD(anim_cc_vedez);
    FIELD(head_aim);
}

}  // namespace vid
