#pragma once
// On the player: walking into the volume named "Cube_deteksi_mau_dikejar" turns the player toward
// Rizud and starts his chase. The volume is switched off on that first entry, so it fires once.
#include "engine/core/component.h"

namespace vid {

class sc_raycast;

class sc_player_melihat_target : public Component {
public:
    sc_raycast* sc_Raycast = nullptr;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace vid
