#pragma once
// The arrow that hovers over the balance walk's ball and points down at it.
#include "engine/core/component.h"

namespace vid {

class sc_arah_penanda_bola : public Component {
public:
    GameObject* ball = nullptr;
    GameObject* arrow = nullptr;
    float heightOffset = 2;

    void update() override;
};

}  // namespace vid
