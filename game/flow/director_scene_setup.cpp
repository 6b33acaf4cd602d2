// What the director prepares when it starts, by the name of the scene.
#include "engine/core/engine.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/first_person_controller.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"

namespace vid {

namespace {

// Entries may be null, as `execution_panel` returns null without a raycast component; they are
// passed on to `set_active` unchecked.
void hide(std::initializer_list<GameObject*> objects) {
    for (GameObject* o : objects) set_active(o, false);
}

GameObject* execution_panel(sc_raycast* r) { return r ? r->Panel_eksekusi : nullptr; }

}  // namespace

// The shared tail of three chapters' openings: scenario 0 runs up to its first wait before the
// player is placed at location 0.
void sc_script_utama::opening(GameObject* hidden) {
    // `hidden` is the one object that differs between the callers. It goes off before scenario 0
    // starts, so the scenario may show it again; the play button goes off last, after whatever the
    // scenario did up to its first wait.
    set_active(hidden, false);
    set_active(Panel_merah_camera, false);
    if (auto* t = Text_tengah_malam) t->text.clear();
    set_active(Panel_hitam_instan, false);
    munculkan_skenario(0);
    steps::place(*this, 0);
    set_active(Button_play, false);
}

// At most one branch runs, chosen by the full scene name; an unlisted name prepares nothing. The
// branch itself starts the story, with scenario 0 or from the saved checkpoint, except in
// `rumah_rizud`, which waits for the play button.
void sc_script_utama::prepare_scene(const std::string& name) {
    const auto mother_and_child_cameras_off = [&] {
        hide({Camera_ngeliatin_ibu_dan_anak_1, Camera_ngeliatin_ibu_dan_anak_2, Camera_ngeliatin_ibu_dan_anak_3});
    };

    if (name == scene_names::dibully_di_awal) {
        hide_pointer();
        mother_and_child_cameras_off();
        hide({anak, execution_panel(sc_Raycast)});
        opening(cube_pendeteksi2x);
    } else if (name == scene_names::ditabrak) {
        hide_pointer();
        steps::touch(*this, false);
        mother_and_child_cameras_off();
        hide({rizud, execution_panel(sc_Raycast)});
        opening(Panel_balanced_ball);
        // Hidden after `opening`, so these two end up off even if the first stretch of scenario 0
        // turned them on.
        hide({batu_di_tangan_rizud, cube_pendeteksi2x});
    } else if (name == scene_names::game_rumah_vidiru) {
        set_active(rizud, true);
        hide({genangan_darah_bawah, efek_darah_genangan_bawah_1, efek_darah_genangan_bawah_2, iphone7_di_kamar,
              kotak_ada_sepatu_di_kamar, bagian_balance_ball, Panel_balanced_ball, Panel_pilihan_2, Button_play});
        hilangkan_semua_camera();
        hide({Cube_dialog_ke_vidiru_habis_di_kapak});
        if (auto* body = sc_Gerakan_Player) hide({body->kaki_kanan_dah_putus, body->kaki_kiri_dah_putus});
        hide({celana_dilepas, Panel_merah_camera});
        // For checkpoints 1 to 3 `proses_awal_game` lifts this black screen after 4 s; for
        // checkpoint 0 it leaves that to the play button's sequence.
        steps::instant_black(*this, true);
        hide({kaki_putus_di_tangan, ayah});
        if (auto* s = audio_ss_kursi_roda) s->set_enabled(false);
        if (auto* door = pintu_depan) door->tag = "Untagged";
        if (on_desktop() && personController) personController->bisa_gerak(0);
        steps::touch(*this, false);
        if (auto* d = sc_Isi_Dialog) set_active(d->kucing, false);
        // Comes last because it changes what was just set: with checkpoint 3 on a handheld, for
        // example, `axe_ready` turns touch on, and the `touch` call above would switch it off
        // again if it ran later.
        proses_awal_game();
    } else if (name == scene_names::game_rumah_vidiru_ke_2) {
        hide({iphone7_di_kamar, kotak_ada_sepatu_di_kamar, bagian_balance_ball, Panel_balanced_ball, Panel_pilihan_2,
              Button_play});
        mother_and_child_cameras_off();
        hide({Panel_merah_camera, Panel_hitam_instan, sc_Raycast ? sc_Raycast->Panel_sosial_media : nullptr});
        for (GameObject* o : {pintu_depan, arah_panah_anak_di_atas_kasur})
            if (auto* g = o) g->tag = "Untagged";
        hide({arah_panah_vidiru_duduk_di_kasur, arah_panah_vidiru_berdiri_lunglai});
        // The box and the play button are both in the hide list at the top of this branch; the
        // later calls win, so both are on when `proses_awal_game` starts.
        set_active(kotak_ada_sepatu_di_kamar, true);
        hide({execution_panel(sc_Raycast)});
        if (auto* t = Text_tengah_malam) t->text = ui_text(1);
        set_active(Button_play, true);
        // Placed before the story starts, the reverse of `opening`: a placement made by the story
        // wins here, as with checkpoint 3, where `axe_ready` moves on to location 8.
        steps::place(*this, 13);
        show_pointer();
        proses_awal_game();
        // The operation is named by a string, so a rename has to change this text too; the
        // compiler would not notice.
        invoke("invoke_delay_munculkan_cursor", 1);
    } else if (name == scene_names::rumah_rizud) {
        set_active(Camera_ngeliatin_ibu_dan_anak_1, true);
        hide({Camera_ngeliatin_ibu_dan_anak_2, Camera_ngeliatin_ibu_dan_anak_3, Camera_ngeliatin_anak_dan_prayer_hand_1,
              Camera_ngeliatin_anak_dan_prayer_hand_2, Camera_ngeliatin_anak_dan_prayer_hand_3,
              Camera_ngeliatin_anak_dan_prayer_hand_4, Camera_ngeliatin_anak_dan_prayer_hand_5,
              Camera_ngeliatin_anak_dan_prayer_hand_6, Camera_scene_kapak_1, Camera_scene_kapak_2,
              Camera_scene_close_up_kaki_kanan, Camera_scene_close_up_kaki_kiri});
        hide({execution_panel(sc_Raycast), Panel_balanced_ball, batu_di_tangan_rizud, Panel_merah_camera});
        if (auto* t = Text_tengah_malam) t->text = ui_text(2);
        id_tekan_tombol_play = 1;
        show_pointer();
        invoke("invoke_delay_munculkan_cursor", 1);
    } else if (name == scene_names::ketemu_gembel) {
        hide_pointer();
        mother_and_child_cameras_off();
        hide(
            {camera_cutscene, Camera_memulai_teror_1, Camera_memulai_teror_2, Camera_ngeliatin_anak_dan_prayer_hand_1});
        hide({arah_panah_vidiru_berdiri_lunglai, execution_panel(sc_Raycast), Panel_balanced_ball, rizud,
              batu_di_tangan_rizud, cube_pendeteksi2x, kotak_ada_sepatu_di_kamar, arah_panah_anak_di_atas_kasur,
              pintu_kamar, Cube_dialog_ke_vidiru_habis_di_kapak, arah_panah_vidiru_tidur_di_kasur});
        opening(celana_dilepas);
        invoke("invoke_delay_hilangkan_cursor", 1);
    } else if (name == scene_names::panti) {
        // This chapter does without `opening`, so the caption, the panels and the player's place
        // are left to the scene and to scenario 0.
        hide({Button_play, rizud, batu_di_tangan_rizud});
        munculkan_skenario(0);
    }
}

}  // namespace vid
