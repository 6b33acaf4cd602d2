#pragma once
// Vidiru's visible body: its seated animation, where its head looks and its material variants.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_player : public Component {
public:
    Animator* anim_cc_player_duduk = nullptr;
    std::vector<HeadAim*> head_aim;
    GameObject* kaki_kanan_dah_putus = nullptr;  // the severed-leg props
    GameObject* kaki_kiri_dah_putus = nullptr;
    bool gantikan_arah_kepala = false;
    int id_arah_kepala = 0;

    void ganti_material(int v);
    void update() override;
    void ganti_arah_kepala(int id);
};

}  // namespace vid
