#pragma once
// Shakes a camera: while `shakeDuration` is above 0 the camera sits at a random point around its
// rest position, `shakeAmount` units away at most, and the duration runs down by
// `decreaseFactor` per second. Idle, it is pinned to its rest position, so code that moves a
// shaking camera's rest position disables this component, moves the camera and enables it again.
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class sc_camera_bergetar : public Component {
public:
    GameObject* camTransform = nullptr;  // the object that shakes; this one when not set
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    vec3 originalPos{0};

    void awake() override;
    void on_enable() override;
    void update() override;

    void kamera_bergetar(float duration);
};

}  // namespace vid
