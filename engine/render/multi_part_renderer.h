#pragma once
// A body made of several shapes whose material slots map to named parts: a character's slot 0 may
// dress the torso, head and arms at once while slot 1 is only the right leg. Each part is a shape
// placed relative to an object (the renderer's own object unless it names another, so animated
// limbs carry their parts along) and draws with the material of its slot. Swapping a slot's
// material re-dresses every part of that slot.
//
// In scene data:
//     {"type": "MultiPartRenderer", "materials": ["mat_anak_normal", "mat_anak_normal"],
//      "parts": [{"name": "torso", "shape": "box", "slot": 0, "position": [0, 1, 0], "scale": [0.4, 0.6, 0.25]},
//                {"name": "leg_right", "shape": "capsule", "slot": 1, "object": "Leg_R", "scale": [0.15, 0.4, 0.15]}]}
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/render/shape.h"

namespace vid {

class Material;

struct RenderPart {
    std::string name;
    Shape shape = Shape::Box;
    int slot = 0;
    GameObject* object = nullptr;  // the object the part moves with; null: the renderer's own
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};
};

class MultiPartRenderer : public Component {
public:
    std::vector<Material*> materials;
    std::vector<RenderPart> parts;

    // The material a part draws with: its slot's, or null when the slot is missing.
    Material* part_material(const RenderPart& part) const;
    const RenderPart* find_part(const std::string& name) const;
    // The part's placement in the world.
    mat4 part_matrix(const RenderPart& part) const;
};

template <>
struct FieldCodec<RenderPart> {
    static std::string name() { return "part"; }
    static bool decode(const Json& j, RenderPart& out, const RefResolver& r, std::string& error);
    static Json encode(const RenderPart& p);
};

}  // namespace vid
