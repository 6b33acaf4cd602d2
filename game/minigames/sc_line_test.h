#pragma once
// A drawing test bench, in no part of the story: free-hand polylines under the pointer, with a dot
// on the canvas at every point.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace vid {

class sc_line_test : public Component {
public:
    Material* mat = nullptr;
    float dotRadius = 10;
    Camera* cam = nullptr;
    Canvas* canvas = nullptr;
    std::vector<vec3> points;

    void start() override;
    void update() override;

private:
    LineRenderer* line_ = nullptr;
    void add_dot(vec2 screen);
};

}  // namespace vid
