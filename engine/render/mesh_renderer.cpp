/*
 * Puts a material in slot 0, creating the slot if needed, and registers the scene fields.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/material_library.h"

namespace vid {

void MeshRenderer::set_material(Material* m) {
    if (materials.empty())
        materials.push_back(m);
    else
        materials[0] = m;
}

VID_REGISTER(MeshRenderer) {
    FIELD(shape);
    FIELD(materials);
}

}  // namespace vid
