// The scenarios of Vidiru's house: the first chapter at home, ids 0 to 27 and 1001.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/actors/sc_ganti_material.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_televisi.h"
#include "game/dialog/caption.h"
#include "game/flow/progress.h"
#include "game/flow/sc_setting_utama_adegan.h"
#include "game/flow/scenarios.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"
#include "game/interaction/sc_trigger_benda.h"
#include "game/minigames/sc_balance_code.h"
#include "game/player/first_person_controller.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"

namespace vid {

using namespace steps;

namespace {

void start_balance(sc_script_utama& u) {
    if (auto* beam = u.sc_Balance_Code) beam->start_balance();
}

void show_and_play(GameObject* effect) {
    set_active(effect, true);
    if (auto* particles = effect ? effect->get_component<ParticleSystem>() : nullptr) particles->play();
}

void show_cat(sc_script_utama& u, bool on) {
    if (auto* d = u.sc_Isi_Dialog) set_active(d->kucing, on);
}

void set_depth(GameObject* camera, float depth) {
    if (Camera* view = camera ? camera->get_component<Camera>() : nullptr) view->depth = depth;
}

// 0: eight months later, at the study desk; the play button starts the day (checkpoint 0).
Sequence eight_months_later(sc_script_utama& u) {
    u.id_play_1 = 1;
    co_await fade_out(u, 0.5);
    caption(u, 3,
            {"8 months later\nDecember 24th", "8 bulan kemudian\n24 Desember", "8 месяцев спустя\n24 декабря",
             "8 meses depois\n24 de dezembro"});
    black(u);
    place(u, 0);
    wheelchair_stop(u);
    co_await wait(1.5);
    show_pointer();
    set_active(u.Button_play, true);
    if (u.id_perangkat == 0) touch_panel(u);
}

// 1: homework done (end of conversation 0); into the wheelchair and off to lunch.
Sequence into_the_wheelchair(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    if (auto* rig = u.setting_Player) set_active(rig->kursi_roda_tanpa_orang_tanpa_rigidbody, false);
    place(u, 1);
    if (auto* r = u.sc_Raycast) {
        set_active(r->pensil_di_meja, true);
        set_active(r->pensil_di_tangan, false);
    }
    cam_on(u.Camera_cuma_lihat_kursi_roda);
    if (auto* body = u.sc_Gerakan_Player) body->lg_di_kursi_roda = true;
    set_active(u.rizud, false);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(1.5);
    wheelchair_go(u);
}

// 2: the wheelchair reaches the dining table; his mother is waiting with lunch.
Sequence at_the_dining_table(sc_script_utama& u) {
    wheelchair_stop(u);
    if (auto* sound = u.audio_ss_kursi_roda) sound->set_enabled(false);
    co_await fade_out(u, 0.75);
    black(u);
    place(u, 2);
    if (auto* mother = u.sc_Gerakan_Ibu) aksi(mother->anim_cc_ibu, 1);
    co_await wait(1.5);
    fade_in(u);
    conversation(u, 1);
    if (u.id_perangkat == 0) touch_panel(u);
}

// 3: the plate is empty; back into the wheelchair to take it to the sink.
Sequence to_the_sink(sc_script_utama& u) {
    wheelchair_stop(u);
    co_await wait(0.5);
    co_await fade_out(u, 0.75);
    black(u);
    place(u, 3);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(1.5);
    wheelchair_go(u);
}

// 4: the wheelchair reaches the sink; Mom's cat is about.
Sequence at_the_sink(sc_script_utama& u) {
    if (auto* sound = u.audio_ss_kursi_roda) sound->set_enabled(false);
    wheelchair_stop(u);
    co_await fade_out(u, 0.75);
    black(u);
    place(u, 4);
    show_cat(u, true);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(1.5);
    wheelchair_go(u);
    if (u.id_perangkat == 0) touch_panel(u);
}

// 5: the plate is in the sink. Back in the wheelchair; less than a minute later the bell rings.
Sequence the_door_bell(sc_script_utama& u) {
    wheelchair_stop(u);
    co_await wait(0.5);
    co_await fade_out(u, 0.75);
    black(u);
    place(u, 5);
    show_cat(u, false);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(1.5);
    wheelchair_go(u);
    co_await wait(5);
    if (auto* mother = u.sc_Gerakan_Ibu) mother->nengok = false;
    co_await wait(45);
    if (u.pintu_depan) u.pintu_depan->tag = "pintu";
    set_active(u.rizud, true);
    u.pintu_bel_bunyi = true;
    u.buka_pintu = false;
}

// 6: the front door is open and Rizud stands outside it (conversation 3 is set).
Sequence rizud_at_the_door(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    co_await wait(1.5);
    fade_in(u);
    cam_on(u.camera_cutscene);
    set_depth(u.camera_cutscene, 3);
    if (auto* d = u.sc_Isi_Dialog) d->id_dialog = 3;
    movement(u, false, false, 0);
    u.munculkan_dialognya();
}

// 7: Rizud is gone. In the bedroom, the shoe box and the phone on the desk.
Sequence back_in_the_bedroom(sc_script_utama& u) {
    u.menuju7 = true;
    co_await fade_out(u, 0.75);
    if (auto* rig = u.setting_Player) set_active(rig->the_davide_voda, false);
    if (auto* mother = u.sc_Gerakan_Ibu) mother->tutup_pintu_kamar();
    set_active(u.iphone7_di_kamar, true);
    set_active(u.kotak_ada_sepatu_di_kamar, true);
    material(u, 1);
    black(u);
    set_depth(u.camera_cutscene, -1);
    cam_off(u.camera_cutscene);
    place(u, 7);
    movement(u, false, true, 1);
    co_await wait(3);
    fade_in(u);
}

// 8: the phone in his hand shows Rizud's post.
Sequence the_post(sc_script_utama& u) {
    co_await wait(3);
    if (auto* r = u.sc_Raycast) r->ganti_material_iphone();
    co_await wait(3);
    co_await fade_out(u, 0.75);
    black(u);
    if (auto* r = u.sc_Raycast) set_active(r->Panel_sosial_media, true);
    set_caption(u.Text_isi_konten_si_rizud, u.sc_Isi_Dialog_Terjemahan_Lain, 4,
                {"Merry Christmas to the wheelchair king! I gave him shoes, LOL, what is he going to do with "
                 "them? #gift #christmas #kingofwheels",
                 "Selamat Natal buat raja kursi roda! Aku kasih dia sepatu, wkwk, mau dipakai buat apa coba? "
                 "#kado #natal #rajakursiroda",
                 "С Рождеством королю инвалидной коляски! Я подарил ему кроссовки, ха-ха, зачем они ему? "
                 "#подарок #рождество #корольколяски",
                 "Feliz Natal para o rei da cadeira de rodas! Dei sapatos para ele, kkkk, para que ele vai usar? "
                 "#presente #natal #reidacadeira"});
    co_await wait(3);
    fade_in(u);
    co_await wait(3);
    show_pointer();
}

// 9: the phone is put away (after conversation 81 or 82; in the demo, straight after Rizud ran).
// Mom is on her way to the bedroom.
Sequence several_hours_later(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    if (auto* rig = u.setting_Player) set_active(rig->the_davide_voda, false);
    black(u);
    if (auto* r = u.sc_Raycast) set_active(r->Panel_sosial_media, false);
    store().set_int("lg_butuh_cursor", 0);
    if (store().get_string("demo") == "ya") {
        if (const std::string_view* words = own_caption(OwnWords{"Several hours later", "Beberapa jam kemudian",
                                                                 "несколько часов спустя", "várias horas depois"}))
            if (u.Text_tengah_malam) u.Text_tengah_malam->text.assign(*words);
        if (auto* mother = u.sc_Gerakan_Ibu) mother->tutup_pintu_kamar();
        set_active(u.kotak_ada_sepatu_di_kamar, true);
        material(u, 1);
        set_depth(u.camera_cutscene, -1);
        cam_off(u.camera_cutscene);
        place(u, 7);
        movement(u, false, true, 1);
        co_await wait(3);
        if (u.Text_tengah_malam) u.Text_tengah_malam->text.clear();
    }
    set_active(u.iphone7_di_tangan, false);
    if (auto* d = u.sc_Isi_Dialog) d->id_dialog = 9;
    co_await wait(1.5);
    fade_in(u);
    co_await wait(0.25);
    touch_panel(u);
    if (auto* mother = u.sc_Gerakan_Ibu) mother->proses_ibu_masuk_kamar();
}

// ---- Christmas night ----

GameObject* the_sack(sc_script_utama& u) { return antagonist_of(u) ? antagonist_of(u)->kantong_3 : nullptr; }

void sack_material(sc_script_utama& u, int id) {
    if (GameObject* sack = the_sack(u))
        if (auto* m = sack->get_component<sc_ganti_material>()) m->ganti_mat_kantong_3(id);
}

void bedroom_door_left_open(sc_script_utama& u) {
    aksi(animator_of(u.pintu_kamar), 1);
    if (u.pintu_kamar) u.pintu_kamar->tag = "Untagged";
}

// The pools under the cut legs stop spreading and lie flat where they are.
void pools_stay(sc_script_utama& u) {
    for (GameObject* pool : {u.genangan_darah_kaki_kanan, u.genangan_darah_kaki_kiri}) {
        if (!pool) continue;
        if (auto* animator = pool->get_component<Animator>()) pool->scene().destroy(*animator);
        pool->transform.local_scale = {0.1f, 0.1f, 0.135f};
    }
}

void both_legs_bleed(sc_script_utama& u) {
    if (auto* body = u.sc_Gerakan_Player) {
        show_and_play(body->efek_darah_kaki_kanan);
        show_and_play(body->efek_darah_kaki_kiri);
    }
}

void both_cut_legs_shown(sc_script_utama& u) {
    if (auto* body = u.sc_Gerakan_Player) {
        set_active(body->kaki_kanan_dah_putus, true);
        set_active(body->kaki_kiri_dah_putus, true);
    }
}

void hits_counted_afresh(sc_script_utama& u) {
    if (auto* axe = u.sc_Trigger_Benda) axe->id_kena_kapak = 0;
}

}  // namespace

void house_at_night(sc_script_utama& u) {
    Scene& house = u.scene();
    set_active(house.find("light_day_interior"), false);
    set_active(house.find("lampu_malam"), true);
    if (auto* sets = u.sc_Setting_Utama_Adegan) set_active(&sets->game_object(), true);
    set_active(u.anak, true);
}

namespace {

// The axe cameras hand the view back once the player stands again (they draw over every
// camera but the execution's own).
void axe_cameras_off(sc_script_utama& u) {
    cam_off(u.Camera_scene_kapak_1);
    cam_off(u.Camera_scene_kapak_2);
}

constexpr OwnWords axe_into_the_sack{"Put the axe back into the sack", "Taruh kembali kapak ke karung",
                                     "Положите топор обратно в мешок", "Coloque o machado de volta no saco"};

// 10: his mother sits with him on the bed (conversation 9, line 12).
Sequence mother_sits_on_the_bed(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    house_at_night(u);
    boy_to(u, u.arah_panah_anak_di_atas_kasur);
    seated(u, 1, 2);
    material(u, 1);
    u.ganti_kamera_di_kamar(1);
    if (auto* mother = u.sc_Gerakan_Ibu) mother->ibu_duduk();
    co_await wait(1);
    fade_in(u);
}

// 11: goodnight (end of conversation 9).
Sequence lights_out(sc_script_utama& u) {
    co_await wait(4);
    co_await fade_out(u, 0.5);
    black(u);
    co_await wait(0.5);
    conversation(u, 10);
}

// 12: half past midnight; the second play button waits (end of conversation 10, checkpoint 2).
Sequence half_past_midnight(sc_script_utama& u) {
    u.id_play_1 = 2;
    crosshair_clear(u);
    co_await wait(1.5);
    black(u);
    house_at_night(u);
    co_await wait(1);
    caption(u, 5,
            {"December 25th\n12:30 AM", "25 Desember\n00:30 WIB", "25 декабря\n12:30 AM", "25 de dezembro\n12:30 AM"});
    seated(u, 2, 2);
    if (on_desktop() && u.personController) u.personController->bisa_gerak(0);
    co_await wait(1.5);
    if (auto* rig = u.setting_Player) rig->munculkan_kursi_roda_vidiru_di_kamar();
    if (auto* mother = u.sc_Gerakan_Ibu) mother->ganti_material(1);
    if (auto* tv = u.scene().find_component<sc_televisi>()) {
        tv->nyala = true;
        if (tv->audio_ss_tv) tv->audio_ss_tv->play();
    }
    show_pointer();
    set_active(u.Button_play, true);
    if (auto* him = antagonist_of(u)) set_active(him->kantong_1, true);
    set_active(u.ayah, true);
    aksi(animator_of(u.ayah), 6);  // he sits up late on the sofa, beside her
}

// 13: the house falls quiet; Vidiru asleep, the prayer (end of conversation 11).
Sequence the_prayer(sc_script_utama& u) {
    crosshair_clear(u);
    aksi(animator_of(u.Camera_memulai_teror_1), 1);
    bedroom_door_left_open(u);
    if (u.pintu_depan) u.pintu_depan->tag = "Untagged";
    aksi(animator_of(u.pintu_depan), 2);
    boy_to(u, u.arah_panah_vidiru_tidur_di_kasur);
    boy(u, 2, 2);
    co_await wait(1);
    material(u, 3);
    co_await wait(7.5);
    music(u, 5);
    co_await wait(6.5);
    cut(u.Camera_memulai_teror_1, u.Camera_ngeliatin_anak_dan_prayer_hand_6);
    if (auto* rig = u.setting_Player) set_active(rig->kursi_roda_tanpa_orang_tanpa_rigidbody, false);
    co_await wait(2);
    boy(u, 3, 2);
    material(u, 2);
    co_await wait(3);
    conversation(u, 12);
    co_await wait(3);
    boy(u, 4, 2);
    co_await wait(1);
    cut(u.Camera_ngeliatin_anak_dan_prayer_hand_2, u.Camera_ngeliatin_anak_dan_prayer_hand_1);
}

// 14: he goes for the legs (end of conversation 12).
Sequence he_fetches_the_legs(sc_script_utama& u) {
    co_await wait(1);
    if (auto* him = antagonist_of(u)) him->proses_ambil_kaki();
}

// 15: Vidiru lies still; his trousers come off (conversation 13, line 9).
Sequence trousers_off(sc_script_utama& u) {
    boy(u, 5, 2);
    co_await wait(1.5);
    material(u, 4);
    co_await wait(0.25);
    set_active(u.celana_dilepas, true);
}

// 16: the sack at the bed, Vidiru laid out, the axe in the player's hands.
void sack_at_the_bed(sc_script_utama& u) {
    sack_material(u, 0);
    if (GameObject* sack = the_sack(u)) {
        set_active(sack, true);
        if (u.cube_pendeteksi2x) sack->set_parent(u.cube_pendeteksi2x, true);
    }
    boy_to(u, u.arah_panah_vidiru_tidur_di_kasur);
    place(u, 8);
}

// 17: the first leg is off (the seventh hit on it); the other leg is next.
Sequence first_leg_off(sc_script_utama& u) {
    auto* him = antagonist_of(u);
    if (him) him->bs_tekan_H = false;
    if (auto* body = u.sc_Gerakan_Player) show_and_play(body->efek_darah_kaki_kanan);
    co_await fade_out(u, 0.5);
    if (him) him->normalkan_progressbar();
    co_await wait(0.75);
    black(u);
    place(u, 10);
    axe_cameras_off(u);
    if (auto* body = u.sc_Gerakan_Player) {
        set_active(body->kaki_kanan_dah_putus, true);
        body->ganti_material_luka_kanan(8);
    }
    co_await wait(1.5);
    fade_in(u);
    movement(u, true, true, 2);
    hits_counted_afresh(u);
    touch(u, true);
}

// 18: both legs are off (or the axe was skipped): the axe goes back into the sack.
Sequence both_legs_off(sc_script_utama& u) {
    auto* him = antagonist_of(u);
    if (him) him->bs_tekan_H = false;
    both_legs_bleed(u);
    aksi(u.anim_cc_panel_hitam, 2);
    music_fade_out(u, 0.005f);
    if (auto* r = u.sc_Raycast) set_active(r->kapak_di_tangan_player, true);
    co_await wait(0.5);
    if (him) him->normalkan_progressbar();
    co_await wait(0.75);
    black(u);
    place(u, 11);
    axe_cameras_off(u);
    instant_black(u, false);
    both_cut_legs_shown(u);
    seated(u, 1, 3);
    // Nothing is left of the legs to hit: their boxes go (the choice of the left leg already took
    // the right one's; the demo's skip took neither).
    if (auto* rig = u.setting_Player)
        for (GameObject* leg : {rig->mixamorig_RightLeg_vidiru, rig->mixamorig_LeftLeg_vidiru})
            if (auto* box = leg ? leg->get_component<BoxCollider>() : nullptr) box->set_enabled(false);
    if (GameObject* sack = the_sack(u)) sack->tag = "benda";
    co_await wait(0.5);
    task(u, 6, axe_into_the_sack);
    if (auto* body = u.sc_Gerakan_Player) body->ganti_material_luka_kiri(8);
    co_await wait(1.5);
    fade_in(u);
    movement(u, true, true, 2);
    hits_counted_afresh(u);
    if (!u.musik_ganti) {
        u.musik_ganti = true;
        if (auto* m = u.audioSource_musik) {
            m->clip = u.clip(1);
            m->loop = true;
            m->volume = 0.75f;
            m->play();
        }
    }
    touch(u, true);
}

// 19: the second new leg is in place (the green left leg).
Sequence both_new_legs_placed(sc_script_utama& u) {
    co_await wait(0.5);
    conversation(u, 14);
}

// 20: the stitching table (end of conversation 14).
Sequence to_the_stitching(sc_script_utama& u) {
    touch(u, false);
    co_await fade_out(u, 0.5);
    black(u);
    if (auto* sets = u.sc_Setting_Utama_Adegan) {
        sets->id_pembuka = 1;
        sets->pemunculan_adegan();
    }
    material(u, 9);
    if (auto* body = u.sc_Gerakan_Player) {
        set_active(body->efek_darah_kaki_kanan, false);
        set_active(body->efek_darah_kaki_kiri, false);
    }
    set_active(u.genangan_darah_kaki_kanan, true);
    set_active(u.genangan_darah_kaki_kiri, true);
    if (auto* rig = u.setting_Player) {
        if (rig->mixamorig_RightLeg_vidiru) rig->mixamorig_RightLeg_vidiru->name = "mixamorig:RightLeg";
        if (rig->mixamorig_LeftLeg_vidiru) rig->mixamorig_LeftLeg_vidiru->name = "mixamorig:LeftLeg";
    }
    pools_stay(u);
    if (auto* r = u.sc_Raycast) {
        set_active(r->kaki_kanan_hijau, false);
        set_active(r->kaki_kiri_hijau, false);
    }
    bedroom_door_left_open(u);
    co_await wait(0.5);
    fade_in(u);
    co_await wait(0.5);
}

// 21: the left leg is stitched; back in the bedroom, Vidiru sits up.
void both_legs_stitched(sc_script_utama& u) {
    u.muncul_atau_tidak_task(0, 0, "");  // the sewing hint goes with the sewing table
    touch(u, true);
    u.hilangkan_run();
    cam_off(u.Camera_scene_kapak_1);
    cam_off(u.Camera_scene_kapak_2);
    seated(u, 1, 3);
    fade_in(u);
    set_active(u.Cube_dialog_ke_vidiru_habis_di_kapak, true);
    place(u, 11);
    if (auto* r = u.sc_Raycast) set_active(r->kapak_di_tangan_player, false);
    bedroom_door_left_open(u);
}

// 26: nothing asks for it; it only darkens the screen.
void only_black(sc_script_utama& u) {
    touch(u, false);
    black(u);
}

// 27: the end of the night (end of conversation 19 or 20).
Sequence night_ends(sc_script_utama& u) {
    music_fade_out(u, 0.0035f);
    touch(u, false);
    co_await fade_out(u, 0.5);
    black(u);
    co_await wait(2.5);
    scenes().load(store().get_string("demo") == "ya" ? scene_names::game_over_demo
                                                     : scene_names::game_rumah_vidiru_ke_2);
}

// 1001: nothing asks for it; the state after both legs, with the sack ready.
Sequence after_the_axe_shortcut(sc_script_utama& u) {
    touch(u, false);
    sack_material(u, 0);
    if (auto* rig = u.setting_Player) {
        if (rig->mixamorig_RightLeg_vidiru) rig->mixamorig_RightLeg_vidiru->tag = "Untagged";
        if (rig->mixamorig_LeftLeg_vidiru) rig->mixamorig_LeftLeg_vidiru->tag = "Untagged";
    }
    cam_off(u.Camera_ngeliatin_ibu_dan_anak_2);
    co_await fade_out(u, 0.75);
    black(u);
    auto* him = antagonist_of(u);
    if (him) him->bs_tekan_H = false;
    if (auto* body = u.sc_Gerakan_Player) body->ganti_material_luka_kiri(5);
    both_legs_bleed(u);
    if (him) him->normalkan_progressbar();
    place(u, 11);
    both_cut_legs_shown(u);
    seated(u, 1, 3);
    if (GameObject* sack = the_sack(u)) sack->tag = "benda";
    task(u, 7, axe_into_the_sack);
    material(u, 7);
    pools_stay(u);
    co_await wait(1.5);
    fade_in(u);
}

// 22: Vidiru sits up on the bed and the balance walk is offered (after conversation 15, 16 or 17).
Sequence balance_walk_offered(sc_script_utama& u) {
    touch(u, false);
    instant_black(u, false);
    co_await fade_out(u, 0.75);
    if (auto* r = u.sc_Raycast) r->hilangkan_crosshair();
    cam_off(u.Camera_ngeliatin_ibu_dan_anak_2);
    place(u, 12);
    black(u);
    material(u, 9);
    boy_to(u, u.arah_panah_vidiru_duduk_di_kasur);
    seated(u, 4, 3);
    set_active(u.genangan_darah_bawah, true);
    if (u.id_darah_ngocor == 0) {
        show_and_play(u.efek_darah_genangan_bawah_1);
        show_and_play(u.efek_darah_genangan_bawah_2);
    }
    co_await wait(1.75);
    set_active(u.Panel_balanced_ball, true);
    if (auto* beam = u.sc_Balance_Code) set_active(beam->button_play_balance, true);
    set_active(u.bagian_balance_ball, true);
    start_balance(u);
    fade_in(u);
    cam_on(u.Camera_ngeliatin_balance_ball);
    u.ada_bola_balance = true;
    u.bisa_tekan_P = true;
}

// 23: the balance walk starts (its play button or P).
Sequence balance_walk_runs(sc_script_utama& u) {
    touch(u, false);
    material(u, 9);
    boy(u, 0, 4);
    boy_to(u, u.arah_panah_vidiru_berdiri_lunglai);
    u.munculkan_bagian_bola_balance();
    u.munculkan_bagian_balanced_ball(true);
    start_balance(u);
    co_await wait(0.25);
    if (auto* beam = u.sc_Balance_Code) {
        beam->mulai = true;
        if (auto* ball = beam->bolanya ? beam->bolanya->get_component<Rigidbody>() : nullptr)
            ball->is_kinematic = false;
    }
}

// 24: Vidiru is helped up after a fall (conversation 16, line 1).
Sequence helped_up(sc_script_utama& u) {
    touch(u, false);
    u.bisa_tekan_space = false;
    co_await fade_out(u, 0.75);
    black(u);
    co_await wait(1.5);
    set_active(u.Panel_dialog, false);
    fade_in(u);
    material(u, 9);
    boy(u, 4, 4);
    clip(u, 8);
    boy_to(u, u.arah_panah_vidiru_berdiri_lunglai);
    co_await wait(3);
    set_active(u.Panel_dialog, true);
    u.bisa_tekan_space = true;
}

// 25: the balance walk is won (stage 2, or stage 1 in the demo edition).
Sequence balance_walk_won(sc_script_utama& u) {
    touch(u, false);
    co_await fade_out(u, 0.75);
    cam_off(u.Camera_scene_balance_ball_depan);
    cam_off(u.Camera_scene_balance_ball_samping);
    cam_on(u.Camera_scene_habis_jalan);
    place(u, 13);
    black(u);
    material(u, 9);
    boy_to(u, u.arah_panah_vidiru_duduk_di_kasur);
    seated(u, 4, 3);
    co_await wait(1.75);
    fade_in(u);
    conversation(u, 18);
}

}  // namespace

void run_house_scenario(sc_script_utama& u, int id) {
    switch (id) {
    case 0: eight_months_later(u); return;
    case 1: into_the_wheelchair(u); return;
    case 2: at_the_dining_table(u); return;
    case 3: to_the_sink(u); return;
    case 4: at_the_sink(u); return;
    case 5: the_door_bell(u); return;
    case 6: rizud_at_the_door(u); return;
    case 7: back_in_the_bedroom(u); return;
    case 8: the_post(u); return;
    case 9: several_hours_later(u); return;
    case 10: mother_sits_on_the_bed(u); return;
    case 11: lights_out(u); return;
    case 12: half_past_midnight(u); return;
    case 13: the_prayer(u); return;
    case 14: he_fetches_the_legs(u); return;
    case 15: trousers_off(u); return;
    case 16: sack_at_the_bed(u); return;
    case 17: first_leg_off(u); return;
    case 18: both_legs_off(u); return;
    case 19: both_new_legs_placed(u); return;
    case 20: to_the_stitching(u); return;
    case 21: both_legs_stitched(u); return;
    case 22: balance_walk_offered(u); return;
    case 23: balance_walk_runs(u); return;
    case 24: helped_up(u); return;
    case 25: balance_walk_won(u); return;
    case 26: only_black(u); return;
    case 27: night_ends(u); return;
    case 1001: after_the_axe_shortcut(u); return;
    default: return;  // the house has no such scenario
    }
}

}  // namespace vid
