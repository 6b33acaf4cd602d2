#pragma once
// The desktop rig's first-person controller: the kit with the game's movement modes (0 frozen,
// 1 look only, 2 walk and look, 3 walk without looking), the look speed to restore and footsteps
// whose pitch follows the walking speed.
#include "engine/audio/audio_source.h"
#include "game/player/first_person_kit.h"

namespace vid {

class FirstPersonController : public FirstPersonKit {
public:
    float kec_mousenya = 0;  // the look speed given back when looking is allowed
    AudioSource* audio_s_melangkah = nullptr;

    void start() override;

    void bisa_gerak(int mode);
    void load_database();
    void hentikan_suara_langkah_kaki();

protected:
    void on_target_speed(float target_speed) override;
};

}  // namespace vid
