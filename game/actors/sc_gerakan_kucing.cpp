/*
 * Registers the single animator with reflection; the class adds no behaviour of its own.
 */
#include "game/actors/sc_gerakan_kucing.h"

#include "engine/core/reflection.h"

namespace vid {

VID_REGISTER(sc_gerakan_kucing) { FIELD(anim_cc_kucing); }

}  // namespace vid
