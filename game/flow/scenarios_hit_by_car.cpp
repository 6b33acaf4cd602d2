// The scenarios of the street where the car hits Vidiru, ids 0 and 1, and the accident itself.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/core/engine.h"
#include "game/actors/sc_gerakan_kucing.h"
#include "game/actors/sc_move_ke_target.h"
#include "game/flow/scenarios.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/setting_player.h"

namespace vid {

using namespace steps;

namespace {

Animator* cat_body(GameObject* cat) {
    auto* k = cat ? cat->get_component<sc_gerakan_kucing>() : nullptr;
    return k ? k->anim_cc_kucing : nullptr;
}

// 0: dusk on the street home; Vidiru looks at his knee.
Sequence walking_home(sc_script_utama& u) {
    movement(u, false, false, 0);
    u.kec_fade_out = 0.005f;
    u.kec_fade_in = 0.005f;
    instant_black(u, true);
    co_await fade_out(u, 0.75);
    black(u);
    instant_black(u, false);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(1);
    conversation(u, 42);
}

// 1: after the car: Vidiru on the road, the cat beside him.
Sequence on_the_road(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    set_active(u.batu_di_tangan_rizud, true);
    set_active(u.cube_pendeteksi2x, true);
    with(u.setting_Player, [](setting_player& p) { p.hilang_munculkan_playernya(false); });
    put_at(u.batu_di_tangan_rizud, u.iphone7_di_kamar);
    aksi(animator_of(u.batu_di_tangan_rizud), 2);
    set_active(u.rizud, false);
    cam_on(u.Camera_ngeliatin_ibu_dan_anak_1);
    co_await wait(1);
    fade_in(u);
    if (!u.sekali_ketawa) {
        u.sekali_ketawa = true;
        clip(u, 5);
    }
    co_await wait(0.5);
    aksi(cat_body(u.cube_pendeteksi2x), 1);
    co_await wait(0.5);
    aksi(animator_of(u.batu_di_tangan_rizud), 3);
    shake(u.Camera_ngeliatin_ibu_dan_anak_1, 0.25f);
    co_await wait(6.5);
    co_await fade_out(u, 0.75);
    black(u);
    co_await wait(1);
    music_fade_out(u);
    co_await wait(2.5);
    scenes().load(scene_names::game_rumah_vidiru);
}

}  // namespace

// The car comes out of the dusk while Vidiru stands in the road after the cat.
Sequence sc_script_utama::proses_ditabrak_mobil() {
    touch(*this, false);
    GameObject* car = sc_Isi_Dialog ? sc_Isi_Dialog->mobil_jazz : nullptr;
    set_active(car, true);
    clip_singkat2(*this, 3);
    co_await wait(0.5);
    // From here the player only watches: no crosshair over the car, nor later over the road.
    with(sc_Raycast, [](sc_raycast& r) {
        r.nengok_ke_mobil();
        r.set_enabled(false);
        r.hilangkan_crosshair();
    });
    if (auto* mover = car ? car->get_component<sc_move_ke_target>() : nullptr) mover->isMoving = true;
    co_await wait(0.5);
    mainkan_musik(2);
    co_await wait(1);
    munculkan_skenario(1);
}

void run_hit_by_car_scenario(sc_script_utama& u, int id) {
    switch (id) {
    case 0: walking_home(u); break;
    case 1: on_the_road(u); break;
    }
}

}  // namespace vid
