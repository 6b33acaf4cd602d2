// The scenarios of the school, where Rizud bullies Vidiru, ids 0 to 5.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/core/engine.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/flow/scenarios.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"

namespace vid {

using namespace steps;

namespace {

// Rizud stops being a walker: the cut-scenes place him by hand from here on.
void rizud_stands_still(sc_script_utama& u) {
    with(u.sc_Gerakan_Rizud, [](sc_gerakan_rizud& r) {
        with(r.cc_gonya, [](CharacterController& c) { c.set_enabled(false); });
        with(r.agent, [](NavMeshAgent& a) { a.set_enabled(false); });
    });
}

// 0: the end of the school day, the corridor fades in.
Sequence school_day_ends(sc_script_utama& u) {
    instant_black(u, true);
    co_await fade_out(u, 0.75);
    black(u);
    instant_black(u, false);
    movement(u, true, true, 2);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(0.5);
    touch(u, u.id_perangkat == 0);
}

// 1: Vidiru turns and finds Rizud waiting outside.
void rizud_waits(sc_script_utama& u) {
    conversation(u, 40);
    movement(u, false, false, 0);
}

// 2: Rizud catches him.
Sequence caught(sc_script_utama& u) {
    u.sekali_ketawa = false;
    u.muncul_atau_tidak_task(0, 0, "");
    aksi(rizud_body(u), 1);
    aksi(u.anim_cc_anak, 0);
    movement(u, false, false, 0);
    co_await fade_out(u, 0.75);
    music_fade_out(u, 0.005f);
    set_active(u.anak, true);
    put_at(u.anak, u.arah_panah_anak_di_atas_kasur);
    rizud_stands_still(u);
    head(u.sc_Gerakan_Rizud, 0);
    put_at(u.rizud, u.batu_di_tangan_rizud);
    cam_on(u.Camera_ngeliatin_ibu_dan_anak_1);
    co_await wait(1.5);
    fade_in(u);
    if (!u.sekali_ketawa) {
        u.sekali_ketawa = true;
        clip(u, 7);
    }
    co_await wait(0.75);
    aksi(rizud_body(u), 7);
    aksi(u.anim_cc_anak, 1);
    co_await wait(2.5);
    co_await fade_out(u, 0.75);
    put_at(u.anak, u.arah_panah_anak_di_atas_kasur);
    put_at(u.rizud, u.pintu_kamar);
    cut(u.Camera_ngeliatin_ibu_dan_anak_1, u.Camera_ngeliatin_ibu_dan_anak_2);
    aksi(rizud_body(u), 8);
    aksi(u.anim_cc_anak, 2);
    loop_singkat2(u, 8);
    co_await wait(1.5);
    u.sekali_ketawa = false;
    fade_in(u);
    co_await wait(1.5);
    music(u, 1);
    conversation(u, 41);
}

// 3: Rizud crouches over him with his phone.
Sequence the_photo(sc_script_utama& u) {
    instant_black(u, true);
    co_await fade_out(u, 0.75);
    cut(u.Camera_ngeliatin_ibu_dan_anak_1, u.Camera_ngeliatin_ibu_dan_anak_2);
    black(u);
    if (auto* r = u.sc_Gerakan_Rizud) r->rizud_membully_vidiru_2();
    instant_black(u, false);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(3);
}

// The black panel's state the walk home slows down; made with the program, not in the chapter.
const std::string walk_home_fade_state = "anim_panel_hitam_muncul";

// 4: the slow walk home begins in the dark.
Sequence going_home(sc_script_utama& u) {
    touch(u, false);
    co_await wait(1);
    u.SetAnimationSpeed(walk_home_fade_state, 0.25f);
    aksi(u.anim_cc_panel_hitam, 2);
    co_await wait(3.5);
    scenes().load(scene_names::ditabrak);
}

// 5: the passer-by comes over and Vidiru gets up.
Sequence the_passer_by(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    aksi(u.anim_cc_anak, 4);
    set_active(u.cube_pendeteksi2x, true);
    aksi(animator_of(u.cube_pendeteksi2x), 1);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(1.5);
}

}  // namespace

void run_bullied_scenario(sc_script_utama& u, int id) {
    switch (id) {
    case 0: school_day_ends(u); break;
    case 1: rizud_waits(u); break;
    case 2: caught(u); break;
    case 3: the_photo(u); break;
    case 4: going_home(u); break;
    case 5: the_passer_by(u); break;
    }
}

}  // namespace vid
