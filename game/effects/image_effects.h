#pragma once
// The three full-screen looks of the horror scenes, on a camera: dark lines across the picture,
// fewer colour steps, and the red and blue channels sliding apart. Each feeds its fields to its
// material every frame while `on`, and the camera draws its image through that material; off, the
// image goes to the screen unchanged from the next frame on.
#include "engine/render/camera.h"

namespace vid {

class LinesEffect : public ImageEffect {
public:
    bool on = false;
    int amount = 400;
    float strength = 0.5f;
    float angle = 0.5f;
    Material* material = nullptr;

    void update() override;
    Material* effect_material() override { return on ? material : nullptr; }
};

class PosterizeEffect : public ImageEffect {
public:
    bool on = false;
    int level = 4;
    Material* material = nullptr;

    void update() override;
    Material* effect_material() override { return on ? material : nullptr; }
};

class RGBShiftEffect : public ImageEffect {
public:
    bool on = false;
    float amount = 0.05f;
    float speed = 5;
    Material* material = nullptr;

    void update() override;
    Material* effect_material() override { return on ? material : nullptr; }
};

}  // namespace vid
