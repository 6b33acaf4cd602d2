// The scenarios of Rizud's house, ids 0 to 8.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "game/flow/pending.h"
#include "game/flow/scenarios.h"
#include "game/flow/steps.h"

namespace vid {

using namespace steps;

void run_rizud_house_scenario(sc_script_utama&, int) { PENDING_OPERATION(); }

}  // namespace vid
