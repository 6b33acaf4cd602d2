// The scenarios of Vidiru's house a year later, ids 0 to 4: lunch, the shower, changing at the
// wardrobe and the drive to Rizud's house.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/core/engine.h"
#include "game/flow/scenarios.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"

namespace vid {

using namespace steps;

namespace {

GameObject* raycaster_prop(sc_script_utama& u, GameObject* sc_raycast::*prop) {
    return u.sc_Raycast ? u.sc_Raycast->*prop : nullptr;
}

// 0: home from school; the chapter caption waits on a black screen for the play button.
void home_from_school(sc_script_utama& u) {
    movement(u, false, false, 0);
    instant_black(u, true);
}

// 1: Vidiru eats the soto at the table; the empty plate is left to clear.
Sequence lunch(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    clip(u, 6);
    set_active(raycaster_prop(u, &sc_raycast::kaki_kiri_hijau), false);
    set_active(raycaster_prop(u, &sc_raycast::mixamorig_RightLeg_vidiru), true);
    co_await wait(8);
    fade_in(u);
    clip(u, 9);
    co_await wait(0.5);
    movement(u, true, true, 2);
    co_await wait(1);
    set_tag(raycaster_prop(u, &sc_raycast::mixamorig_RightLeg_vidiru), "benda");
    task(u, 9,
         {"Clean up after eating", "Rapihkan semua setelah makan", "Прибраться после еды",
          "Limpar tudo depois de comer"});
    touch(u, true);
}

// 2: the shower, behind the bathroom door.
Sequence shower(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    clip(u, 11);
    co_await wait(0.75);
    long_clip(u, 3);
    co_await wait(8);
    clip(u, 11);
    co_await wait(0.75);
    fade_in(u);
    co_await wait(0.5);
    movement(u, true, true, 2);
    co_await wait(1);
    set_tag(u.anak, "benda");
    task(u, 10,
         {"Change clothes in the room", "Ganti baju di kamar", "Переодеться в комнате", "Trocar de roupa no quarto"});
    touch(u, true);
}

// 3: changing at the wardrobe, while the conversation waits on its line.
Sequence changing_clothes(sc_script_utama& u) {
    co_await fade_out(u, 0.5);
    black(u);
    clip(u, 11);
    co_await wait(0.75);
    long_clip(u, 6);
    co_await wait(3.5);
    clip(u, 11);
    co_await wait(0.75);
    fade_in(u);
}

// 4: off to Rizud's house.
Sequence leaving(sc_script_utama& u) {
    co_await fade_out(u, 0.5);
    black(u);
    co_await wait(1.5);
    scenes().load(scene_names::rumah_rizud);
}

}  // namespace

void run_year_later_scenario(sc_script_utama& u, int id) {
    switch (id) {
    case 0: home_from_school(u); break;
    case 1: lunch(u); break;
    case 2: shower(u); break;
    case 3: changing_clothes(u); break;
    case 4: leaving(u); break;
    }
}

}  // namespace vid
