#pragma once
// The stitching set's materials, kept where the set's other parts can reach them.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/multi_part_renderer.h"

namespace vid {

class sc_skenario_jahit : public Component {
public:
    MultiPartRenderer* skinned_mesh_renderer = nullptr;
    std::vector<Material*> material_1;
    std::vector<Material*> material_2;
};

}  // namespace vid
