#pragma once
// The care-home chapter's controller: it holds the chapter's actors and cameras, which the
// chapter's conversation drives line by line.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace vid {

class sc_skenario_panti : public Component {
public:
    Animator* anim_cc_pintu = nullptr;
    Animator* anim_cc_suster = nullptr;
    Animator* anim_cc_gerak_suster = nullptr;
    Animator* anim_cc_vedez = nullptr;
    Animator* anim_the_davide_voda = nullptr;
    GameObject* camera_cutscene_1 = nullptr;
    GameObject* camera_cutscene_2 = nullptr;
    GameObject* camera_cutscene_3 = nullptr;
    AudioSource* audio_ss_singkat = nullptr;
    std::vector<AudioClip*> suara_klipnya;
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;

    void ganti_material(int v);
};

}  // namespace vid
