#pragma once
// The antagonist: his animators, the props he carries, his head direction and his scripted actions.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_gerakan_the_davide_voda : public Component {
public:
    Animator* anim_cc_davide_voda = nullptr;
    Animator* anim_cc_gerinda = nullptr;
    GameObject* kantong_3 = nullptr;
    GameObject* kapak_di_tangan = nullptr;           // the axe as he carries it
    GameObject* kapak_di_tangan_eksekusi = nullptr;  // the axe in the execution pose
    GameObject* gerinda_di_tangan_the_prayer = nullptr;
    std::vector<HeadAim*> head_aim;  // element 0 aims at target 1, element 1 at target 2
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;

    void update() override;
    void ganti_arah_kepala(int id);
    void siap_menggerinda_tangan();
    Sequence proses_taroh_kantong_1();
    Sequence proses_ambil_kapak();
    Sequence proses_lepas_kaki();
};

}  // namespace vid
