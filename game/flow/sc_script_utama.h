#pragma once
// The scene director: one in every story scene. It holds the references to the scene's other
// components, cameras, panels, markers and props; prepares the scene by its name when it starts;
// and every frame runs the dialog typewriter, the desktop shortcuts, the door bell and the music
// fades. It also hosts the dialog runner, the task prompt, the scenarios and the story sequences.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/ui/text.h"

namespace vid {

class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_raycast;
class setting_player;
class FirstPersonController;
class CharacterControl;
class sc_camera_bergetar;
class sc_gerakan_player;
class RVK_Drivetrain;
class sc_gerakan_ibu;
class sc_gerakan_ibu_rizud;
class sc_gerakan_rizud;
class sc_gerakan_rizud_buntung;
class sc_gerakan_the_davide_voda;
class sc_gerakan_cowok_gembel;
class sc_setting_utama_adegan;
class sc_balance_code;
class sc_ScrollViewLimiter;
class sc_trigger_benda;

class sc_script_utama : public Component {
public:
    // --- dialog panel and runner state ---
    Text* Text_nama_orang = nullptr;
    Text* Text_dialognya = nullptr;
    Text* Text_next_dialog = nullptr;
    Text* Text_button_pilihan_1 = nullptr;
    Text* Text_button_pilihan_2 = nullptr;
    Text* Text_pertanyaan_terima_kasih = nullptr;
    GameObject* Panel_dialog = nullptr;
    GameObject* Button_next_dialog = nullptr;
    GameObject* Panel_pilihan_2 = nullptr;
    GameObject* Button_pilihan_1 = nullptr;
    GameObject* Button_pilihan_2 = nullptr;
    bool ada_dialog = false;
    int jumlah_kata = 0;  // characters of the line already shown
    float time_perkata = 0;
    float timer = 0;  // countdown to the next character; carries over from line to line
    std::string textToWrite;
    float durasi_perkata = 0.025f;
    float durasi_muncul_tombol_next = 1;
    bool sekali_tekan_space = false;  // Space is blocked until this line's hint shows
    bool bisa_tekan_space = false;
    bool bisa_tekan_G = false;

    // --- captions and panels ---
    Text* Text_tengah_malam = nullptr;
    Animator* anim_cc_text_tengah_malam = nullptr;
    Text* Text_task = nullptr;
    GameObject* tasknya = nullptr;
    Text* Text_isi_konten_si_rizud = nullptr;
    GameObject* Panel_hp = nullptr;
    GameObject* Panel_hitam_instan = nullptr;
    Animator* anim_cc_panel_hitam = nullptr;
    GameObject* Panel_merah_camera = nullptr;
    GameObject* Panel_balanced_ball = nullptr;
    GameObject* Panel_gerakin_kursi_roda = nullptr;
    GameObject* Button_play = nullptr;

    // --- actors and props ---
    GameObject* rizud = nullptr;
    GameObject* batu_di_tangan_rizud = nullptr;
    GameObject* anak = nullptr;
    Animator* anim_cc_anak = nullptr;
    GameObject* ayah = nullptr;
    GameObject* cube_pendeteksi2x = nullptr;
    GameObject* iphone7_di_kamar = nullptr;
    GameObject* iphone7_di_tangan = nullptr;
    GameObject* kotak_ada_sepatu_di_kamar = nullptr;
    GameObject* pintu_kamar = nullptr;
    GameObject* pintu_depan = nullptr;
    GameObject* bagian_balance_ball = nullptr;
    GameObject* bolanya = nullptr;
    GameObject* lokasi_bolanya = nullptr;
    GameObject* batang_keseimbangan = nullptr;
    GameObject* genangan_darah_kaki_kanan = nullptr;
    GameObject* genangan_darah_kaki_kiri = nullptr;
    GameObject* genangan_darah_bawah = nullptr;
    GameObject* efek_darah_genangan_bawah_1 = nullptr;
    GameObject* efek_darah_genangan_bawah_2 = nullptr;
    GameObject* Cube_dialog_ke_vidiru_habis_di_kapak = nullptr;
    GameObject* celana_dilepas = nullptr;
    GameObject* kaki_putus_di_tangan = nullptr;

    // --- placement markers ---
    GameObject* arah_panah_anak_di_atas_kasur = nullptr;
    GameObject* arah_panah_vidiru_tidur_di_kasur = nullptr;
    GameObject* arah_panah_vidiru_duduk_di_kasur = nullptr;
    GameObject* arah_panah_vidiru_berdiri_lunglai = nullptr;

    // --- cut-scene cameras ---
    GameObject* camera_cutscene = nullptr;
    GameObject* Camera_ngeliatin_ibu_dan_anak_1 = nullptr;
    GameObject* Camera_ngeliatin_ibu_dan_anak_2 = nullptr;
    GameObject* Camera_ngeliatin_ibu_dan_anak_3 = nullptr;
    GameObject* Camera_memulai_teror_1 = nullptr;
    GameObject* Camera_memulai_teror_2 = nullptr;
    GameObject* Camera_ngeliatin_anak_dan_prayer_hand_1 = nullptr;
    GameObject* Camera_ngeliatin_anak_dan_prayer_hand_2 = nullptr;
    GameObject* Camera_ngeliatin_anak_dan_prayer_hand_3 = nullptr;
    GameObject* Camera_ngeliatin_anak_dan_prayer_hand_4 = nullptr;
    GameObject* Camera_ngeliatin_anak_dan_prayer_hand_5 = nullptr;
    GameObject* Camera_ngeliatin_anak_dan_prayer_hand_6 = nullptr;
    GameObject* Camera_cuma_lihat_kursi_roda = nullptr;
    GameObject* Camera_scene_kapak_1 = nullptr;
    GameObject* Camera_scene_kapak_2 = nullptr;
    GameObject* Camera_scene_close_up_kaki_kanan = nullptr;
    GameObject* Camera_scene_close_up_kaki_kiri = nullptr;
    GameObject* Camera_scene_balance_ball_depan = nullptr;
    GameObject* Camera_scene_balance_ball_samping = nullptr;
    GameObject* Camera_scene_habis_jalan = nullptr;
    GameObject* Camera_ngeliatin_balance_ball = nullptr;

    // --- the scene's other components ---
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
    sc_raycast* sc_Raycast = nullptr;
    setting_player* setting_Player = nullptr;
    FirstPersonController* personController = nullptr;
    CharacterControl* cc_hp = nullptr;
    sc_camera_bergetar* sc_Camera_Bergetar = nullptr;
    sc_gerakan_player* sc_Gerakan_Player = nullptr;
    RVK_Drivetrain* rVK_Drivetrain = nullptr;
    sc_gerakan_ibu* sc_Gerakan_Ibu = nullptr;
    sc_gerakan_ibu_rizud* sc_Gerakan_Ibu_Rizud = nullptr;
    sc_gerakan_rizud* sc_Gerakan_Rizud = nullptr;
    sc_gerakan_rizud_buntung* sc_Gerakan_Rizud_Buntung = nullptr;
    sc_gerakan_the_davide_voda* sc_Gerakan_The_Davide_Voda = nullptr;
    sc_gerakan_cowok_gembel* sc_Gerakan_Cowok_Gembel = nullptr;
    sc_setting_utama_adegan* sc_Setting_Utama_Adegan = nullptr;
    sc_balance_code* sc_Balance_Code = nullptr;
    ::vid::sc_ScrollViewLimiter* sc_ScrollViewLimiter = nullptr;  // named after its class
    sc_trigger_benda* sc_Trigger_Benda = nullptr;                 // the axe's hit volume

    // --- audio ---
    AudioSource* audioSource_musik = nullptr;
    AudioSource* audioSource_singkat = nullptr;
    AudioSource* audioSource_singkat2 = nullptr;
    AudioSource* audio_ss_suara_efek_singkat = nullptr;
    AudioSource* audio_ss_kursi_roda = nullptr;
    AudioClip* suara_klik = nullptr;
    std::vector<AudioClip*> suara_klipnya;  // filled per scene: an index means a different clip in each

    // --- music fades ---
    AudioSource* musiknya_yg_mau_difade = nullptr;
    float volume_musik = 0;  // shared by every fade: a new fade-in starts where the last one left it
    float timer_musik = 0;
    float time_peralpa = 0;  // seconds between fade steps
    bool fade_in_musik = false;
    bool fade_out_musik = false;
    float kec_fade_in = 0;
    float kec_fade_out = 0;
    bool musik_ganti = false;

    // --- story state ---
    int id_perangkat = 0;
    bool ada_bola_balance = false;
    bool bisa_tekan_P = false;
    int level_bola_balance = 0;
    int id_darah_ngocor = 0;
    int id_tekan_tombol_play = 0;
    int id_play_1 = 0;
    bool sekali_ketawa = false;
    bool pintu_bel_bunyi = false;
    bool buka_pintu = false;
    bool menuju7 = false;
    int randm = 0;

    void prepare() override;
    void start() override;
    void update() override;
    void fixed_update() override;

    // Director operations.
    void hilangkan_semua_camera();
    void mainkan_musik(int id);
    void play_audio_panjang_sekali(AudioSource* source, int id);
    void ganti_kamera_di_kamar(int id);
    void ganti_kamera_ngapak();
    void hilangkan_run();
    void taruh_kaleng();
    void SetAnimationSpeed(const std::string& name, float speed);
    void invoke_delay_munculkan_cursor();
    void invoke_delay_hilangkan_cursor();
    Sequence proses_bel_pintu_bunyi();

    // Dialog runner.
    void munculkan_dialognya();
    void isi_dialognya();
    void hilangkan_dialognya();
    void fungsi_button_next_dialog();
    void ganti_id_dialog(int id, int line);
    void munculkan_Panel_pilihan_2(bool aktif);
    void fungsi_tombol_pilihan_2(int id);
    void pewarna_penama_karakter();
    Sequence proses_kemunculan_button_next();

    // Task prompt.
    void muncul_atau_tidak_task(int aktif, int id, const std::string& isi_text);
    // Shows the task with words given in place (a story step's own), as muncul_atau_tidak_task(1, 1,
    // words) does; they are copied into the label's kept room, never into a string of their own.
    void show_task_words(std::string_view words);
    Sequence proses_ganti_tasknya();

    // Scenarios and story sequences.
    void munculkan_skenario(int id);
    Sequence proses_munculkan_skenarionya(int id);
    Sequence proses_awal_game();
    void gerakan_ibunya(int id);
    Sequence proses_rizud_ngasih_kado();
    Sequence proses_buka_kado();
    Sequence proses_rizud_ngefoto1();
    Sequence proses_rizud_ngefoto2();
    Sequence proses_rizud_mulai_joget();
    Sequence proses_rizud_berhenti_joget();
    Sequence proses_rizud_lempar_batu();
    Sequence proses_rizud_lari();
    Sequence proses_ditabrak_mobil();
    void rizud_muncul();
    void ngobrol_sama_rizud();
    Sequence proses_ngobrol_sama_rizud();

    // The chapter play buttons and the execution panel's laugh button.
    void fungsi_tombol_play_tengah_malem();  // the handler of Button_play in every chapter
    Sequence proses_fungsi_tombol_play_habis_8_bulan();
    Sequence proses_fungsi_tombol_play_tengah_malem();
    Sequence proses_fungsi_tombol_play_rumah_rizud();
    Sequence proses_fungsi_tombol_play_rumah_vidiru_ke_2();
    void fungsi_tombol_ketawa();
    Sequence proses_fungsi_tombol_ketawa();

    // Balance walk.
    void play_balanced_ball();
    void munculkan_bagian_bola_balance();
    void munculkan_bagian_balanced_ball(bool aktif);

    // Shared helpers for the staging of scenes and conversation lines.
    AudioClip* clip(int index) const;  // null for an index the scene's list does not have
    void play_clip_once(AudioSource* source, int index);
    // A UI text by the caller convention: the table's entry, then the caller's own text for
    // languages 0 to 3.
    const std::string& ui_text(int id);  // good until the next UI text is looked up
    // Shows a task the localised way: the table's text first, then the caller's own text.
    void show_task(int id);
    void movement_on();

private:
    void prepare_scene(const std::string& scene_name);
    void opening(GameObject* hidden);
    void run_typewriter();
    void read_keys();
    void run_end_action();
    void play_click();
    void start_balance_walk();
};

}  // namespace vid
