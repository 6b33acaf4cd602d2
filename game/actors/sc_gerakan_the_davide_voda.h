#pragma once
// The antagonist: his animators, the props he carries, his head direction, his scripted actions,
// and the execution panel whose press-to-fill bar drives the axe and the grinder.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/time/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vid {

class sc_script_utama;
class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_gerakan_player;
class sc_gerakan_rizud_buntung;
class sc_trigger_benda;

class sc_gerakan_the_davide_voda : public Component {
public:
    Animator* anim_cc_davide_voda = nullptr;
    Animator* anim_cc_gerinda = nullptr;
    Animator* anim_genangan_darah_kamar_mandi = nullptr;
    GameObject* kantong_1 = nullptr;
    GameObject* kantong_2 = nullptr;  // in "scene_ketemu_gembel" the victim is in this one
    GameObject* kantong_3 = nullptr;
    GameObject* kaki_kiri_rizud = nullptr;
    GameObject* kaki_kanan_rizud = nullptr;
    GameObject* kapak_di_tangan = nullptr;           // the axe as he carries it
    GameObject* kapak_di_tangan_eksekusi = nullptr;  // the axe in the execution pose
    GameObject* kaki_putus_di_tangan = nullptr;
    GameObject* pemindahan_parent = nullptr;  // where the legs go when they are let go
    Image* Image_progressbar = nullptr;
    GameObject* bg_progressbar = nullptr;
    GameObject* Panel_eksekusi = nullptr;
    GameObject* Panel_action_eksekusi_mobile = nullptr;
    GameObject* gerinda_di_tangan_the_prayer = nullptr;
    GameObject* sensor_1 = nullptr;  // the overlay that hides the gore
    GameObject* jam_dinding = nullptr;
    Material* mat_jam_stgh_satu = nullptr;
    std::vector<HeadAim*> head_aim;  // element 0 aims at target 1, element 1 at target 2
    Text* text_scale_progress_bar = nullptr;
    Text* Text_button_tebas = nullptr;
    Text* Text_button_ketawa = nullptr;
    Text* Text_button_sensor = nullptr;
    Text* Text_button_skip = nullptr;
    MultiPartRenderer* mesh_render_prayer = nullptr;
    std::vector<Material*> material_celana_baju;
    std::vector<Material*> material_kepala;
    std::vector<Material*> material_yg_lain;
    std::vector<Material*> material_wajah;
    std::vector<Material*> material_sabuk;
    MultiPartRenderer* mesh_gerinda = nullptr;
    MultiPartRenderer* mesh_mata_gerinda = nullptr;
    std::vector<Material*> material_gerinda;
    std::vector<Material*> material_mata_gerinda;
    ParticleSystem* efek_darah_kaki_kiri = nullptr;
    ParticleSystem* efek_darah_kaki_kanan = nullptr;
    ParticleSystem* efek_darah_tangan_buntung = nullptr;
    AudioSource* audio_ss_singkat = nullptr;
    AudioSource* audio_ss_singkat_2 = nullptr;  // hits and the long scream
    AudioSource* audio_ss_ketawa = nullptr;
    AudioClip* suara_kapak = nullptr;
    AudioClip* suara_kena_kapak = nullptr;
    AudioClip* suara_ketawa = nullptr;
    AudioClip* suara_teriak_panjang = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
    sc_trigger_benda* sc_Trigger_Benda = nullptr;  // the axe's hit volume
    sc_gerakan_player* sc_Gerakan_Player = nullptr;
    sc_gerakan_rizud_buntung* sc_Gerakan_Rizud_Buntung = nullptr;

    float angka_proses_tekan_H = 0;  // 1 or more: the bar is full
    int id_animasi_tekan_H = 0;      // 1 axe, 2 and 3 the grinder stages at Rizud's, 4 the grinder on the street
    bool bs_tekan_H = false;         // presses count
    bool lepas_tekan_H = false;      // released: the bar drains each frame
    bool kapak_kena_kaki = false;    // the strike has landed
    bool kemunculan_panel_eksekusi = false;
    bool tekan_tombol_sensor = false;
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;
    bool sekali = false;  // the axe skip has run its ending
    std::vector<Material*> mats;

    void prepare() override;
    void awake() override;
    void start() override;
    void update() override;

    void fungsi_tekan_button_tebas();
    void fungsi_lepas_button_tebas();
    void fungsi_tekan_tombol_munculkan_sensor();
    void fungsi_lepas_tombol_munculkan_sensor();
    void fungsi_tombol_skip_eksekusi_kapak();
    void fungsi_tombol_skip_eksekusi_gerinda();
    void siap_mengkapak_kaki();
    void siap_menggerinda_tangan();
    void normalkan_progressbar();
    void ganti_tulisan2x_panel_eksekusi();

    Sequence proses_taroh_kantong_1();
    Sequence proses_ambil_kaki();
    Sequence proses_ambil_kapak();
    Sequence proses_lepas_kaki();

    void ganti_arah_kepala(int id);
    void ganti_material(int variant);
    void ganti_material_gerinda(int variant);
    void ganti_mat_jam(int id);
    void animasi_eksekusi_kapak_ke_1(int id);
    void play_audio_panjang_sekali(AudioSource* source, AudioClip* clip);

    Sequence proses_rizud_digerinda();
    Sequence proses_rizud_digerinda_2();
    Sequence proses_rizud_digerinda_vedez();
    Sequence proses_skip_eksekusi_kapak();
    Sequence proses_skip_eksekusi_gerinda();

private:
    void step_of_mode();
    void axe_step(float p);
    void grinder_step(float p);
    void desktop_keys();
};

}  // namespace vid
