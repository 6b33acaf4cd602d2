#pragma once
// The balance walk's ball: a real body rolling on the beam. Rolling into a boundary volume (tag
// "batas") makes Vidiru fall, the game gets one step easier, and the stage is offered again.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_balance_code;
class sc_script_utama;
class sc_isi_dialog;

class sc_bola_balance : public Component {
public:
    sc_balance_code* sc_Balance_Code = nullptr;
    Animator* anim_cc_vidiru = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    GameObject* Panel_balanced_ball = nullptr;
    GameObject* batang_keseimbangan = nullptr;

    void on_trigger_enter(Collider& other) override;

    Sequence proses_vidiru_jatuh_samping(std::string nama_batas);
    Sequence proses_vidiru_jatuh_depan();

private:
    void easier();
    void open_fall_conversation();
};

}  // namespace vid
