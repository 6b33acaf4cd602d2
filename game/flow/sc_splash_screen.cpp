/*
 * Prepares the stored data at launch and then leaves for the main menu on a timer. The flag rule
 * runs before the seeding and again after it, and the wait sits in a sequence, so start does not
 * block.
 */
#include "game/flow/sc_splash_screen.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/flow/progress.h"
#include "game/flow/scene_names.h"

namespace vid {

void sc_splash_screen::start() {
    apply_demo_flag_rule();
    buat_database();
    proses_ke_scene_selanjutnya();
}

void sc_splash_screen::buat_database() {
    seed_first_run(SeedingVariant::Splash);
    apply_demo_flag_rule();
}

Sequence sc_splash_screen::proses_ke_scene_selanjutnya() {
    co_await wait(10.5);
    scenes().load(scene_names::menu_utama);
}

// Starts the shorter route to the menu, half a second long, and returns without waiting for it.
void sc_splash_screen::normalkan_progressbar() { buka_iklannya(); }

Sequence sc_splash_screen::buka_iklannya() {
    co_await wait(0.5);
    scenes().load(scene_names::menu_utama);
}

void sc_splash_screen::fungsi_restart() { scenes().load(scene_names::splash); }

VID_REGISTER(sc_splash_screen) {
    OP(buat_database);
    OP(proses_ke_scene_selanjutnya);
    OP(normalkan_progressbar);
    OP(buka_iklannya);
    OP(fungsi_restart);
}

}  // namespace vid
