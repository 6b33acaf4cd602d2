// The scenarios of the care home, ids 0 and 1.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/core/engine.h"
#include "game/flow/progress.h"
#include "game/flow/scenarios.h"
#include "game/flow/steps.h"

namespace vid {

using namespace steps;

namespace {

// 0: the scene starts out of black; the care home's own opening runs beside it.
Sequence arrival(sc_script_utama& u) {
    instant_black(u, true);
    co_await fade_out(u, 0.75);
    black(u);
    instant_black(u, false);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(3);
}

// 1: the story's last line has gone; the end screen comes up (conversation 54, line 27).
Sequence the_end(sc_script_utama& u) {
    store().set_int("sudah_tamat", 1);
    co_await wait(7);
    co_await fade_out(u, 0.75);
    black(u);
    set_active(u.batu_di_tangan_rizud, true);
    co_await wait(1.5);
    aksi(u.anim_cc_text_tengah_malam, 1);
    co_await wait(5);
    set_active(u.rizud, true);
    show_pointer();
}

}  // namespace

void run_care_home_scenario(sc_script_utama& u, int id) {
    switch (id) {
    case 0: arrival(u); return;
    case 1: the_end(u); return;
    default: return;
    }
}

}  // namespace vid
