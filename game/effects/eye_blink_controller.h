#pragma once
// Feeds an eye material its blink: while `kedip` is set, every frame, "_BlinkSpeed" and
// "_BlinkAmount" are written from the fields; the eye shader closes the lid from them.
#include "engine/core/component.h"

namespace vid {

class Material;

class EyeBlinkController : public Component {
public:
    Material* eyeMaterial = nullptr;
    float blinkSpeed = 1;
    float blinkAmount = 1;
    bool kedip = false;

    void update() override;
};

}  // namespace vid
