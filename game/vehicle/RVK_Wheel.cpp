/*
 * Samples the wheel collider in the physics step and copies its pose to the visual wheel in late
 * update. Without a collider both steps do nothing and the fields keep their last values.
 */
#include "game/vehicle/RVK_Wheel.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "game/vehicle/RVK_Drivetrain.h"

namespace vid {

void RVK_Wheel::awake() {
    if (!wheelCollider) wheelCollider = game_object().get_component<WheelCollider>();
}

void RVK_Wheel::fixed_update() {
    if (!wheelCollider) return;
    WheelHit hit;
    isGrounded = wheelCollider->is_grounded() && wheelCollider->get_ground_hit(hit);
    rpm = wheelCollider->rpm();
    // The hit is used only when grounded. Negative slip counts as none, and slip above 1 as 1.
    const float slip = isGrounded ? std::clamp(hit.forward_slip, 0.0f, 1.0f) : 0.0f;
    const RVK_Drivetrain* vehicle = game_object().get_component_in_parent<RVK_Drivetrain>();
    const float scale_y = vehicle ? vehicle->transform().lossy_scale().y : transform().lossy_scale().y;
    // Full slip takes a quarter off: 280 rpm with radius 0.3 and scale 1 gives 30 without slip and
    // 22.5 at slip 1.
    wheelRPMToSpeed = rpm * wheelCollider->radius / 2.8f * (1.0f + (0.75f - 1.0f) * slip) * scale_y;
}

// The visual wheel sits where the suspension holds it and spins and steers with the collider.
void RVK_Wheel::late_update() {
    if (!wheelCollider || !wheelModel) return;
    vec3 position;
    quat rotation;
    wheelCollider->get_world_pose(position, rotation);
    wheelModel->transform.set_position_and_rotation(position, rotation);
}

VID_REGISTER(RVK_Wheel) {
    FIELD(wheelCollider);
    FIELD(wheelModel);
    FIELD(isGrounded);
    FIELD(rpm);
    FIELD(wheelRPMToSpeed);
}

}  // namespace vid
