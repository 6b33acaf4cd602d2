/*
 * Ties a story scene's pieces together by shared flags: methods set a field, and update acts on it
 * in a later step or frame. At start the audio, panels and flags get their defaults, then
 * prepare_scene stages the scene by name. After that each update moves the dialog on, reads the
 * desktop keys, rings the door bell and steps the music fade. Timed work runs in Sequences that
 * suspend at co_await, so a caller gets control back at the first wait. The camera, sound and
 * balance walk helpers are small switches that the scenarios and on-screen buttons combine.
 */
#include "game/flow/sc_script_utama.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/rigidbody.h"
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_ibu_rizud.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/actors/sc_gerakan_rizud_buntung.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_room.h"
#include "game/flow/music_fade.h"
#include "game/flow/progress.h"
#include "game/flow/sc_setting_utama_adegan.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"
#include "game/interaction/sc_trigger_benda.h"
#include "game/minigames/sc_ScrollViewLimiter.h"
#include "game/minigames/sc_balance_code.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/sc_camera_bergetar.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"
#include "game/vehicle/RVK_Drivetrain.h"

namespace vid {

// The conversation's labels, the task line and the other labels the story writes keep room for the
// longest text they show, so a longer line than any before does not grow them in the middle of the
// story.
void sc_script_utama::prepare() {
    // Looked up once and used for both the source string and the label, so the two keep equal
    // room.
    const std::size_t line = longest_dialog_line();
    keep_room(textToWrite, line);
    if (Text* t = Text_dialognya) keep_room(t->text, line);
    if (Text* t = Text_nama_orang) keep_room(t->text, speaker_room);
    for (Text* t : {Text_task, Text_tengah_malam, Text_pertanyaan_terima_kasih, Text_button_pilihan_1,
                    Text_button_pilihan_2, Text_isi_konten_si_rizud})
        if (t) keep_room(t->text, longest_ui_text());
    // The boy, Rizud's stone and the sack are moved under the detector cube as the story goes.
    if (GameObject* cube = cube_pendeteksi2x) cube->keep_room_for_children(3);
}

// Defaults come first and prepare_scene comes last, so anything a scene sets for itself stands
// over the values given here.
void sc_script_utama::start() {
    store().set_int("lg_butuh_cursor", 0);
    // Whatever this source plays is the scene's music, heard at the player's music volume.
    with(audioSource_musik, [](AudioSource& m) { m.music = true; });
    if (auto* a = anim_cc_panel_hitam) a->set_integer("aksi", 0);
    set_active(Panel_dialog, false);
    set_active(Panel_hp, false);
    // Assigned here, so whatever the two fields held before start is replaced. The first rate is a
    // fifth of the second.
    kec_fade_out = 0.0015f;
    kec_fade_in = 0.0075f;
    id_perangkat = device_id();
    // Text left in these labels would otherwise stay readable until the first line or caption
    // replaces it.
    for (Text* label : {Text_dialognya, Text_nama_orang, Text_tengah_malam})
        if (label) label->text.clear();
    // The field defaults to false and read_keys ignores Space while it is false, so without this
    // line Space could not advance the dialog.
    bisa_tekan_space = true;
    id_darah_ngocor = 0;
    prepare_scene(scene().name());
}

// The fade is stepped last, so music requested by a key press or by the dialog in this frame gets
// its first step in the same frame.
void sc_script_utama::update() {
    run_typewriter();
    if (on_desktop()) read_keys();
    // The sequence clears pintu_bel_bunyi before its first wait, so the next frames do not start a
    // second one while the first is still counting.
    if (pintu_bel_bunyi && !buka_pintu) proses_bel_pintu_bunyi();
    step_music_fade(*this, musiknya_yg_mau_difade);
}

// Called on desktop only. Each key is tested together with a flag that the story raises when that
// key has a meaning, so a press at another time does nothing.
void sc_script_utama::read_keys() {
    const Input& in = input();
    // Space is tested as held: holding it advances each line as soon as its hint shows.
    if (in.key(Key::Space) && ada_dialog && !sekali_tekan_space && bisa_tekan_space) {
        // Set before the call, so a held Space does not fire again on the next frame, and any
        // change the call itself makes to the flag is the one that stays.
        sekali_tekan_space = true;
        fungsi_button_next_dialog();
    }
    if (in.key_down(Key::P) && ada_bola_balance && bisa_tekan_P) start_balance_walk();
    // Both choices depend on the same flag. It is read again for J, so if the handler for G lowers
    // it, pressing both keys in one frame picks only the first.
    if (in.key_down(Key::G) && bisa_tekan_G) fungsi_tombol_pilihan_2(1);
    if (in.key_down(Key::J) && bisa_tekan_G) fungsi_tombol_pilihan_2(2);
}

// The wheelchair's rolling sound follows its speed, in the house chapter only.
void sc_script_utama::fixed_update() {
    if (scene().name() != scene_names::game_rumah_vidiru) return;
    with(rVK_Drivetrain, [&](RVK_Drivetrain& chair) {
        with(audio_ss_kursi_roda, [&](AudioSource& sound) {
            // At or below 0.25 the chair counts as standing still, so a slow drift makes no noise.
            // A maximum speed of zero or less silences it whatever its current speed.
            if (chair.maximumSpeed <= 0 || chair.speed <= 0.25f) {
                sound.set_enabled(false);
                // Leaves only the inner lambda, which skips the pitch for a source that has just
                // been switched off.
                return;
            }
            sound.set_enabled(true);
            // Pitch goes in three steps, tested from the fastest down: a speed of 5 gives 1.0, 3
            // gives 0.75 and 1 gives 0.5. Exactly 4 and exactly 2 belong to the higher step.
            sound.pitch = chair.speed >= 4 ? 1.0f : chair.speed >= 2 ? 0.75f : 0.5f;
        });
    });
}

// One ring of the bell, which re-arms itself through the flag. Update sees the flag and starts
// this; five seconds later clip 0 plays and the flag goes up again, so the next update starts
// another round. The bell therefore rings about every five seconds until buka_pintu is set.
Sequence sc_script_utama::proses_bel_pintu_bunyi() {
    pintu_bel_bunyi = false;
    co_await wait(5);
    // The door may have opened during the wait. Leaving here keeps the flag down, so neither this
    // ring nor a later one follows.
    if (buka_pintu) co_return;
    play_clip_once(audioSource_singkat, 0);
    pintu_bel_bunyi = true;
}

// Starts a looping track silently and leaves the rest to update, which hands the source to
// step_music_fade. The id is an index into this scene's clip list.
void sc_script_utama::mainkan_musik(int id) {
    with(audioSource_musik, [&](AudioSource& m) {
        m.clip = clip(id);
        m.loop = true;
        // Silent before play, so the track is not heard at its old volume before the first fade
        // step.
        m.volume = 0;
        m.play();
    });
    // volume_musik is left where the last fade put it: the fade-in carries on from there.
    musiknya_yg_mau_difade = audioSource_musik;
    fade_in_musik = true;
}

// Replaces the source's own clip, so whatever that source held before is gone. Use play_clip_once
// for a short sound that should leave the clip and loop setting as they are.
void sc_script_utama::play_audio_panjang_sekali(AudioSource* source, int id) {
    with(source, [&](AudioSource& s) {
        s.clip = clip(id);
        // Reset each time, because the source may have been left looping by an earlier track.
        s.loop = false;
        s.play();
    });
}

AudioClip* sc_script_utama::clip(int index) const {
    // With four clips, indexes 0 to 3 return an entry, while -1 and 4 return null. An entry can
    // itself be null if its slot was left unset, so callers test the result either way.
    if (index < 0 || std::size_t(index) >= suara_klipnya.size()) return nullptr;
    return suara_klipnya[std::size_t(index)];
}

// A missing clip or a missing source makes this a silent no-op, so story steps can call it without
// checking first.
void sc_script_utama::play_clip_once(AudioSource* source, int index) {
    AudioClip* c = clip(index);
    if (c && source) source->play_once(c);
}

// Switches off the whole cut-scene camera group of the header and turns none on; the caller picks
// the next view. A camera added to that group has to be added here too, or it stays on through the
// cuts.
void sc_script_utama::hilangkan_semua_camera() {
    for (GameObject* camera : {camera_cutscene,
                               Camera_ngeliatin_ibu_dan_anak_1,
                               Camera_ngeliatin_ibu_dan_anak_2,
                               Camera_ngeliatin_ibu_dan_anak_3,
                               Camera_memulai_teror_1,
                               Camera_memulai_teror_2,
                               Camera_ngeliatin_anak_dan_prayer_hand_1,
                               Camera_ngeliatin_anak_dan_prayer_hand_2,
                               Camera_ngeliatin_anak_dan_prayer_hand_3,
                               Camera_ngeliatin_anak_dan_prayer_hand_4,
                               Camera_ngeliatin_anak_dan_prayer_hand_5,
                               Camera_ngeliatin_anak_dan_prayer_hand_6,
                               Camera_cuma_lihat_kursi_roda,
                               Camera_scene_kapak_1,
                               Camera_scene_kapak_2,
                               Camera_scene_close_up_kaki_kanan,
                               Camera_scene_close_up_kaki_kiri,
                               Camera_scene_balance_ball_depan,
                               Camera_scene_balance_ball_samping,
                               Camera_scene_habis_jalan,
                               Camera_ngeliatin_balance_ball})
        set_active(camera, false);
}

// Shows one of the three room cameras, counted from 1: id 2 turns on cameras[1].
void sc_script_utama::ganti_kamera_di_kamar(int id) {
    GameObject* cameras[] = {Camera_ngeliatin_ibu_dan_anak_1, Camera_ngeliatin_ibu_dan_anak_2,
                             Camera_ngeliatin_ibu_dan_anak_3};
    for (GameObject* c : cameras) set_active(c, false);
    // An id outside 1 to 3, such as 0, leaves all three off, which also keeps the array index in
    // range.
    if (id >= 1 && id <= 3) set_active(cameras[id - 1], true);
}

// Cuts to one of the two axe cameras at random. Both go off first so that just one is left on. The
// draw ignores the camera shown before, so the same view can come up twice in a row.
void sc_script_utama::ganti_kamera_ngapak() {
    set_active(Camera_scene_kapak_1, false);
    set_active(Camera_scene_kapak_2, false);
    set_active(rng().range(0, 2) == 0 ? Camera_scene_kapak_1 : Camera_scene_kapak_2, true);
}

// Hides the touch stick and run button. Desktop returns before setting_Player is touched, and
// nothing here brings the controls back.
void sc_script_utama::hilangkan_run() {
    if (!on_handheld()) return;
    with(setting_Player, [](setting_player& p) {
        set_active(p.analog, false);
        set_active(p.Button_run, false);
    });
}

// Swaps what the hand holds for the pile placed in the scene: the pile appears, the held object
// goes, and a sound marks the moment. Clip 3 is whatever this scene's list has in that slot.
void sc_script_utama::taruh_kaleng() {
    if (auto* r = sc_Raycast) set_active(r->tumpukan_piring_kotor, true);
    set_active(iphone7_di_tangan, false);
    play_clip_once(audioSource_singkat2, 3);
}

void sc_script_utama::SetAnimationSpeed(const std::string& name, float speed) {
    with(anim_cc_panel_hitam, [&](Animator& a) {
        // Play is skipped when the state is already running, so a repeated call changes the speed
        // without restarting the animation.
        if (!a.is_in_state(name)) a.play(name);
        // Set on the animator rather than on the named state, so it stays in force until something
        // sets it again.
        a.speed = speed;
    });
}

// These two only forward, giving the pointer helpers member names that the registration below can
// list.
void sc_script_utama::invoke_delay_munculkan_cursor() { show_pointer(); }
void sc_script_utama::invoke_delay_hilangkan_cursor() { hide_pointer(); }

// Does nothing in a scene that has no such actor.
void sc_script_utama::gerakan_ibunya(int id) {
    if (auto* ibu = sc_Gerakan_Ibu) ibu->ganti_animasi(id);
}

void sc_script_utama::movement_on() { steps::movement(*this, true, true, 2); }

// The balance walk's start, shared by its on-screen button and the P key.
void sc_script_utama::start_balance_walk() {
    // Both entry points have already checked ada_bola_balance and bisa_tekan_P, so this method
    // does not test them again.
    id_darah_ngocor = 1;
    if (auto* b = sc_Balance_Code) b->timeRemaining = 30;
    // Lowered before the scenario is requested, so a second press of the key or the button cannot
    // start the walk twice.
    bisa_tekan_P = false;
    munculkan_skenario(23);
    // These come after the request, so they also undo what the scenario's steps before its first
    // wait may have done to the two effects.
    set_active(efek_darah_genangan_bawah_1, false);
    set_active(efek_darah_genangan_bawah_2, false);
}

void sc_script_utama::play_balanced_ball() {
    // The button does not pass through read_keys, so the conditions tested there for P are
    // repeated here.
    if (!ada_bola_balance || !bisa_tekan_P) return;
    if (auto* b = sc_Balance_Code) set_active(b->button_play_balance, false);
    start_balance_walk();
}

// The ball waits frozen at its mark on the beam until the stage starts.
void sc_script_utama::munculkan_bagian_bola_balance() {
    set_active(bagian_balance_ball, true);
    with(bolanya, [&](GameObject& ball) {
        // Made kinematic before it is placed, so physics does not pull the ball off the mark. This
        // method does not release it again.
        if (auto* r = ball.get_component<Rigidbody>()) r->is_kinematic = true;
        with(lokasi_bolanya, [&](GameObject& mark) {
            ball.transform.set_position_and_rotation(mark.transform.position(), mark.transform.rotation());
        });
    });
}

// Shows or hides just the beam and the ball. The surrounding bagian_balance_ball object and the
// ball's frozen state are left as they are.
void sc_script_utama::munculkan_bagian_balanced_ball(bool aktif) {
    set_active(batang_keseimbangan, aktif);
    set_active(bolanya, aktif);
}

// A scenario request turns the touch controls off first (except in the care home), then the
// scenario's own steps up to its first wait run inside the request.
void sc_script_utama::munculkan_skenario(int id) {
    log("scenario ", id, " requested");
    if (on_handheld() && scene().name() != scene_names::panti)
        if (auto* p = setting_Player) p->aktifkan_analog_touchscreen(false);
    // The returned Sequence is not kept, so this call comes back at the scenario's first wait and
    // does not tell the caller when the scenario ends.
    proses_munculkan_skenarionya(id);
}

// Lists members under their own names, so renaming a field or method in the class means changing
// its entry here as well.
VID_REGISTER(sc_script_utama) {
    FIELD(Text_nama_orang);
    FIELD(Text_dialognya);
    FIELD(Text_next_dialog);
    FIELD(Text_button_pilihan_1);
    FIELD(Text_button_pilihan_2);
    FIELD(Text_pertanyaan_terima_kasih);
    FIELD(Panel_dialog);
    FIELD(Button_next_dialog);
    FIELD(Panel_pilihan_2);
    FIELD(Button_pilihan_1);
    FIELD(Button_pilihan_2);
    FIELD(ada_dialog);
    FIELD(jumlah_kata);
    FIELD(time_perkata);
    FIELD(timer);
    FIELD(textToWrite);
    FIELD(durasi_perkata);
    FIELD(durasi_muncul_tombol_next);
    FIELD(sekali_tekan_space);
    FIELD(bisa_tekan_space);
    FIELD(bisa_tekan_G);

    FIELD(Text_tengah_malam);
    FIELD(anim_cc_text_tengah_malam);
    FIELD(Text_task);
    FIELD(tasknya);
    FIELD(Text_isi_konten_si_rizud);
    FIELD(Panel_hp);
    FIELD(Panel_hitam_instan);
    FIELD(anim_cc_panel_hitam);
    FIELD(Panel_merah_camera);
    FIELD(Panel_balanced_ball);
    FIELD(Panel_gerakin_kursi_roda);
    FIELD(Button_play);

    FIELD(rizud);
    FIELD(batu_di_tangan_rizud);
    FIELD(anak);
    FIELD(anim_cc_anak);
    FIELD(ayah);
    FIELD(cube_pendeteksi2x);
    FIELD(iphone7_di_kamar);
    FIELD(iphone7_di_tangan);
    FIELD(kotak_ada_sepatu_di_kamar);
    FIELD(pintu_kamar);
    FIELD(pintu_depan);
    FIELD(bagian_balance_ball);
    FIELD(bolanya);
    FIELD(lokasi_bolanya);
    FIELD(batang_keseimbangan);
    FIELD(genangan_darah_kaki_kanan);
    FIELD(genangan_darah_kaki_kiri);
    FIELD(genangan_darah_bawah);
    FIELD(efek_darah_genangan_bawah_1);
    FIELD(efek_darah_genangan_bawah_2);
    FIELD(Cube_dialog_ke_vidiru_habis_di_kapak);
    FIELD(celana_dilepas);
    FIELD(kaki_putus_di_tangan);

    FIELD(arah_panah_anak_di_atas_kasur);
    FIELD(arah_panah_vidiru_tidur_di_kasur);
    FIELD(arah_panah_vidiru_duduk_di_kasur);
    FIELD(arah_panah_vidiru_berdiri_lunglai);

    FIELD(camera_cutscene);
    FIELD(Camera_ngeliatin_ibu_dan_anak_1);
    FIELD(Camera_ngeliatin_ibu_dan_anak_2);
    FIELD(Camera_ngeliatin_ibu_dan_anak_3);
    FIELD(Camera_memulai_teror_1);
    FIELD(Camera_memulai_teror_2);
    FIELD(Camera_ngeliatin_anak_dan_prayer_hand_1);
    FIELD(Camera_ngeliatin_anak_dan_prayer_hand_2);
    FIELD(Camera_ngeliatin_anak_dan_prayer_hand_3);
    FIELD(Camera_ngeliatin_anak_dan_prayer_hand_4);
    FIELD(Camera_ngeliatin_anak_dan_prayer_hand_5);
    FIELD(Camera_ngeliatin_anak_dan_prayer_hand_6);
    FIELD(Camera_cuma_lihat_kursi_roda);
    FIELD(Camera_scene_kapak_1);
    FIELD(Camera_scene_kapak_2);
    FIELD(Camera_scene_close_up_kaki_kanan);
    FIELD(Camera_scene_close_up_kaki_kiri);
    FIELD(Camera_scene_balance_ball_depan);
    FIELD(Camera_scene_balance_ball_samping);
    FIELD(Camera_scene_habis_jalan);
    FIELD(Camera_ngeliatin_balance_ball);

    FIELD(sc_Isi_Dialog);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    FIELD(sc_Raycast);
    FIELD(setting_Player);
    FIELD(personController);
    FIELD(cc_hp);
    FIELD(sc_Camera_Bergetar);
    FIELD(sc_Gerakan_Player);
    FIELD(rVK_Drivetrain);
    FIELD(sc_Gerakan_Ibu);
    FIELD(sc_Gerakan_Ibu_Rizud);
    FIELD(sc_Gerakan_Rizud);
    FIELD(sc_Gerakan_Rizud_Buntung);
    FIELD(sc_Gerakan_The_Davide_Voda);
    FIELD(sc_Gerakan_Cowok_Gembel);
    FIELD(sc_Setting_Utama_Adegan);
    FIELD(sc_Balance_Code);
    FIELD(sc_ScrollViewLimiter);
    FIELD(sc_Trigger_Benda);

    FIELD(audioSource_musik);
    FIELD(audioSource_singkat);
    FIELD(audioSource_singkat2);
    FIELD(audio_ss_suara_efek_singkat);
    FIELD(audio_ss_kursi_roda);
    FIELD(suara_klik);
    FIELD(suara_klipnya);

    FIELD(musiknya_yg_mau_difade);
    FIELD(volume_musik);
    FIELD(timer_musik);
    FIELD(time_peralpa);
    FIELD(fade_in_musik);
    FIELD(fade_out_musik);
    FIELD(kec_fade_in);
    FIELD(kec_fade_out);
    FIELD(musik_ganti);

    FIELD(id_perangkat);
    FIELD(ada_bola_balance);
    FIELD(bisa_tekan_P);
    FIELD(level_bola_balance);
    FIELD(id_darah_ngocor);
    FIELD(id_tekan_tombol_play);
    FIELD(id_play_1);
    FIELD(sekali_ketawa);
    FIELD(pintu_bel_bunyi);
    FIELD(buka_pintu);
    FIELD(menuju7);
    FIELD(randm);

    // Plain methods and Sequences are listed alike. Private helpers such as start_balance_walk and
    // read_keys are left out and are reached through the listed operations or update.
    OP(hilangkan_semua_camera);
    OP(mainkan_musik);
    OP(play_audio_panjang_sekali);
    OP(ganti_kamera_di_kamar);
    OP(ganti_kamera_ngapak);
    OP(hilangkan_run);
    OP(taruh_kaleng);
    OP(SetAnimationSpeed);
    OP(invoke_delay_munculkan_cursor);
    OP(invoke_delay_hilangkan_cursor);
    OP(proses_bel_pintu_bunyi);

    OP(munculkan_dialognya);
    OP(isi_dialognya);
    OP(hilangkan_dialognya);
    OP(fungsi_button_next_dialog);
    OP(ganti_id_dialog);
    OP(munculkan_Panel_pilihan_2);
    OP(fungsi_tombol_pilihan_2);
    OP(pewarna_penama_karakter);
    OP(proses_kemunculan_button_next);

    OP(muncul_atau_tidak_task);
    OP(proses_ganti_tasknya);

    OP(munculkan_skenario);
    OP(proses_munculkan_skenarionya);
    OP(proses_awal_game);
    OP(gerakan_ibunya);
    OP(proses_rizud_ngasih_kado);
    OP(proses_buka_kado);
    OP(proses_rizud_ngefoto1);
    OP(proses_rizud_ngefoto2);
    OP(proses_rizud_mulai_joget);
    OP(proses_rizud_berhenti_joget);
    OP(proses_rizud_lempar_batu);
    OP(proses_rizud_lari);
    OP(proses_ditabrak_mobil);
    OP(rizud_muncul);
    OP(ngobrol_sama_rizud);
    OP(proses_ngobrol_sama_rizud);
    OP(fungsi_tombol_play_tengah_malem);
    OP(proses_fungsi_tombol_play_habis_8_bulan);
    OP(proses_fungsi_tombol_play_tengah_malem);
    OP(proses_fungsi_tombol_play_rumah_rizud);
    OP(proses_fungsi_tombol_play_rumah_vidiru_ke_2);
    OP(fungsi_tombol_ketawa);
    OP(proses_fungsi_tombol_ketawa);
    OP(play_balanced_ball);
    OP(munculkan_bagian_bola_balance);
    OP(munculkan_bagian_balanced_ball);
}

}  // namespace vid
