/*
 * Hands each effect's settings to its material by property name. An effect that is off writes
 * nothing, so settings changed meanwhile reach the material on the first update after it is
 * switched on.
 */
#include "game/effects/image_effects.h"

#include "engine/core/reflection.h"
#include "engine/render/material_library.h"

namespace vid {

void LinesEffect::update() {
    if (!on || !material) return;
    material->set_int("_Amount", amount);
    material->set_float("_Strength", strength);
    material->set_float("_Angle", angle);
}

void PosterizeEffect::update() {
    if (!on || !material) return;
    // The level is kept as a whole number but handed over as a float property.
    material->set_float("_Level", float(level));
}

void RGBShiftEffect::update() {
    if (!on || !material) return;
    material->set_float("_Amount", amount);
    material->set_float("_Speed", speed);
}

VID_REGISTER(LinesEffect) {
    FIELD(on);
    FIELD(amount);
    FIELD(strength);
    FIELD(angle);
    FIELD(material);
}

VID_REGISTER(PosterizeEffect) {
    FIELD(on);
    FIELD(level);
    FIELD(material);
}

VID_REGISTER(RGBShiftEffect) {
    FIELD(on);
    FIELD(amount);
    FIELD(speed);
    FIELD(material);
}

}  // namespace vid
