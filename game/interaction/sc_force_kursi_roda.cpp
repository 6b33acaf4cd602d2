#include "game/interaction/sc_force_kursi_roda.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void sc_force_kursi_roda::PushObjectInDirection() { PENDING_OPERATION(); }

VID_REGISTER(sc_force_kursi_roda) {
    OP(PushObjectInDirection);
}

}  // namespace vid
