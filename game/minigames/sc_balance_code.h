#pragma once
// The balance walk's beam: it keeps tilting by itself about its own z axis and the player tilts it
// back with two buttons (touch) or the two mouse buttons (desktop). The ball must stay on it until
// the 30-second countdown runs out. Stage 1 is filmed from the front; stage 2 from the side, where
// the countdown also drives Vidiru's first steps.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vid {

class sc_bola_balance;
class sc_script_utama;
class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_gerakan_player;

class sc_balance_code : public Component {
public:
    float rotationAmount = 0;  // the drift, degrees per second, signed
    bool mulai = false;
    float timeRemaining = 0;
    int tingkat_kesulitan = 5;  // 1 (easiest) to 5
    GameObject* lok_batang_keseimbangan = nullptr;
    Image* Image_mouse_klik_kiri = nullptr;
    Image* Image_mouse_klik_kanan = nullptr;
    GameObject* Button_atas_kiri = nullptr;
    GameObject* Button_atas_kanan = nullptr;
    GameObject* button_play_balance = nullptr;
    Text* Text_seimbangkan_bola_P = nullptr;
    GameObject* bolanya = nullptr;
    sc_bola_balance* sc_Bola_Balance = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
    sc_gerakan_player* sc_Gerakan_Player = nullptr;
    Animator* anim_cc_vidiru = nullptr;

    void prepare() override;
    void start() override;
    void update() override;

    void start_balance();
    void fungsi_tekan_tombol_merah_balance();
    void fungsi_tekan_tombol_biru_balance();
    void fungsi_lepas_tombol_merah_balance();
    void fungsi_lepas_tombol_biru_balance();
    void gerakan_batang_balance();
    Sequence proses_belajar_jalan(int detik);

    // The drift's size at a difficulty (degrees per second); the table's ends outside 1 to 5.
    static float drift_for(int difficulty);

private:
    void read_mouse();
    void nudge(float degrees);
    void press_button(float degrees);
    void release_button(float sign);
    int stage() const;
};

}  // namespace vid
