/*
 * Registers the schoolboy's animator field; there is no behaviour here.
 */
#include "game/actors/sc_gerakan_vidiru_SMP.h"

#include "engine/core/reflection.h"

namespace vid {

VID_REGISTER(sc_gerakan_vidiru_SMP) { FIELD(anim_cc_vidiru_SMP); }

}  // namespace vid
