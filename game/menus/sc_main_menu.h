/*
 * A menu component built from raw scene pointers, plain state fields and two kinds of method. The
 * void methods are ordinary calls, while the ones returning Sequence are coroutines that can pause
 * between steps and share the same fields with awake(), start() and update(). Because a paused
 * sequence and the per-frame update can interleave, a field such as ganti_mat_kado or
 * fade_out_musik has to be treated as changeable across any wait. The private helpers at the end
 * serve these methods and cannot be called from outside the class.
 */
#pragma once
// The main menu: new game behind a content warning, continue in the last story scene, language
// choice, support links, the rating prompt once the story is finished, the checkpoint drop-down
// for a stuck story, wiping all data, and the decoration that glitches in the background (a gift
// box turning bloody and clean, or Rizud changing pose once the story is finished).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

// Declaring the names is enough here because the class holds pointers to these types and no
// values. A source file that reaches through one of the pointers needs the full header.
class Animator;
class AudioClip;
class AudioSource;
class Dropdown;
class Material;
class MeshRenderer;
class Text;
class sc_camera_bergetar;
class sc_isi_dialog_terjemahan_lain;

// The scene pointers start null and the class declares no destructor that would free them, so it
// does not own what they point to.
class sc_main_menu : public Component {
public:
    // panels and objects
    GameObject* Panel_minta_rating = nullptr;
    GameObject* Panel_reset_data = nullptr;
    GameObject* rizud = nullptr;
    GameObject* kado = nullptr;
    GameObject* Text_uncencored_version = nullptr;
    GameObject* Text_demo_version = nullptr;
    GameObject* kado_menu = nullptr;
    GameObject* kapak = nullptr;
    GameObject* tombol_reset = nullptr;
    GameObject* panel_tombol_utama_main_menu = nullptr;
    GameObject* panel_tombol_pilih_bahasa = nullptr;
    GameObject* panel_tombol_pilihan_support_me = nullptr;
    GameObject* Button_try_another_ending = nullptr;
    GameObject* kumpulan_panel2x_tombol = nullptr;
    GameObject* Panel_warning = nullptr;

    // labels
    Text* Text_tombol_new_game = nullptr;
    Text* Text_tombol_another_ending = nullptr;
    Text* Text_tombol_pilih_bahasa = nullptr;
    Text* Text_tombol_coba_game_lain = nullptr;
    Text* Text_tombol_support_me = nullptr;
    Text* Text_tombol_exit_game = nullptr;
    Text* Text_tombol_bahasa_back = nullptr;
    Text* Text_support_back = nullptr;
    Text* text_test = nullptr;
    Text* Text_peringatan = nullptr;
    Text* Text_isi_peringatan = nullptr;
    Text* Text_cancel_play = nullptr;
    Text* Text_lanjut_play = nullptr;
    Text* Text_skenario_cekpoint_bug = nullptr;

    // audio
    AudioSource* audio_ss_suara_singkat = nullptr;
    AudioSource* audio_ss_suara_panjang = nullptr;
    AudioSource* audioSource_musik = nullptr;
    AudioClip* suara_klik = nullptr;
    AudioClip* suara_lagu_main_menu = nullptr;
    AudioClip* suara_musik_sedih = nullptr;
    // Used by fixed index, so index 2 needs at least three entries. The vector starts empty and
    // must be filled before a clip is taken from it.
    std::vector<AudioClip*> suara_klipnya;  // 1 menu music, 2 new-game sting
    std::vector<AudioClip*> suara_glitch;

    // decoration
    Animator* anim_cc_panel_hitam = nullptr;
    // The indexes have fixed meanings, so the order matters and four entries are needed. Swapping
    // 1 and 2 would mix a clean material with a bloody one.
    std::vector<Material*> mat_kado;  // 0 and 1 clean, 2 and 3 bloody
    MeshRenderer* mesh_render_kado = nullptr;
    sc_camera_bergetar* sc_Camera_Bergetar = nullptr;
    Animator* anim_cc_rizud = nullptr;
    std::vector<Material*> mats;

    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
    Dropdown* Dropdown_reset_skenario = nullptr;

    // state
    int id_perangkat = 0;
    int id_play = 0;
    int id_dropdown = 0;
    int id_mat_kado = 1;
    int id_yy = 1;
    int random_glitch = 0;
    float random_durasi = 0;
    bool ganti_mat_kado = false;
    bool fade_in_musik = false;
    bool fade_out_musik = false;
    float volume_musik = 0;
    float timer_musik = 0;
    float time_peralpa = 0.01f;
    float kec_fade_in = 0.5f;
    // The default is a hundredth of kec_fade_in (0.005 against 0.5), so check how each of the two
    // is applied before giving them a common value.
    float kec_fade_out = 0.005f;

    void awake() override;
    void start() override;
    void update() override;

    void munculkan_peringatan(int id);
    void tombol_lanjutkan_di_panel_warning();
    void fungsi_tombol_close_warning();
    void fungsi_tombol_new_game();
    void fungsi_tombol_try_another_ending();
    void fungsi_tombol_pilih_bahasa();
    void fungsi_tombol_pilih_bahasa_inggris();
    void fungsi_tombol_pilih_bahasa_indonesia();
    void fungsi_pilih_sesuai_bahasanya(int id);
    void fungsi_tombol_please_support_me();
    void fungsi_tombol_try_another_game(int id);
    void fungsi_tombol_support_itch(int id);
    void fungsi_tombol_support_saweria(int id);
    void fungsi_tombol_support_ko_fi(int id);
    void fungsi_tombol_back();
    void fungsi_tombol_exit();
    void fungsi_tombol_ok_rating();
    void fungsi_tombol_later_rating();
    void fungsi_tombol_mau_reset();
    void fungsi_cancel_mau_reset();
    void fungsi_tombol_delete();
    void fungsi_tombol_delete_doang();
    void ubah_dropdown_reset_skenario();
    void fungsi_tombol_lanjut_skenario_bug();
    void fungsi_tombol_test_main_menu(int id);
    void OpenURL(int id);
    void update_text_bahasanya();

    // A body with this return type can suspend with co_await and go on after its caller has
    // returned. Members read before a wait should be read again after it if they still matter.
    Sequence proses_new_game();
    Sequence proses_lanjut_game();
    Sequence proses_delete();
    Sequence proses_ganti_mat_kado();
    Sequence proses_ganti_anim_rizud();
    void ganti_glitch();
    void ganti_material();
    void ganti_animasi();

private:
    // Takes a pointer to a member function with no arguments and no result. ganti_glitch,
    // ganti_material and ganti_animasi fit that type; the proses_ methods do not, since they
    // return a Sequence. The body has to call it through an object, as in (this->*change)().
    Sequence decoration_cycle(void (sc_main_menu::*change)());
    void play_click();
    void show_only_panel(GameObject* panel);
    void start_fade_out();
    // Inside this class the member name hides any free function called set_caption, even one with
    // other parameters. Calling such a function from here needs vid:: in front.
    void set_caption(Text* label, int ui_text_id);
};

}  // namespace vid
