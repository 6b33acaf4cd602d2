#pragma once
// Vidiru's mother: her numbered movements, her head direction and her animator.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_gerakan_ibu : public Component {
public:
    Animator* anim_cc_ibu = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 to 3 are head directions 1 to 4
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;

    void ganti_animasi(int id);
    Sequence proses_ganti_animasi(int id);
    void update() override;
    void ganti_arah_kepala(int id);
};

}  // namespace vid
