#pragma once
// The look-at raycaster: what the player looks at, the interact prompt, the interaction rules
// that move the story on, the timed sequences they start, and freeing or freezing the player on
// either rig.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/time/sequence.h"
#include "engine/ui/text.h"

namespace vid {

class setting_player;
class sc_script_utama;
class sc_camera;
class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_gerakan_the_davide_voda;
class sc_gerakan_ibu;
class sc_gerakan_player;
class CharacterControl;
class FirstPersonController;

class sc_raycast : public Component {
public:
    float maxDistance = 0;         // reach in world units
    std::string nama_interact;     // the name of what the player looks at; empty: nothing
    GameObject* target = nullptr;  // what the interaction acts on, found by that name
    GameObject* pintu_yg_diinterak = nullptr;
    GameObject* handle_pintu = nullptr;
    bool sekali_aksi = false;  // one interaction every half second
    bool buka_rice_cooker = false;
    bool sekali_kejar = false;
    float lok_x = 0, lok_y = 0, lok_z = 0;  // where the ray last met something
    int jml_sendok_garpu = 0;
    int jml_suapan = 0;
    int item_dibalikin = 0;
    int rapihkan_meja_makan = 0;
    int id_karakter = 0;  // 1 while the armed desktop rig opens doors by their handle object itself
    int id_vending = 0;

    Text* text_e_to_intract = nullptr;
    Text* nama_interaksinya = nullptr;
    GameObject* crosshair = nullptr;
    GameObject* Button_interact = nullptr;
    std::vector<AudioClip*> suara_klipnya;
    AudioSource* audioSource_singkat = nullptr;
    AudioSource* audioSource_panjang = nullptr;
    std::vector<GameObject*> benda2x_ditaruh;
    std::vector<GameObject*> lokasi_benda_ditaruh;
    std::vector<GameObject*> mesh_nasi_gorengnya;  // the plate as it empties: one shape shown at a time
    Material* material_hijau_transparan = nullptr;
    Material* material_color_palete_utama = nullptr;
    Material* material_iphone_sosmed = nullptr;

    GameObject* Panel_eksekusi = nullptr;
    GameObject* Panel_sosial_media = nullptr;
    GameObject* Panel_pilihan_kertas_PR = nullptr;
    GameObject* image_progressbar = nullptr;
    GameObject* tumpukan_piring_kotor = nullptr;
    GameObject* piring_kotor = nullptr;
    GameObject* kapak_di_tangan_player = nullptr;
    GameObject* buku_tulis_kebuka = nullptr;
    GameObject* nasi_goreng = nullptr;
    GameObject* pensil_di_tangan = nullptr;
    GameObject* pensil_di_meja = nullptr;
    GameObject* sendok_di_meja = nullptr;
    GameObject* garpu_di_meja = nullptr;
    GameObject* sendok_di_tangan = nullptr;
    GameObject* garpu_di_tangan = nullptr;
    GameObject* gelas_ada_isinya = nullptr;
    GameObject* Cube_deteksi_depan_wastafel = nullptr;
    GameObject* iphone7_di_tangan = nullptr;
    GameObject* kaki_kanan_hijau = nullptr;
    GameObject* kaki_kiri_hijau = nullptr;
    GameObject* mixamorig_RightLeg_vidiru = nullptr;
    GameObject* mixamorig_LeftLeg_vidiru = nullptr;
    GameObject* PlayerCameraRoot = nullptr;
    GameObject* titik_lokasi_kamera = nullptr;

    setting_player* setting_Player = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_camera* sc_Camera = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
    sc_gerakan_the_davide_voda* sc_Gerakan_The_Davide_Voda = nullptr;
    sc_gerakan_ibu* sc_Gerakan_Ibu = nullptr;
    sc_gerakan_player* sc_Gerakan_Player = nullptr;
    CharacterControl* cc_hp = nullptr;
    FirstPersonController* personController = nullptr;
    Animator* anim_cc_panel_hitam = nullptr;

    void prepare() override;
    void awake() override;
    void start() override;
    void update() override;

    void aksi_interactnya();
    void invoke_sekali_aksi();
    void invoke_test();
    void kena_tag();
    void hilangkan_kena_tag();
    void hilangkan_crosshair();
    void munculkan_interak_kursi_roda();
    void hilangkan_interak_kursi_roda();
    void bisa_gerakan_player(bool aktif, int id);
    void memunculkan_camera_cutscene(int id);
    void nengok_ke_rizud();
    void nengok_ke_mobil();
    void nengok_ke_kucing();
    void siap_lari_dari_rizud();
    void taruh_benda(int id);
    void ganti_material_piring(int id);
    void ganti_mat_pintu_ruko(int id);
    void ganti_material_iphone();
    void play_audio_panjang_sekali(AudioSource* source, int id);
    void cek_rapiin_meja();

    Sequence proses_buka_pintu();
    Sequence proses_nyuapin_nasi_goreng();
    Sequence proses_minum_obat();
    Sequence proses_interak_vending();
    Sequence proses_minum_soda();
    Sequence proses_buka_rice_cooker();
    Sequence proses_masukkan_cokelat_ke_kotak();
    Sequence proses_tendang_kursi_roda();
    Sequence proses_munculkan_skenarionya(int id);
    Sequence proses_siap_lari_dari_rizud();

    // Shared by the rules: clip k of the raycaster once on the short source, the director's clip
    // k once on its short source, a conversation from its first line, the desktop walk mode
    // whatever rig is present, and a task prompt with a UI text.
    void clip(int k);
    void director_clip(int k);
    void conversation(int n);
    void desktop_mode(int m);
    void task_with_text(int ui_id);
    void hide_task();
};

}  // namespace vid
