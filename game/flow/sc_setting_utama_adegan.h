#pragma once
// Switches the house between its main set and its stitching set, and shows the stitching set's
// own prompt.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/ui/text.h"

namespace vid {

class sc_isi_dialog_terjemahan_lain;

class sc_setting_utama_adegan : public Component {
public:
    GameObject* adegan_utama = nullptr;
    GameObject* adegan_jahit_menjahit = nullptr;
    int id_pembuka = 0;  // 0 opens the main set, anything else the stitching set
    Text* Text_task = nullptr;
    Animator* anim_textt_task = nullptr;
    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
    // The set's sounds; nothing here plays them.
    AudioSource* audio_ss_musik = nullptr;
    AudioSource* audio_ss_singkat = nullptr;
    std::vector<AudioClip*> suara_klip;

    void awake() override;

    void pemunculan_adegan();
    Sequence proses_munculkan_task();
};

}  // namespace vid
