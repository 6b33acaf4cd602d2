#pragma once
// A television that is on: its screen (slot 1) shows another random picture every 3 s.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_televisi : public Component {
public:
    MultiPartRenderer* mesh_tv = nullptr;
    std::vector<Material*> mat_tv;
    bool nyala = false;
    int randoom = 0;
    AudioSource* audio_ss_tv = nullptr;  // started by whoever switches it on

    void prepare() override;
    void update() override;
    Sequence proses_ganti_gambar();
};

}  // namespace vid
