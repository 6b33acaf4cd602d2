#include "game/player/first_person_controller.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void FirstPersonController::bisa_gerak(int) { PENDING_OPERATION(); }

VID_REGISTER(FirstPersonController) { OP(bisa_gerak); }

}  // namespace vid
