#pragma once
// A glitch overlay: the image shows a new frame, picked at random from `glithnya`, every 0.15 to
// 0.35 s for as long as the component runs. There is always exactly one wait pending.
#include <vector>

#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class Image;
struct Sprite;

class sc_animasi_glitch_sendiri : public Component {
public:
    Image* gambar_efek_glitch = nullptr;
    std::vector<Sprite*> glithnya;
    float durasi = 0;
    int id_sprite = 0;
    bool mulai_glith_1 = false;

    void start() override;
    void update() override;

    Sequence proses_glitch();
};

}  // namespace vid
