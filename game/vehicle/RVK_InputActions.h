#pragma once
// The wheelchair's action map, built from the description "RVK_InputActions" that ships inside
// the game: map "Vehicle" (Throttle, Brake, Steering, Handbrake) and map "Camera" (Orbit), with the
// control schemes "Keyboard Mouse", "Gamepad", "G920" and "Oculus Quest".
#include <memory>

#include "engine/input/input_actions.h"

namespace vid {

class RVK_InputActions {
public:
    RVK_InputActions();

    // The description the map is built from.
    static const char* description();

    void Enable() { asset_->enable(); }
    void Disable() { asset_->disable(); }
    const InputActionAsset& asset() const { return *asset_; }

    const InputAction& Throttle() const { return *throttle_; }
    const InputAction& Brake() const { return *brake_; }
    const InputAction& Steering() const { return *steering_; }
    const InputAction& Handbrake() const { return *handbrake_; }
    const InputAction& Orbit() const { return *orbit_; }

private:
    std::unique_ptr<InputActionAsset> asset_;
    const InputAction *throttle_, *brake_, *steering_, *handbrake_, *orbit_;
};

}  // namespace vid
