#include "game/actors/sc_move_ke_target.h"

#include "engine/core/reflection.h"

namespace vid {

VID_REGISTER(sc_move_ke_target) {
    FIELD(isMoving);
    FIELD(nengok);
}

}  // namespace vid
