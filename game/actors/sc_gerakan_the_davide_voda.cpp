/*
 * Runs the executions: a bar that fills with repeated presses and drains between them, and the
 * timed sequences that follow a full bar. id_animasi_tekan_H selects the mode, 1 for the axe and 2
 * to 4 for the grinder. A press and the drain in update both change angka_proses_tekan_H and then
 * go through step_of_mode, which sets pose and colour and, at full, begins the strike. The siap_
 * methods arm the bar with bs_tekan_H and open the panel; normalkan_progressbar undoes both. The
 * remaining sequences play scripted actions with fixed waits.
 */
#include "game/actors/sc_gerakan_the_davide_voda.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_rizud_buntung.h"
#include "game/dialog/caption.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_trigger_benda.h"
#include "game/minigames/press_bar.h"
#include "game/player/sc_camera_bergetar.h"
#include "game/player/sc_gerakan_player.h"

namespace vid {

using namespace steps;

namespace {

// The axe fills in seven presses; the grinder takes forty-one.
constexpr float axe_press = 0.15f;
constexpr float grinder_press = 0.025f;
// What a released bar loses each rendered frame before a strike.
constexpr float axe_decay = 0.0015f;
// At 60 frames a second a released bar loses 0.09 a second with the axe and 0.015 with the
// grinder, in both cases about one press every 1.7 seconds. A change to a press size or a decay
// shifts that balance.
constexpr float grinder_decay = 0.00025f;

// Lets set_active be given the object of a component pointer that may be null.
GameObject* object_of(Component* c) { return c ? &c->game_object() : nullptr; }

void play_effect(ParticleSystem* effect) {
    if (effect) effect->play();
}

void stop_effect(ParticleSystem* effect) {
    if (effect) effect->stop();
}

// Sets both values outright, so a second call replaces a running shake instead of adding to it. A
// null camera, or one without the shaker, is left alone.
void shake_camera(GameObject* camera, float duration, float amount) {
    if (!camera) return;
    if (auto* shaker = camera->get_component<sc_camera_bergetar>()) {
        shaker->shakeDuration = duration;
        shaker->shakeAmount = amount;
    }
}

// Leaves shakeDuration alone, so a climb in strength needs a shake_camera call before it and does
// not prolong that shake.
void set_shake_amount(GameObject* camera, float amount) {
    if (!camera) return;
    if (auto* shaker = camera->get_component<sc_camera_bergetar>()) shaker->shakeAmount = amount;
}

// The red flash over the close-up: the panel, and its second child's animator on "aksi" 1.
void red_flash(sc_script_utama* u) {
    if (!u || !u->Panel_merah_camera) return;
    set_active(u->Panel_merah_camera, true);
    const auto& children = u->Panel_merah_camera->children();
    // The animator sits on child 1, so at least two children are needed; with fewer the panel
    // still shows, without the animation.
    if (children.size() > 1) aksi(animator_of(children[1]), 1);
}

}  // namespace

// Room at load for what the story changes later: the wall clock's slots, and the legs that are let
// go under their new parent.
void sc_gerakan_the_davide_voda::prepare() {
    if (jam_dinding) {
        if (auto* body = jam_dinding->get_component<MultiPartRenderer>())
            keep_room_for_slots(body->materials, mats);
        else if (auto* mesh = jam_dinding->get_component<MeshRenderer>())
            keep_room_for_slots(mesh->materials, mats);
    }
    // Two children, because proses_lepas_kaki moves both legs here.
    if (pemindahan_parent) pemindahan_parent->keep_room_for_children(2);
}

// start repeats this in two scenes only; in rumah_rizud, for one, this call is what hides the
// object.
void sc_gerakan_the_davide_voda::awake() { set_active(sensor_1, false); }

void sc_gerakan_the_davide_voda::start() {
    const std::string_view name = scene().name();
    if (name == scene_names::game_rumah_vidiru) {
        if (text_scale_progress_bar) text_scale_progress_bar->text.clear();
        for (GameObject* o : {kantong_3, kaki_kiri_rizud, kaki_kanan_rizud, kapak_di_tangan, kapak_di_tangan_eksekusi,
                              kaki_putus_di_tangan})
            set_active(o, false);
        stop_effect(efek_darah_kaki_kiri);
        stop_effect(efek_darah_kaki_kanan);
        angka_proses_tekan_H = 0;
        if (Image_progressbar) Image_progressbar->color = bar_colour::green;
        ganti_arah_kepala(0);
        id_animasi_tekan_H = 1;
        ganti_material(1);
        set_active(sensor_1, false);
    } else if (name == scene_names::rumah_rizud) {
        for (GameObject* o :
             {kaki_kiri_rizud, kaki_kanan_rizud, kapak_di_tangan, kapak_di_tangan_eksekusi, kaki_putus_di_tangan})
            set_active(o, false);
        ganti_arah_kepala(1);
        for (GameObject* o : {kantong_1, kantong_2, kantong_3, gerinda_di_tangan_the_prayer}) set_active(o, false);
        id_animasi_tekan_H = 2;
        // Variant 0 is the starting look in this scene; the two grinder strikes later move it to 4
        // and then 5.
        ganti_material(0);
    } else if (name == scene_names::ketemu_gembel) {
        // The press mode stays as the scene authored it (4 on the street).
        set_active(gerinda_di_tangan_the_prayer, false);
        set_active(sensor_1, false);
        ganti_tulisan2x_panel_eksekusi();
    }
}

void sc_gerakan_the_davide_voda::update() {
    // The keys count only while the panel is up. The press, release and skip methods they lead to
    // are registered operations too, so they can also be called without a keyboard.
    if (on_desktop() && kemunculan_panel_eksekusi) desktop_keys();
    // Once a rendered frame, whatever the frame rate: a faster machine drains the bar faster. Not
    // while the game is paused: a bar that emptied behind the pause menu would be re-armed before a
    // hit's own drain disarms it, and then nothing arms it again.
    if (game_clock().time_scale > 0 && press_bar_drain(*this, id_animasi_tekan_H == 1 ? axe_decay : grinder_decay))
        step_of_mode();
    retry_head_direction(*this);
}

void sc_gerakan_the_davide_voda::desktop_keys() {
    const Input& in = input();
    if (in.key_down(Key::H)) fungsi_tekan_button_tebas();
    if (in.key_up(Key::H)) press_bar_release(*this);
    if (in.key_down(Key::L)) {
        if (auto* u = sc_Script_Utama) u->fungsi_tombol_ketawa();
    }
    if (in.key_down(Key::M)) fungsi_tekan_tombol_munculkan_sensor();
    if (in.key_up(Key::M)) fungsi_lepas_tombol_munculkan_sensor();
    // The skip depends on the scene: the two houses have their own methods, which close the panel
    // and run an ending, while the street goes straight to scenario 3. In other scenes the key
    // does nothing.
    if (in.key_down(Key::X)) {
        const std::string_view name = scene().name();
        if (name == scene_names::game_rumah_vidiru)
            fungsi_tombol_skip_eksekusi_kapak();
        else if (name == scene_names::rumah_rizud)
            fungsi_tombol_skip_eksekusi_gerinda();
        else if (name == scene_names::ketemu_gembel && sc_Script_Utama)
            sc_Script_Utama->munculkan_skenario(3);
    }
}

// ---- the execution panel ----

void sc_gerakan_the_davide_voda::fungsi_tekan_button_tebas() {
    // Mode 1 takes the axe's larger step and any other mode the grinder's. Pose and colour are
    // refreshed only when press_bar_press returns true.
    if (press_bar_press(*this, id_animasi_tekan_H == 1 ? axe_press : grinder_press)) step_of_mode();
}

void sc_gerakan_the_davide_voda::fungsi_lepas_button_tebas() { press_bar_release(*this); }

void sc_gerakan_the_davide_voda::fungsi_tekan_tombol_munculkan_sensor() {
    // Held down, the censor toggles once; it toggles again only after a release.
    if (!tekan_tombol_sensor && sensor_1) sensor_1->set_active(!sensor_1->active_self());
    tekan_tombol_sensor = true;
}

void sc_gerakan_the_davide_voda::fungsi_lepas_tombol_munculkan_sensor() { tekan_tombol_sensor = false; }

// Reached both from a press and from the drain, so the steps below must give the right pose for a
// value that rises or falls. A mode outside 1 to 4 changes nothing.
void sc_gerakan_the_davide_voda::step_of_mode() {
    if (id_animasi_tekan_H == 1)
        axe_step(angka_proses_tekan_H);
    else if (id_animasi_tekan_H >= 2 && id_animasi_tekan_H <= 4)
        grinder_step(angka_proses_tekan_H);
}

// Works in quarters of the bar. Without drain, a first press gives 0.15 and pose 1, the second and
// third 0.30 and 0.45 and pose 2, the fourth 0.60 and pose 3, the sixth 0.90 with the pose
// unchanged, and the seventh reaches full and strikes.
void sc_gerakan_the_davide_voda::axe_step(float p) {
    // An empty bar ends the strike and arms the next one. The branch below for values under 0.25
    // runs as well, so the pose settles on 1.
    if (p <= 0) {
        aksi(anim_cc_davide_voda, 0);
        bs_tekan_H = true;
        kapak_kena_kaki = false;
    }
    if (p < 0.25f) {
        aksi(anim_cc_davide_voda, 1, 7);
        show_press_bar(Image_progressbar, p, bar_colour::green);
    } else if (p < 0.5f) {
        aksi(anim_cc_davide_voda, 2, 7);
        show_press_bar(Image_progressbar, p, bar_colour::green);
    } else if (p < 0.75f) {
        aksi(anim_cc_davide_voda, 3, 7);
        show_press_bar(Image_progressbar, p, bar_colour::yellow);
    } else if (p < 1) {
        // No pose is set in the last quarter: on the way up pose 3 stands, and after a strike pose
        // 4 stays while the bar drains through here.
        show_press_bar(Image_progressbar, p);
    } else {
        // The strike: the axe comes down and the bar holds full until the hit drains it.
        kapak_kena_kaki = true;
        show_press_bar(Image_progressbar, 1, bar_colour::red);
        // Disarmed until the bar has run empty or siap_mengkapak_kaki arms it again.
        bs_tekan_H = false;
        aksi(anim_cc_davide_voda, 4, 7);
    }
}

void sc_gerakan_the_davide_voda::grinder_step(float p) {
    const int mode = id_animasi_tekan_H;
    // The grinder is ready anywhere in the lower half, where the axe needs an empty bar.
    if (p <= 0.5f) {
        bs_tekan_H = true;
        kapak_kena_kaki = false;
    }
    const int aksi2 = mode == 4 ? 12 : 10;
    // Mode 2 goes through poses 1, 2 and 3 and mode 3 through 6, 7 and 8; their strike sequences
    // carry on with 4 and 9. Mode 4 does not use this value.
    const int first = mode == 3 ? 6 : 1;  // the second stage has its own three poses
    if (mode == 4) {
        if (p <= 0.5f) {
            aksi(anim_cc_davide_voda, 1, aksi2);
            show_press_bar(Image_progressbar, p, bar_colour::green);
        } else if (p < 1) {
            // One pose covers everything from above 0.5 up to full, and only the colour changes,
            // at 0.75. At exactly 0.75 this mode is already yellow, while modes 2 and 3 are still
            // green.
            aksi(anim_cc_davide_voda, 2, aksi2);
            show_press_bar(Image_progressbar, p, p >= 0.75f ? bar_colour::yellow : bar_colour::green);
        }
    } else {
        if (p <= 0.5f) {
            aksi(anim_cc_davide_voda, first, aksi2);
            show_press_bar(Image_progressbar, p, bar_colour::green);
        } else if (p <= 0.75f) {
            aksi(anim_cc_davide_voda, first + 1, aksi2);
            show_press_bar(Image_progressbar, p, bar_colour::green);
        } else if (p < 1) {
            aksi(anim_cc_davide_voda, first + 2, aksi2);
            show_press_bar(Image_progressbar, p, bar_colour::yellow);
        }
    }
    // Each strike sequence raises kapak_kena_kaki before its first wait, so another step with the
    // bar still full stops here. Without the flag that step would start the same sequence a second
    // time.
    if (p < 1 || kapak_kena_kaki) return;
    show_press_bar(Image_progressbar, p);
    if (mode == 2) {
        proses_rizud_digerinda();
    } else if (mode == 3) {
        show_press_bar(Image_progressbar, p, bar_colour::red);
        proses_rizud_digerinda_2();
    } else {
        proses_rizud_digerinda_vedez();
    }
}

// Opening the panel is also what lets update read the keys. The bar's value is not reset here, so
// it relies on start or normalkan_progressbar having left it at 0.
void sc_gerakan_the_davide_voda::siap_mengkapak_kaki() {
    bs_tekan_H = true;
    set_active(object_of(Image_progressbar), true);
    for (GameObject* o : {Panel_eksekusi, Panel_action_eksekusi_mobile, bg_progressbar}) set_active(o, true);
    kemunculan_panel_eksekusi = true;
    ganti_tulisan2x_panel_eksekusi();
    set_active(kapak_di_tangan, false);
    set_active(kapak_di_tangan_eksekusi, true);
    // A new execution may scream again at its end.
    if (sc_Trigger_Benda) sc_Trigger_Benda->sekali_teriak = false;
}

// The grinder's counterpart of siap_mengkapak_kaki: it leaves out the mobile action panel and the
// exchange of axes, and asks for a cursor, which normalkan_progressbar hides again.
void sc_gerakan_the_davide_voda::siap_menggerinda_tangan() {
    bs_tekan_H = true;
    set_active(object_of(Image_progressbar), true);
    set_active(Panel_eksekusi, true);
    kemunculan_panel_eksekusi = true;
    ganti_tulisan2x_panel_eksekusi();
    store().set_int("lg_butuh_cursor", 1);
}

// Value, flags, image and panel go back together because update keeps working from the same
// fields. The three grinder sequences call this 0.4 seconds after the strike (0.25 and then 0.15).
void sc_gerakan_the_davide_voda::normalkan_progressbar() {
    bs_tekan_H = false;
    kapak_kena_kaki = false;
    angka_proses_tekan_H = 0;
    show_press_bar(Image_progressbar, 0);
    set_active(Panel_eksekusi, false);
    kemunculan_panel_eksekusi = false;
    hide_pointer();
}

void sc_gerakan_the_davide_voda::ganti_tulisan2x_panel_eksekusi() {
    const bool desktop = on_desktop();
    const int language = current_language();
    // Outside languages 0 to 3 the key hint is joined without a space, "[H]" instead of "[H] ".
    // Off the desktop the hint is left out altogether.
    const bool own_words = language >= 0 && language <= 3;
    // A label that is not set is passed over, so a scene need not have all of them.
    auto label = [&](Text* text, int ui_id, const OwnWords& words, const char* spaced, const char* joined) {
        if (!text) return;
        const std::string caption = localised_caption(sc_Isi_Dialog_Terjemahan_Lain, ui_id, words);
        text->text = desktop ? (own_words ? spaced : joined) + caption : caption;
    };
    label(Text_button_tebas, 20, {"Execution", "Eksekusi", "Исполнение", "Execução"}, "[H] ", "[H]");
    label(Text_button_ketawa, 21, {"Laugh", "Tertawa", "смеяться", "Rir"}, "[L] ", "[L]");
    label(Text_button_sensor, 22, {"Cencored", "Sensor", "датчик", "Sensor"}, "[M] ", "[M]");
    // This label takes no part in the translation; it differs only by the key hint.
    if (Text_button_skip) Text_button_skip->text = desktop ? "[X] Skip" : "Skip";
}

// ---- skips ----

void sc_gerakan_the_davide_voda::fungsi_tombol_skip_eksekusi_kapak() {
    // The axe's own ending then stays quiet about the right leg.
    if (sc_Trigger_Benda) sc_Trigger_Benda->skip = true;
    set_active(Panel_eksekusi, false);
    kemunculan_panel_eksekusi = false;
    proses_skip_eksekusi_kapak();
}

Sequence sc_gerakan_the_davide_voda::proses_skip_eksekusi_kapak() {
    set_active(sensor_1, false);
    aksi(anim_cc_gerinda, 2);
    if (sc_Trigger_Benda) sc_Trigger_Benda->id_kena_kapak = 7;  // no more hits count
    co_await wait(0.75);
    if (auto* body = sc_Gerakan_Player) {
        aksi(body->anim_genangan_darah_kaki_kanan, 1);
        aksi(body->anim_genangan_darah_kaki_kiri, 1);
    }
    // However often it is pressed, the ending plays once.
    if (!sekali) {
        sekali = true;
        if (sc_Script_Utama) set_active(sc_Script_Utama->Panel_hitam_instan, true);
        if (sc_Trigger_Benda) sc_Trigger_Benda->proses_akhir_kapak(1);
    }
}

void sc_gerakan_the_davide_voda::fungsi_tombol_skip_eksekusi_gerinda() {
    set_active(sensor_1, false);
    hide_pointer();
    play_audio_panjang_sekali(audio_ss_ketawa, suara_ketawa);
    play_audio_panjang_sekali(audio_ss_singkat, suara_kapak);
    proses_skip_eksekusi_gerinda();
}

Sequence sc_gerakan_the_davide_voda::proses_skip_eksekusi_gerinda() {
    set_active(sensor_1, false);
    if (sc_Script_Utama && sc_Script_Utama->audioSource_singkat2) sc_Script_Utama->audioSource_singkat2->stop();
    set_active(Panel_eksekusi, false);
    kemunculan_panel_eksekusi = false;
    if (sc_Script_Utama) sc_Script_Utama->munculkan_skenario(8);
    // The next scene loads 12 seconds after scenario 8 is asked for: 8 here, then 4 more once the
    // music has begun to fade. A change to the length of that scenario means changing these waits
    // too.
    co_await wait(8);
    if (sc_Script_Utama) sc_Script_Utama->fade_out_musik = true;
    co_await wait(4);
    scenes().load(scene_names::ketemu_gembel);
}

// ---- the grinder ----

Sequence sc_gerakan_the_davide_voda::proses_rizud_digerinda() {
    // Counted from the strike, the materials change at 0.25 seconds, the bar closes at 0.4, the
    // laugh starts at 0.5 and scenario 5 follows at 7.5. Without a director the strike still
    // plays, but nothing comes after it.
    sc_script_utama* u = sc_Script_Utama;
    kapak_kena_kaki = true;
    show_press_bar(Image_progressbar, 1, bar_colour::red);
    bs_tekan_H = false;
    aksi(anim_cc_davide_voda, 4, 10);
    if (sc_Gerakan_Rizud_Buntung) sc_Gerakan_Rizud_Buntung->ganti_animasi(4, 1);
    play_effect(efek_darah_kaki_kiri);
    if (u) shake_camera(u->Camera_scene_kapak_1, 7, 0.005f);
    if (audio_ss_singkat_2) audio_ss_singkat_2->stop();
    play_audio_panjang_sekali(audio_ss_singkat, suara_kapak);
    co_await wait(0.25);
    // Stopped a second time, so that a sound started on this source during the quarter second ends
    // as well.
    if (audio_ss_singkat_2) audio_ss_singkat_2->stop();
    if (auto* rizud = sc_Gerakan_Rizud_Buntung) {
        rizud->ganti_material(1);
        rizud->ganti_mat_kakus(0);
    }
    ganti_material_gerinda(0);
    ganti_material(4);
    co_await wait(0.15);
    normalkan_progressbar();
    co_await wait(0.1);
    play_audio_panjang_sekali(audio_ss_ketawa, suara_ketawa);
    aksi(anim_genangan_darah_kamar_mandi, 1);
    co_await wait(7);
    if (u) u->munculkan_skenario(5);
}

// The second grinder stage. After the strike the bar closes at 0.4 seconds and the picture cuts to
// the close-up at 2.4; the shake then rises at 4.4, 6.4, 7.4, 8.4 and 9.4, the laugh and the music
// fade come at 11.4, and scenario 7 at 14.4.
Sequence sc_gerakan_the_davide_voda::proses_rizud_digerinda_2() {
    sc_script_utama* u = sc_Script_Utama;
    kapak_kena_kaki = true;
    show_press_bar(Image_progressbar, 1, bar_colour::red);
    bs_tekan_H = false;
    aksi(anim_cc_davide_voda, 9, 10);
    if (sc_Gerakan_Rizud_Buntung) sc_Gerakan_Rizud_Buntung->ganti_animasi(4, 4);
    play_effect(efek_darah_kaki_kanan);
    if (u) shake_camera(u->Camera_scene_kapak_1, 3.5f, 0.005f);
    if (audio_ss_singkat_2) audio_ss_singkat_2->stop();
    play_audio_panjang_sekali(audio_ss_singkat, suara_kena_kapak);
    co_await wait(0.25);
    if (audio_ss_singkat_2) audio_ss_singkat_2->stop();
    if (auto* rizud = sc_Gerakan_Rizud_Buntung) {
        rizud->ganti_material(3);
        rizud->ganti_mat_kakus(1);
    }
    ganti_material_gerinda(1);
    ganti_material(5);
    co_await wait(0.15);
    normalkan_progressbar();
    play_audio_panjang_sekali(audio_ss_ketawa, suara_ketawa);
    co_await wait(2);
    set_active(sensor_1, false);
    // Null without a director; the shake helpers accept that, so the later steps need no check of
    // their own.
    GameObject* close_up = u ? u->Camera_scene_close_up_kaki_kiri : nullptr;
    if (u) cut(u->Camera_scene_kapak_1, close_up);
    shake_camera(close_up, 10, 0.005f);
    red_flash(u);
    co_await wait(2);
    // The shaking climbs until the picture is lost.
    set_shake_amount(close_up, 0.05f);
    co_await wait(2);
    set_shake_amount(close_up, 0.1f);
    co_await wait(1);
    set_shake_amount(close_up, 0.15f);
    co_await wait(1);
    set_shake_amount(close_up, 0.2f);
    co_await wait(1);
    set_shake_amount(close_up, 1);
    co_await wait(2);
    play_audio_panjang_sekali(audio_ss_ketawa, suara_ketawa);
    if (u) u->fade_out_musik = true;
    co_await wait(3);
    if (u) u->munculkan_skenario(7);
}

Sequence sc_gerakan_the_davide_voda::proses_rizud_digerinda_vedez() {
    sc_script_utama* u = sc_Script_Utama;
    hide_pointer();
    if (u) set_active(u->Cube_dialog_ke_vidiru_habis_di_kapak, false);
    kapak_kena_kaki = true;
    show_press_bar(Image_progressbar, 1, bar_colour::red);
    bs_tekan_H = false;
    aksi(anim_cc_davide_voda, 3, 12);
    play_effect(efek_darah_kaki_kiri);
    GameObject* camera = u ? u->Camera_ngeliatin_anak_dan_prayer_hand_1 : nullptr;
    shake_camera(camera, 3.5f, 0.005f);
    // Paused, where the other two strikes stop this source, so the sound can be resumed from the
    // same point.
    if (audio_ss_singkat_2) audio_ss_singkat_2->pause();
    play_audio_panjang_sekali(audio_ss_singkat, suara_kena_kapak);
    co_await wait(0.25);
    // The victim is looked up under kantong_2. If either is missing, only his pose and materials
    // are skipped and the sequence runs on.
    if (auto* victim = kantong_2 ? kantong_2->get_component_in_children<sc_gerakan_cowok_gembel>() : nullptr) {
        aksi(victim->anim_cc_cowok_gembel, 7);
        victim->ganti_material(2);
    }
    co_await wait(0.15);
    normalkan_progressbar();
    play_audio_panjang_sekali(audio_ss_ketawa, suara_ketawa);
    aksi(anim_genangan_darah_kamar_mandi, 1);
    co_await wait(2);
    cam_on(camera);
    shake_camera(camera, 10, 0.005f);
    red_flash(u);
    co_await wait(2);
    // The shaking climbs until the picture is lost.
    set_shake_amount(camera, 0.05f);
    co_await wait(2);
    set_shake_amount(camera, 0.1f);
    co_await wait(1);
    set_shake_amount(camera, 0.15f);
    co_await wait(1);
    set_shake_amount(camera, 0.2f);
    co_await wait(1);
    set_shake_amount(camera, 1);
    co_await wait(2);
    play_audio_panjang_sekali(audio_ss_ketawa, suara_ketawa);
    if (u) u->fade_out_musik = true;
    co_await wait(1);
    // sensor_1 is left as the player set it until the very end, whereas proses_rizud_digerinda_2
    // hides it before its close-up.
    set_active(sensor_1, false);
    if (u) u->munculkan_skenario(8);
}

// ---- scripted actions ----

Sequence sc_gerakan_the_davide_voda::proses_taroh_kantong_1() {
    aksi(anim_cc_davide_voda, 1, 1);
    // The object appears 1.85 seconds into the pose, and the pose then holds for two more. These
    // waits are fixed numbers that do not follow the animation, so a change to the clip needs a
    // change here; the same goes for the three sequences below.
    co_await wait(1.85);
    set_active(kantong_2, true);
    co_await wait(2);
    aksi(anim_cc_davide_voda, 1, 2);
}

Sequence sc_gerakan_the_davide_voda::proses_ambil_kaki() {
    aksi(anim_cc_davide_voda, 1, 3);
    co_await wait(0.25);
    aksi(anim_cc_davide_voda, 1, 4);
    co_await wait(0.35);
    // kantong_2 gives way to kantong_3 and both legs in the same frame, 0.6 seconds in, so there
    // is no moment with neither on show.
    set_active(kantong_2, false);
    for (GameObject* o : {kantong_3, kaki_kiri_rizud, kaki_kanan_rizud}) set_active(o, true);
    play_effect(efek_darah_kaki_kiri);
    play_effect(efek_darah_kaki_kanan);
    co_await wait(3);
    aksi(anim_cc_davide_voda, 1, 5);
    co_await wait(0.5);
    if (sc_Isi_Dialog) {
        // The conversation and its line counter must be set before the director is asked to show
        // it. Without sc_Isi_Dialog the director is still asked and shows whatever was selected
        // earlier.
        sc_Isi_Dialog->id_dialog = 13;
        sc_Isi_Dialog->dialog_ke = 0;
    }
    if (sc_Script_Utama) sc_Script_Utama->munculkan_dialognya();
}

Sequence sc_gerakan_the_davide_voda::proses_ambil_kapak() {
    aksi(anim_cc_davide_voda, 1, 3);
    co_await wait(0.25);
    aksi(anim_cc_davide_voda, 1, 4);
    // The axe appears 3.25 seconds after the start, together with the change to pose 2; the
    // carrying pose 6 follows at 4.75.
    co_await wait(3);
    set_active(kapak_di_tangan, true);
    aksi(anim_cc_davide_voda, 1, 2);
    co_await wait(1.5);
    aksi(anim_cc_davide_voda, 1, 6);
}

Sequence sc_gerakan_the_davide_voda::proses_lepas_kaki() {
    for (GameObject* leg : {kaki_kiri_rizud, kaki_kanan_rizud}) {
        if (!leg) continue;
        // The legs leave their old parent before physics takes them over, so they fall free of its
        // movement. A leg that is not set is skipped, and without the new parent it is released
        // where it hangs.
        if (pemindahan_parent) leg->set_parent(pemindahan_parent);
        if (auto* body = leg->get_component<Rigidbody>()) body->is_kinematic = false;
    }
    // The colliders stay triggers for this quarter second, so the legs can pass through whatever
    // they overlap at release. Made solid at once, they could be pushed away by it.
    co_await wait(0.25);
    for (GameObject* leg : {kaki_kiri_rizud, kaki_kanan_rizud})
        if (auto* collider = leg ? leg->get_component<Collider>() : nullptr) collider->is_trigger = false;
    aksi(anim_cc_davide_voda, 1, 2);
}

// ---- head and materials ----

void sc_gerakan_the_davide_voda::ganti_arah_kepala(int id) { turn_head(*this, id, 2); }

// One index serves all five slots, so the five lists run in parallel: entry n of each belongs to
// the same look, and a new look needs an entry in every list.
void sc_gerakan_the_davide_voda::ganti_material(int variant) {
    set_material_variant(mesh_render_prayer, variant,
                         {{0, material_celana_baju},
                          {1, material_kepala},
                          {2, material_yg_lain},
                          {3, material_wajah},
                          {4, material_sabuk}});
}

// The grinder's body and its disc share one index too, so their two lists must stay in step.
void sc_gerakan_the_davide_voda::ganti_material_gerinda(int variant) {
    set_material_variant(mesh_gerinda, variant, {{0, material_gerinda}});
    set_material_variant(mesh_mata_gerinda, variant, {{0, material_mata_gerinda}});
}

void sc_gerakan_the_davide_voda::ganti_mat_jam(int id) {
    if (!jam_dinding) return;
    // A generic lambda, because the clock may carry either of two renderer types with the same
    // kind of list. The order in which they are tried below matches prepare, so the list changed
    // is the one that had room kept. An id other than 1 writes the list back unchanged.
    auto rewrite = [&](auto* renderer) {
        mats = renderer->materials;
        if (id == 1) put_materials(mats, {{1, mat_jam_stgh_satu}});
        renderer->materials = mats;
    };
    if (auto* body = jam_dinding->get_component<MultiPartRenderer>())
        rewrite(body);
    else if (auto* mesh = jam_dinding->get_component<MeshRenderer>())
        rewrite(mesh);
}

// Sets an axe pose directly, with the same second value, 7, that axe_step uses, and leaves the bar
// and its flags alone.
void sc_gerakan_the_davide_voda::animasi_eksekusi_kapak_ke_1(int id) { aksi(anim_cc_davide_voda, id, 7); }

// Replaces the clip and turns looping off on the source itself. The setting stays after the sound
// ends, so a source that should loop again must have loop set by its next user.
void sc_gerakan_the_davide_voda::play_audio_panjang_sekali(AudioSource* source, AudioClip* clip) {
    if (!source) return;
    source->clip = clip;
    source->loop = false;
    source->play();
}

// The bar's steps, the key handling and the two skip sequences are not registered as operations.
// They are reached through update and the listed methods, which first do the work those steps
// count on, such as closing the panel or hiding the pointer.
VID_REGISTER(sc_gerakan_the_davide_voda) {
    FIELD(anim_cc_davide_voda);
    FIELD(anim_cc_gerinda);
    FIELD(anim_genangan_darah_kamar_mandi);
    FIELD(kantong_1);
    FIELD(kantong_2);
    FIELD(kantong_3);
    FIELD(kaki_kiri_rizud);
    FIELD(kaki_kanan_rizud);
    FIELD(kapak_di_tangan);
    FIELD(kapak_di_tangan_eksekusi);
    FIELD(kaki_putus_di_tangan);
    FIELD(pemindahan_parent);
    FIELD(Image_progressbar);
    FIELD(bg_progressbar);
    FIELD(Panel_eksekusi);
    FIELD(Panel_action_eksekusi_mobile);
    FIELD(gerinda_di_tangan_the_prayer);
    FIELD(sensor_1);
    FIELD(jam_dinding);
    FIELD(mat_jam_stgh_satu);
    FIELD(head_aim);
    FIELD(text_scale_progress_bar);
    FIELD(Text_button_tebas);
    FIELD(Text_button_ketawa);
    FIELD(Text_button_sensor);
    FIELD(Text_button_skip);
    FIELD(mesh_render_prayer);
    FIELD(material_celana_baju);
    FIELD(material_kepala);
    FIELD(material_yg_lain);
    FIELD(material_wajah);
    FIELD(material_sabuk);
    FIELD(mesh_gerinda);
    FIELD(mesh_mata_gerinda);
    FIELD(material_gerinda);
    FIELD(material_mata_gerinda);
    FIELD(efek_darah_kaki_kiri);
    FIELD(efek_darah_kaki_kanan);
    FIELD(efek_darah_tangan_buntung);
    FIELD(audio_ss_singkat);
    FIELD(audio_ss_singkat_2);
    FIELD(audio_ss_ketawa);
    FIELD(suara_kapak);
    FIELD(suara_kena_kapak);
    FIELD(suara_ketawa);
    FIELD(suara_teriak_panjang);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    FIELD(sc_Trigger_Benda);
    FIELD(sc_Gerakan_Player);
    FIELD(sc_Gerakan_Rizud_Buntung);
    FIELD(angka_proses_tekan_H);
    FIELD(id_animasi_tekan_H);
    FIELD(bs_tekan_H);
    FIELD(lepas_tekan_H);
    FIELD(kapak_kena_kaki);
    FIELD(kemunculan_panel_eksekusi);
    FIELD(tekan_tombol_sensor);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    FIELD(sekali);
    FIELD(mats);
    OP(fungsi_tekan_button_tebas);
    OP(fungsi_lepas_button_tebas);
    OP(fungsi_tekan_tombol_munculkan_sensor);
    OP(fungsi_lepas_tombol_munculkan_sensor);
    OP(fungsi_tombol_skip_eksekusi_kapak);
    OP(fungsi_tombol_skip_eksekusi_gerinda);
    OP(siap_mengkapak_kaki);
    OP(siap_menggerinda_tangan);
    OP(normalkan_progressbar);
    OP(ganti_tulisan2x_panel_eksekusi);
    OP(proses_taroh_kantong_1);
    OP(proses_ambil_kaki);
    OP(proses_ambil_kapak);
    OP(proses_lepas_kaki);
    OP(ganti_arah_kepala);
    OP(ganti_material);
    OP(ganti_material_gerinda);
    OP(ganti_mat_jam);
    OP(animasi_eksekusi_kapak_ke_1);
    OP(proses_rizud_digerinda);
    OP(proses_rizud_digerinda_2);
    OP(proses_rizud_digerinda_vedez);
}

}  // namespace vid
