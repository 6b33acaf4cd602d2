#pragma once
// A polyline drawn as a flat band that always faces the camera: its points (in world space, or
// in the object's space when `use_world_space` is off), a width running from `start_width` to
// `end_width`, and a colour gradient along its length, multiplied into its material's colour.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/render/gradient.h"

namespace vid {

class Material;

class LineRenderer : public Component {
public:
    std::vector<vec3> positions;
    float start_width = 0.1f;
    float end_width = 0.1f;
    Gradient colors = Gradient::constant(Color{});
    Material* material = nullptr;
    bool use_world_space = true;

    int position_count() const { return int(positions.size()); }
    // New points start at the origin; existing ones are kept.
    void set_position_count(int n);
    // Out-of-range indices are ignored.
    void set_position(int index, vec3 p);
    vec3 get_position(int index) const;
    void set_width(float w) { start_width = end_width = w; }
    void set_colors(Color start, Color end) { colors = Gradient::between(start, end); }

    // The points in world space.
    std::vector<vec3> world_positions() const;
};

}  // namespace vid
