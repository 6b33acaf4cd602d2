// The scenarios of the dark street, where Vidiru meets Vedez the scavenger boy, ids 0 to 9.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/flow/progress.h"
#include "game/flow/scenarios.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/setting_player.h"

namespace vid {

using namespace steps;

namespace {

// The antagonist as the rig knows him: the object Vidiru becomes on this street.
GameObject* the_one_who_answers(sc_script_utama& u) {
    return u.setting_Player ? u.setting_Player->the_davide_voda : nullptr;
}
// Moves an object onto a marker's spot, keeping the way it faces.
void move_onto(GameObject* object, GameObject* marker) {
    if (object && marker) object->transform.set_position(marker->transform.position());
}
void hide_the_antagonist(sc_script_utama& u) { set_active(the_one_who_answers(u), false); }

// 0: the street at night fades in; the player is free.
Sequence the_street_at_night(sc_script_utama& u) {
    instant_black(u, true);
    co_await fade_out(u, 0.75);
    black(u);
    instant_black(u, false);
    movement(u, true, true, 2);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(0.5);
    touch(u, true);
}

// 1: "Tonight, I'm the one who answers": Vidiru is the davide voda now (conversation 39, line 25).
Sequence the_one_who_answers_appears(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    if (auto* rig = u.setting_Player) rig->kaki_yg_dipilih = "kanan";
    place(u, 9);
    cam_on(u.Camera_ngeliatin_ibu_dan_anak_1);
    head(u.sc_Gerakan_Cowok_Gembel, 2);
    head(antagonist_of(u), 1);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(0.25);
    music(u, 0);
    const Color red{0.7921569f, 0.15686275f, 0.15686275f, 1};
    if (auto* name = u.Text_nama_orang) {
        name->text = "Dediror Voravi:";
        name->color = red;
    }
    if (auto* line = u.Text_dialognya) line->color = red;
}

// 2: the sack comes down and the grinder comes out (conversation 39, line 27).
Sequence the_grinder_comes_out(sc_script_utama& u) {
    antagonist(u, 1, 1);
    instant_black(u, false);
    set_active(u.Button_play, false);
    co_await wait(0.5);
    co_await fade_out(u, 0.75);
    black(u);
    if (auto* rig = u.setting_Player) rig->kaki_yg_dipilih = "kanan";
    place(u, 9);
    cam_off(u.camera_cutscene);
    head(antagonist_of(u), 0);
    cut(u.Camera_ngeliatin_ibu_dan_anak_1, u.Camera_ngeliatin_ibu_dan_anak_2);
    if (auto* a = antagonist_of(u)) set_active(a->kantong_1, false);
    co_await wait(1.5);
    fade_in(u);
    set_active(u.rizud, true);
    antagonist(u, 1, 4);
    co_await wait(1.5);
    if (auto* a = antagonist_of(u)) set_active(a->gerinda_di_tangan_the_prayer, true);
    co_await wait(1.5);
    antagonist(u, 1, 2);
    co_await wait(1.5);
    antagonist(u, 0, 10);
    co_await wait(0.25);
}

// What the shop looks like once Vedez wakes there with his new hands (scenarios 3 and 8).
void vedez_wakes_in_the_shop(sc_script_utama& u) {
    set_active(u.cube_pendeteksi2x, true);
    head(stitched_vedez(u), 0);
    set_active(u.kotak_ada_sepatu_di_kamar, true);
    cam_off(u.camera_cutscene);
    cam_on(u.Camera_memulai_teror_1);
    cam_off(u.Camera_ngeliatin_ibu_dan_anak_2);
    instant_black(u, false);
}

// 3: the execution is skipped: the screen goes black over the grinder (key X, or its button).
Sequence the_grinder_skipped(sc_script_utama& u) {
    if (auto* a = antagonist_of(u)) set_active(a->sensor_1, false);
    hide_pointer();
    set_active(u.Cube_dialog_ke_vidiru_habis_di_kapak, false);
    co_await fade_out(u, 0.75);
    instant_black(u, true);
    black(u);
    u.kec_fade_in = 0.025f;
    with(u.audioSource_singkat2, [](AudioSource& s) {
        s.loop = false;
        s.stop();
    });
    long_clip(u, 2);
    co_await wait(8);
    music_fade_out(u, 0.075f);
    co_await wait(2);
    set_active(u.iphone7_di_kamar, false);
    vedez_wakes_in_the_shop(u);
    set_active(u.celana_dilepas, true);
    hide_the_antagonist(u);
    co_await wait(1);
    fade_in(u);
    co_await wait(1.5);
    u.kec_fade_in = 0.005f;
    music(u, 0);
    conversation(u, 49);
}

// 4: the second can, opened, goes to Vedez.
Sequence the_second_can(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    aksi(scavenger(u), 3);
    if (auto* boy = u.sc_Gerakan_Cowok_Gembel) boy->ganti_material(1);
    if (auto* r = u.sc_Raycast) set_active(r->pensil_di_meja, false);
    cam_on(u.camera_cutscene);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(0.5);
    conversation(u, 39);
}

// 5: a green box in the shop is used; time passes in the dark.
Sequence time_passes_in_the_shop(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    if (auto* rig = u.setting_Player) rig->pindahkan_player_ke_depan_rumah(u.bolanya);
    cam_off(u.camera_cutscene);
    long_clip(u, 9);
    if (auto* v = stitched_vedez(u)) aksi(v->anim_cc_vedez, 6);
    set_active(u.arah_panah_vidiru_tidur_di_kasur, false);
    set_active(u.arah_panah_vidiru_duduk_di_kasur, true);
    co_await wait(5.5);
    fade_in(u);
    co_await wait(0.5);
    movement(u, true, true, 2);
    if (GameObject* vedez = u.cube_pendeteksi2x) vedez->tag = "benda";
    touch(u, true);
}

// 6: out of the shop and up the hill, to the care home's lit windows.
Sequence the_walk_up_the_hill(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    set_active(u.arah_panah_vidiru_berdiri_lunglai, true);
    cam_on(u.Camera_memulai_teror_2);
    long_clip(u, 12);
    set_active(u.cube_pendeteksi2x, false);
    co_await wait(10);
    fade_in(u);
    co_await wait(0.5);
    conversation(u, 53);
}

// 7: the grinder is ready at Vedez's hands; the execution panel is armed.
Sequence the_old_hands_must_go(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    cut(u.Camera_ngeliatin_ibu_dan_anak_2, u.Camera_ngeliatin_anak_dan_prayer_hand_1);
    aksi(u.anim_cc_text_tengah_malam, 6);
    if (auto* rig = u.setting_Player) {
        move_onto(u.rizud, rig->arah_panah_the_davide_voda_kapak_kaki_kanan);
        move_onto(rig->the_davide_voda, rig->arah_player_makan);
    }
    antagonist(u, 0, 12);
    if (GameObject* victim = u.iphone7_di_kamar) head(victim->get_component<sc_gerakan_cowok_gembel>(), 0);
    co_await wait(0.5);
    music_fade_out(u, 0.1f);
    co_await wait(0.5);
    u.kec_fade_in = 0.075f;
    music(u, 1);
    fade_in(u);
    co_await wait(1);
    if (auto* a = antagonist_of(u)) {
        a->kemunculan_panel_eksekusi = true;
        a->bs_tekan_H = true;
    }
    set_active(u.Cube_dialog_ke_vidiru_habis_di_kapak, true);
}

// 8: the grinder has done its work (the antagonist's sequence hands back here).
Sequence the_new_hands(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    instant_black(u, true);
    music_fade_out(u, 0.005f);
    co_await wait(1);
    set_active(u.Panel_merah_camera, false);
    set_active(u.iphone7_di_kamar, false);
    vedez_wakes_in_the_shop(u);
    hide_the_antagonist(u);
    set_active(u.genangan_darah_bawah, false);
    set_active(u.efek_darah_genangan_bawah_1, false);
    set_active(u.celana_dilepas, true);
    co_await wait(1);
    instant_black(u, false);
    fade_in(u);
    co_await wait(1.5);
    music(u, 0);
    conversation(u, 49);
}

// 9: Vedez has gone up to the door; the care home follows.
Sequence to_the_care_home(sc_script_utama& u) {
    aksi(u.anim_cc_panel_hitam, 2);
    co_await wait(1.5);
    scenes().load(scene_names::panti);
}

}  // namespace

void run_dark_street_scenario(sc_script_utama& u, int id) {
    switch (id) {
    case 0: the_street_at_night(u); break;
    case 1: the_one_who_answers_appears(u); break;
    case 2: the_grinder_comes_out(u); break;
    case 3: the_grinder_skipped(u); break;
    case 4: the_second_can(u); break;
    case 5: time_passes_in_the_shop(u); break;
    case 6: the_walk_up_the_hill(u); break;
    case 7: the_old_hands_must_go(u); break;
    case 8: the_new_hands(u); break;
    case 9: to_the_care_home(u); break;
    }
}

}  // namespace vid
