#pragma once
// One wheel of the wheelchair: reads its engine wheel collider every physics step (on the ground
// or not, rpm, ground speed in km/h) and keeps the visual wheel on the collider's pose.
#include "engine/core/component.h"
#include "engine/physics/wheel_collider.h"

namespace vid {

class RVK_Wheel : public Component {
public:
    WheelCollider* wheelCollider = nullptr;
    GameObject* wheelModel = nullptr;
    bool isGrounded = false;
    float rpm = 0;
    float wheelRPMToSpeed = 0;  // km/h, negative while rolling backward

    void awake() override;
    void fixed_update() override;
    void late_update() override;
};

}  // namespace vid
