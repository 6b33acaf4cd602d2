/*
 * Edits a line's points by index and converts them to world space on request.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/material_library.h"

namespace vid {

// A negative count empties the line, and a smaller one drops points from the end.
void LineRenderer::set_position_count(int n) { positions.resize(std::size_t(std::max(n, 0)), vec3(0)); }

void LineRenderer::set_position(int index, vec3 p) {
    if (index >= 0 && std::size_t(index) < positions.size()) positions[std::size_t(index)] = p;
}

vec3 LineRenderer::get_position(int index) const {
    if (index >= 0 && std::size_t(index) < positions.size()) return positions[std::size_t(index)];
    // Reads the same as a real point at the origin, so check position_count() where that matters.
    return vec3(0);
}

std::vector<vec3> LineRenderer::world_positions() const {
    if (use_world_space) return positions;
    const mat4 m = transform().local_to_world();
    std::vector<vec3> out;
    out.reserve(positions.size());
    // w = 1 makes the object's translation apply.
    for (auto& p : positions) out.push_back(vec3(m * vec4(p, 1)));
    return out;
}

VID_REGISTER(LineRenderer) {
    FIELD(positions);
    FIELD(start_width);
    FIELD(end_width);
    FIELD(colors);
    FIELD(material);
    FIELD(use_world_space);
}

}  // namespace vid
