#pragma once
// The player rig: which of the two rigs exists, the on-screen touch controls and placing the
// player at numbered locations.
#include "engine/core/component.h"

namespace vid {

class setting_player : public Component {
public:
    GameObject* analog = nullptr;      // on-screen joystick
    GameObject* Button_run = nullptr;  // on-screen run button
    GameObject* the_davide_voda = nullptr;  // the antagonist's object

    void aktifkan_analog_touchscreen(bool aktif);
    void pindahkan_player_ke_lokasi(int id);
};

}  // namespace vid
