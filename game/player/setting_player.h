#pragma once
// The player rig: which of the two rigs exists (decided when the scene wakes), placing the player,
// the wheelchairs and the antagonist at numbered locations, the on-screen touch controls, the
// switch between walking and riding the wheelchair, and the pause menu with the look sensitivity.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/ui/slider.h"

namespace vid {

class CharacterController;
class CharacterControl;
class FirstPersonController;
class sc_isi_dialog;
class sc_untuk_suara_tabrak;
class sc_script_utama;

class setting_player : public Component {
public:
    int id_perangkat = 0;  // 0 handheld rig, 1 desktop rig

    // --- the two rigs ---
    GameObject* PlayerGame_PC = nullptr;
    CharacterController* cc_characterController_PC = nullptr;
    FirstPersonController* personController = nullptr;
    GameObject* PlayerGame_HP = nullptr;
    CharacterController* cc_characterController_HP = nullptr;
    CharacterControl* characterControl = nullptr;
    GameObject* Camera_PC = nullptr;
    GameObject* Camera_HP = nullptr;         // carries a camera shake
    GameObject* PlayerCameraRoot = nullptr;  // the desktop camera's pivot: its local height is the eye height
    GameObject* raycastnya = nullptr;
    GameObject* bagian_tangan = nullptr;  // hand-held props in front of the camera
    GameObject* audio_langkah_PC = nullptr;

    // --- on-screen controls ---
    GameObject* TouchScreen = nullptr;
    GameObject* analog = nullptr;
    GameObject* Button_run = nullptr;
    GameObject* Button_pause = nullptr;
    GameObject* crosshair = nullptr;

    // --- wheelchairs, furniture and people ---
    GameObject* player_dgn_kursi_roda = nullptr;   // the drivable wheelchair with Vidiru in it
    GameObject* kursi_roda_tanpa_orang = nullptr;  // empty wheelchair that can be kicked
    GameObject* kursi_roda_tanpa_orang_tanpa_rigidbody = nullptr;
    GameObject* kursi_lipat_di_kamar = nullptr;
    GameObject* the_davide_voda = nullptr;  // the antagonist's object
    GameObject* mixamorig_LeftLeg_vidiru = nullptr;
    GameObject* mixamorig_RightLeg_vidiru = nullptr;
    GameObject* Camera_cutscene = nullptr;
    std::vector<GameObject*> tanda_panah2xnya;  // arrow markers, hidden at start

    // --- placement markers ---
    GameObject* arah_player_belajar = nullptr;
    GameObject* arah_kursi_belajar = nullptr;
    GameObject* arah_panah_player_depan_meja_belajar = nullptr;
    GameObject* arah_player_makan = nullptr;
    GameObject* arah_kursi_makan = nullptr;
    GameObject* arah_panah_player_depan_meja_makan = nullptr;
    GameObject* arah_player_wastafel = nullptr;
    GameObject* arah_panah_player_depan_wastafel = nullptr;
    GameObject* arah_player_kasur = nullptr;
    GameObject* arah_kursi_kasur = nullptr;
    GameObject* arah_panah_the_davide_voda_di_kamar = nullptr;
    GameObject* arah_panah_the_davide_voda_kapak_kaki_kanan = nullptr;
    GameObject* arah_panah_the_davide_voda_kapak_kaki_kiri = nullptr;
    GameObject* arah_panah_the_davide_voda_duduk = nullptr;
    GameObject* arah_panah_the_davide_voda_kursinya = nullptr;

    // --- pause menu ---
    GameObject* panel_pause = nullptr;
    Slider* slider = nullptr;  // sensitivity / 100
    AudioSource* audio_ss_singkat = nullptr;
    AudioClip* suara_klik = nullptr;
    std::vector<AudioSource*> audio_sourcenya;  // at most 20
    GameObject* panel_game_over = nullptr;
    bool lg_pause = false;
    std::vector<int> id_audio_yg_play = std::vector<int>(20, 0);
    std::vector<float> timePaused_audio = std::vector<float>(20, 0.0f);

    // --- links ---
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    sc_untuk_suara_tabrak* sc_Untuk_Suara_Tabrak = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;

    std::string kaki_yg_dipilih;  // "kiri" or "kanan": the leg chosen for the axe

    void awake() override;
    void start() override;
    void update() override;
    void late_update() override;

    // Placement.
    void pindahkan_player_ke_lokasi(int id);
    void pindahkan_player_ke_depan_rumah(GameObject* marker);
    void hilang_munculkan_playernya(bool aktif);
    void invoke_suara_kursi_roda_muncul();
    void aktifkan_analog_touchscreen(bool aktif);
    void ganti_posisi_the_davide_voda(int id);
    void munculkan_kursi_roda_vidiru_di_kamar();

    // Pause menu.
    void sesuaikan_sensitivity();
    void fungsi_tombol_pause();
    void fungsi_tombol_back_pause_menu();
    void fungsi_tombol_reset_sensitivity();
    void fungsi_tombol_ke_main_menu();
    Sequence proses_ke_main_menu();
    void pausekan_audio();
    void play_audionya();

private:
    // The placement steps the location table is written in.
    void place_rig(GameObject* marker, bool half_height);
    void crosshair_transparent();
    void wheelchair_panels();
    void walking_panels();
    void freeze_player();
    void arm_desktop_rig();
    void wheelchair_seat(GameObject* marker);
    void set_reach(float reach);
    void place_axe_rig(GameObject* marker, bool half_height, float eye_height);
    std::size_t tracked_sources() const;
};

}  // namespace vid
