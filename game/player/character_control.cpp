#include "game/player/character_control.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void CharacterControl::bisa_gerak(bool, bool) { PENDING_OPERATION(); }

VID_REGISTER(CharacterControl) { OP(bisa_gerak); }

}  // namespace vid
