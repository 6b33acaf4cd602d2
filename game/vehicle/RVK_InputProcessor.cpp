/*
 * Turns the manager's values and the on-screen button states into the input record that this
 * component exposes. The button handlers just store a state and pose the arms; update() later
 * combines that state with the manager's values, once per frame. On a handheld the button pass
 * runs second and has the last word on throttle, steering and brake.
 */
#include "game/vehicle/RVK_InputProcessor.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/vehicle/RVK_InputManager.h"

namespace vid {

namespace {

// Moves by at most step and lands exactly on the target, never past it: with a step of 0.1, going
// from 0 to 1 gives 0.1, while 0.95 goes straight to 1.
float move_toward(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

}  // namespace

void RVK_InputProcessor::awake() { manager_ = &RVK_InputManager::Instance(scene()); }

void RVK_InputProcessor::update() {
    if (!inputs) inputs = std::make_shared<RVK_Inputs>();
    if (!manager_) manager_ = &RVK_InputManager::Instance(scene());
    // Must come before the dereference below: it creates the manager's record if there is none and
    // brings it up to this frame.
    manager_->read_inputs();
    const RVK_Inputs& from_manager = *manager_->inputs;
    // Scaled by frame time so the ramp takes equally long at any frame rate: factor 5 and a 0.02 s
    // frame give a step of 0.1, so 0 to 1 takes ten frames, or 0.2 s.
    const float step = smoothingFactor * delta_time();

    if (receiveInputsFromInputManager) {
        if (smoothInputs) {
            inputs->throttleInput = move_toward(inputs->throttleInput, from_manager.throttleInput, step);
            inputs->steerInput = move_toward(inputs->steerInput, from_manager.steerInput, step);
            inputs->brakeInput = move_toward(inputs->brakeInput, from_manager.brakeInput, step);
            inputs->handbrakeInput = move_toward(inputs->handbrakeInput, from_manager.handbrakeInput, step);
        } else {
            inputs = manager_->inputs;
        }
    }

    // The handbrake has no button, so while smoothing it keeps the value from the block above.
    if (!on_handheld()) return;
    if (smoothInputs) {
        // From the button toward the manager, not the other way: a held button reads a step
        // short of 1 every frame and a released one drops to the manager's value at once.
        inputs->throttleInput = move_toward(input_gas, from_manager.throttleInput, step);
        // With a step of 0.1 and the manager at 0, a held right button gives 1 - 0.1 = 0.9 and no
        // button gives 0. The start is the button state, not last frame's result, so nothing
        // builds up over frames.
        inputs->steerInput = move_toward(input_setir, from_manager.steerInput, step);
        inputs->brakeInput = move_toward(input_rem, from_manager.brakeInput, step);
    } else {
        inputs = manager_->inputs;
    }
}

void RVK_InputProcessor::OverrideInputs(const RVK_Inputs& newInputs) {
    if (!smoothInputs) {
        // A fresh record replaces the pointer, so a record shared with the manager is not
        // overwritten.
        inputs = std::make_shared<RVK_Inputs>(newInputs);
        return;
    }
    if (!inputs) inputs = std::make_shared<RVK_Inputs>();
    const float step = smoothingFactor * delta_time();
    inputs->throttleInput = move_toward(inputs->throttleInput, newInputs.throttleInput, step);
    inputs->steerInput = move_toward(inputs->steerInput, newInputs.steerInput, step);
    inputs->brakeInput = move_toward(inputs->brakeInput, newInputs.brakeInput, step);
    inputs->handbrakeInput = move_toward(inputs->handbrakeInput, newInputs.handbrakeInput, step);
}

// Arms pushing the wheels (2) or resting (1); only the phone's buttons move them.
void RVK_InputProcessor::pose_arms(int aksi) {
    if (!on_handheld()) return;
    with(anim_cc_vidiru, [&](Animator& a) {
        a.set_integer("aksi", aksi);
        a.set_integer("aksi2", 1);
    });
}

void RVK_InputProcessor::fungsi_tombol_gas() {
    input_gas = 1;
    pose_arms(2);
}

void RVK_InputProcessor::fungsi_lepas_tombol_gas() {
    input_gas = 0;
    pose_arms(1);
}

void RVK_InputProcessor::fungsi_tombol_rem() {
    input_rem = 1;
    pose_arms(2);
}

void RVK_InputProcessor::fungsi_lepas_tombol_rem() {
    input_rem = 0;
    pose_arms(1);
}

void RVK_InputProcessor::fungsi_tombol_kiri() { input_setir = -1; }

void RVK_InputProcessor::fungsi_tombol_kanan() { input_setir = 1; }

// Left and right share one value: the latest press wins, and this one release centres the steering
// whichever side was held.
void RVK_InputProcessor::fungsi_lepas_tombol_setir() { input_setir = 0; }

VID_REGISTER(RVK_InputProcessor) {
    FIELD(inputs);
    FIELD(receiveInputsFromInputManager);
    FIELD(smoothInputs);
    FIELD(smoothingFactor);
    FIELD(input_gas);
    FIELD(input_rem);
    FIELD(input_setir);
    FIELD(anim_cc_vidiru);
    OP(fungsi_tombol_gas);
    OP(fungsi_lepas_tombol_gas);
    OP(fungsi_tombol_rem);
    OP(fungsi_lepas_tombol_rem);
    OP(fungsi_tombol_kiri);
    OP(fungsi_tombol_kanan);
    OP(fungsi_lepas_tombol_setir);
}

}  // namespace vid
