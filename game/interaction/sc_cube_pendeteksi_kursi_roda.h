#pragma once
// The seated player's reach from the drivable wheelchair: a volume that notices a door in range
// (and lets the player open it with E or the wheelchair's own button) and the marked spots that
// start the next scene of the story.
#include "engine/core/component.h"

namespace vid {

class sc_raycast;
class sc_script_utama;
class sc_isi_dialog;

class sc_cube_pendeteksi_kursi_roda : public Component {
public:
    sc_raycast* sc_Raycast = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    GameObject* pintu_kamar = nullptr;
    GameObject* pintu_depan = nullptr;
    GameObject* tombol_interaksi_kursi_roda = nullptr;
    GameObject* pintu_dalam_jangkauan = nullptr;  // the door in range, or none
    bool bs_interak = false;
    bool suara_sekali = false;  // one door sound every 3 s

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    void fungsi_tombol_interak();
    void invoke_suara_sekali();

private:
    void door_sound(GameObject* door);
};

}  // namespace vid
