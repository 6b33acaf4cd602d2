// The scenarios of The care home, ids 0 and 1.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "game/flow/pending.h"
#include "game/flow/scenarios.h"
#include "game/flow/steps.h"

namespace vid {

using namespace steps;

void run_care_home_scenario(sc_script_utama&, int) { PENDING_OPERATION(); }

}  // namespace vid
