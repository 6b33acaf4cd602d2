#pragma once
// The wheelchair's driver inputs: the vehicle action map (through the input manager) on every
// device, and on a phone the gas, brake and steering buttons of the wheelchair panel, smoothed
// per frame for the drivetrain. Pressing gas or brake on a phone also shows Vidiru's arms pushing
// the wheels.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "game/vehicle/RVK_Inputs.h"

namespace vid {

class RVK_InputManager;

class RVK_InputProcessor : public Component {
public:
    std::shared_ptr<RVK_Inputs> inputs = std::make_shared<RVK_Inputs>();
    bool receiveInputsFromInputManager = true;
    bool smoothInputs = true;
    float smoothingFactor = 5;  // the most an input moves in a second while smoothing
    float input_gas = 0;        // 1 while the gas button is held
    float input_rem = 0;        // 1 while the brake button is held
    float input_setir = 0;      // -1 left, 1 right, 0 neither
    Animator* anim_cc_vidiru = nullptr;

    void fungsi_tombol_gas();
    void fungsi_lepas_tombol_gas();
    void fungsi_tombol_rem();
    void fungsi_lepas_tombol_rem();
    void fungsi_tombol_kiri();
    void fungsi_tombol_kanan();
    void fungsi_lepas_tombol_setir();

    // Takes inputs from elsewhere: smoothed toward them, or as they are.
    void OverrideInputs(const RVK_Inputs& newInputs);

    void awake() override;
    void update() override;

private:
    void pose_arms(int aksi);
    RVK_InputManager* manager_ = nullptr;
};

}  // namespace vid
