// The director's sequences of the house by day: the opening with its checkpoints, the first
// play button, the talk at the front door and Rizud's visit.
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scenarios.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_gerakan_benda.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/first_person_controller.h"
#include "game/player/sc_camera.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"
#include "game/vehicle/RVK_Drivetrain.h"

namespace vid {

using namespace steps;

namespace {

// Checkpoint 3: the house as the end of conversation 13 leaves it, the axe in Vidiru's hand.
void axe_ready(sc_script_utama& u) {
    house_at_night(u);
    // What conversation 13 leaves in the room: the stained sack by the window and the legs he
    // brought lying on the floor, where the sack and the legs are looked for later.
    if (auto* him = u.sc_Gerakan_The_Davide_Voda) {
        set_active(him->kantong_3, true);
        set_active(him->kaki_kiri_rizud, true);
        set_active(him->kaki_kanan_rizud, true);
        him->proses_lepas_kaki();
    }
    crosshair_clear(u);
    aksi(animator_of(u.Camera_memulai_teror_1), 1);
    aksi(animator_of(u.pintu_kamar), 1);
    if (u.pintu_kamar) u.pintu_kamar->tag = "Untagged";
    if (u.pintu_depan) u.pintu_depan->tag = "Untagged";
    aksi(animator_of(u.pintu_depan), 2);
    boy_to(u, u.arah_panah_vidiru_tidur_di_kasur);
    music(u, 1);
    cam_off(u.Camera_memulai_teror_1);
    cam_on(u.Camera_ngeliatin_anak_dan_prayer_hand_6);
    if (auto* rig = u.setting_Player) set_active(rig->kursi_roda_tanpa_orang_tanpa_rigidbody, false);
    material(u, 2);
    boy(u, 4, 2);
    if (on_handheld()) touch(u, true);
    for (GameObject* camera :
         {u.Camera_ngeliatin_ibu_dan_anak_1, u.Camera_ngeliatin_ibu_dan_anak_2, u.Camera_ngeliatin_ibu_dan_anak_3,
          u.Camera_ngeliatin_anak_dan_prayer_hand_6, u.Camera_ngeliatin_anak_dan_prayer_hand_4})
        cam_off(camera);
    place(u, 8);
    head(u.sc_Gerakan_Player, 0);
    seated(u, 0, 3);
    material(u, 10);
    if (auto* r = u.sc_Raycast) set_active(r->kapak_di_tangan_player, true);
    task(u, 11,
         {"Chop off both of Vidiru's legs", "Potong kedua kaki Vidiru", "Отрубить обе ноги Ravidaа",
          "Cortar as duas pernas de Vidiru"});
}

}  // namespace

// The chapter opens on the checkpoint the menu left: the day (0), Rizud at the door (1),
// midnight (2) or the axe (3). The black screen of a checkpoint lifts after 4 s.
Sequence sc_script_utama::proses_awal_game() {
    const int checkpoint = store().get_int("id_cekpoin");
    if (checkpoint == 1) {
        instant_black(*this, true);
        // Rizud talks through the doorway: the door the wheelchair would have opened stands open.
        if (pintu_depan) pintu_depan->tag = "Untagged";
        aksi(animator_of(pintu_depan), 1);
        ngobrol_sama_rizud();
    }
    if (checkpoint == 2) {
        instant_black(*this, true);
        munculkan_skenario(12);
        hilangkan_run();
    }
    if (checkpoint == 3) axe_ready(*this);
    if (checkpoint == 0) munculkan_skenario(0);
    co_await wait(4);
    if (checkpoint >= 1 && checkpoint <= 3) instant_black(*this, false);
}

// "8 months later": the first press lifts the black screen onto the study desk.
Sequence sc_script_utama::proses_fungsi_tombol_play_habis_8_bulan() {
    if (Text_tengah_malam) Text_tengah_malam->text.clear();
    set_active(Button_play, false);
    instant_black(*this, false);
    hide_pointer();
    co_await wait(1);
    fade_in(*this);
    co_await wait(1.5);
    if (on_desktop())
        if (auto* controller = personController) controller->bisa_gerak(1);
}

// The wheelchair is at the front door: it stops where it is and Rizud is let in.
Sequence sc_script_utama::proses_ngobrol_sama_rizud() {
    set_active(Panel_gerakin_kursi_roda, false);
    if (auto* chair = rVK_Drivetrain) {
        chair->engineTorque = 0;
        chair->brakeTorque = 0;
    }
    co_await wait(2);
    if (auto* d = sc_Isi_Dialog) {
        d->id_dialog = 3;
        d->dialog_ke = 0;
    }
    munculkan_skenario(6);
}

// Conversation 3, line 8: Rizud hands over the shoe box.
Sequence sc_script_utama::proses_rizud_ngasih_kado() {
    co_await wait(3);
    aksi(rizud_body(*this), 1);
    if (auto* r = sc_Gerakan_Rizud) {
        set_active(r->kotak_sepatu_bertutup_di_rizud, false);
        set_active(r->kotak_sepatu_bertutup_di_vidiru, true);
    }
    play_clip_once(audio_ss_suara_efek_singkat, 14);
}

// After conversation 3 Vidiru opens the box: shoes.
Sequence sc_script_utama::proses_buka_kado() {
    co_await wait(1);
    if (auto* r = sc_Gerakan_Rizud) {
        set_active(r->kotak_sepatu_bertutup_di_vidiru, false);
        set_active(r->kotak_ada_sepatu_di_vidiru, true);
    }
    play_clip_once(audio_ss_suara_efek_singkat, 18);
    co_await wait(3);
    conversation(*this, 4);
}

// Conversation 4, line 2: Rizud gets his phone out.
Sequence sc_script_utama::proses_rizud_ngefoto1() {
    if (auto* r = sc_Gerakan_Rizud) set_active(r->iphone_rizud, true);
    co_await wait(0.25);
    aksi(rizud_body(*this), 4);
    co_await wait(0.25);
    head(sc_Gerakan_Rizud, 2);
}

// Conversation 4, line 3: the flash goes off.
Sequence sc_script_utama::proses_rizud_ngefoto2() {
    co_await wait(1);
    if (auto* r = sc_Gerakan_Rizud) aksi(r->anim_cc_flash, 1);
    play_clip_once(audio_ss_suara_efek_singkat, 15);
    co_await wait(2);
    aksi(rizud_body(*this), 1);
    co_await wait(1);
    if (auto* r = sc_Gerakan_Rizud) set_active(r->iphone_rizud, false);
    co_await wait(0.5);
    head(sc_Gerakan_Rizud, 1);
}

// After conversation 4 Rizud dances in the doorway.
Sequence sc_script_utama::proses_rizud_mulai_joget() {
    co_await wait(0.75);
    head(sc_Gerakan_Rizud, 0);
    if (auto* r = sc_Gerakan_Rizud) set_active(r->kotak_ada_sepatu_di_vidiru, false);
    co_await wait(0.25);
    aksi(rizud_body(*this), 3);
    co_await wait(0.5);
    conversation(*this, 5);
}

Sequence sc_script_utama::proses_rizud_berhenti_joget() {
    co_await wait(1);
    aksi(rizud_body(*this), 1);
    conversation(*this, 6);
}

// After conversation 6 Rizud throws a stone at Vidiru.
Sequence sc_script_utama::proses_rizud_lempar_batu() {
    if (auto* r = sc_Gerakan_Rizud) set_active(r->kotak_sepatu_bertutup_di_rizud, false);
    co_await wait(3);
    cam_on(camera_cutscene);
    if (Camera* view = camera_cutscene ? camera_cutscene->get_component<Camera>() : nullptr) view->depth = 3;
    aksi(rizud_body(*this), 5);
    co_await wait(3);
    if (GameObject* stone = batu_di_tangan_rizud) {
        set_active(stone, true);
        stone->set_parent(cube_pendeteksi2x);
        if (auto* flight = stone->get_component<sc_gerakan_benda>()) flight->gerak = true;
    }
    co_await wait(0.25);
    aksi(rizud_body(*this), 1);
    co_await wait(0.75);
    conversation(*this, 7);
}

// Conversation 7, line 1: Rizud runs off. The full edition goes on to the phone in the bedroom
// (scenario 7, unless his arrival asked for it first); the demo skips to the evening (9).
Sequence sc_script_utama::proses_rizud_lari() {
    hilangkan_run();
    co_await wait(0.75);
    aksi(rizud_body(*this), 1);
    co_await wait(0.25);
    head(sc_Gerakan_Rizud, 0);
    aksi(rizud_body(*this), 2);
    if (auto* r = sc_Gerakan_Rizud) r->gerak = true;
    co_await wait(3.5);
    if (auto* r = sc_Raycast)
        if (auto* view = r->sc_Camera) view->stop_lihat();
    music_fade_out(*this, 0.00125f);
    co_await wait(1);
    hilangkan_dialognya();
    co_await wait(0.5);
    if (!menuju7) {
        if (store().get_string("demo") == "no") munculkan_skenario(7);
        if (store().get_string("demo") == "ya") {
            if (auto* mother = sc_Gerakan_Ibu) mother->ibu_depan_kamar();
            co_await wait(1.5);
            steps::clip(*this, 20);
            munculkan_skenario(9);
            hide_pointer();
        }
    }
    hilangkan_run();
}

}  // namespace vid
