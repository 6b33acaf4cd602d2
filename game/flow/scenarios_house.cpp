// The scenarios of Vidiru's house: the first chapter at home, ids 0 to 27 and 1001.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/dialog/caption.h"
#include "game/flow/pending.h"
#include "game/flow/progress.h"
#include "game/flow/scenarios.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"
#include "game/minigames/sc_balance_code.h"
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
            if (u.Text_tengah_malam) u.Text_tengah_malam->text = std::string(*words);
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
    case 22: balance_walk_offered(u); return;
    case 23: balance_walk_runs(u); return;
    case 24: helped_up(u); return;
    case 25: balance_walk_won(u); return;
    default: PENDING_OPERATION();
    }
}

}  // namespace vid
