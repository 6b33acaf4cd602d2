#pragma once
// Draws one simple shape with the materials in its slots. Slot 0 is the shape's own material;
// every further slot draws the same shape again on top with its material (an overlay), as
// engines do when a mesh has more materials than parts. An invisible material draws nothing; a
// renderer without materials, or a null slot, shows the plain default surface.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/shape.h"

namespace vid {

class Material;

class MeshRenderer : public Component {
public:
    Shape shape = Shape::Box;
    std::vector<Material*> materials;

    Material* material() const { return materials.empty() ? nullptr : materials[0]; }
    void set_material(Material* m);  // slot 0
};

}  // namespace vid
