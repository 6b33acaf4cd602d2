/*
 * Copies two blink settings into the eye material; clearing `kedip` only stops the copying, and
 * nothing here resets what was last written.
 */
#include "game/effects/eye_blink_controller.h"

#include "engine/core/reflection.h"
#include "engine/render/material_library.h"

namespace vid {

void EyeBlinkController::update() {
    if (!kedip || !eyeMaterial) return;
    eyeMaterial->set_float("_BlinkSpeed", blinkSpeed);
    eyeMaterial->set_float("_BlinkAmount", blinkAmount);
}

VID_REGISTER(EyeBlinkController) {
    FIELD(eyeMaterial);
    FIELD(blinkSpeed);
    FIELD(blinkAmount);
    FIELD(kedip);
}

}  // namespace vid
