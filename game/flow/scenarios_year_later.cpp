// The scenarios of Vidiru's house a year later, ids 0 to 4.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "game/flow/pending.h"
#include "game/flow/scenarios.h"
#include "game/flow/steps.h"

namespace vid {

using namespace steps;

void run_year_later_scenario(sc_script_utama&, int) { PENDING_OPERATION(); }

}  // namespace vid
