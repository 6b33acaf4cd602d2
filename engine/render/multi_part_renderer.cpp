/*
 * Looks up parts by name, resolves their material and world matrix, and reads them from scene
 * JSON. Nothing is cached: slot and anchor object are followed at each call, so changes to the
 * materials or to a moving limb show at once.
 */
#include "engine/render/multi_part_renderer.h"

#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/material_library.h"

namespace vid {

Material* MultiPartRenderer::part_material(const RenderPart& part) const {
    // Decoding refuses negative slots but does not compare a slot with the material list, so both
    // ends are tested here.
    if (part.slot < 0 || std::size_t(part.slot) >= materials.size()) return nullptr;
    return materials[std::size_t(part.slot)];
}

const RenderPart* MultiPartRenderer::find_part(const std::string& name) const {
    // The first of duplicate names wins. The pointer lasts only until the parts list changes.
    for (auto& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

mat4 MultiPartRenderer::part_matrix(const RenderPart& part) const {
    const Transform& anchor = part.object ? part.object->transform : transform();
    // Applied right to left: scale, rotation, offset, then the anchor. With no rotation, scale 0.5
    // and position (0, 1, 0), the point (1, 0, 0) lands at (0.5, 1, 0) in the anchor's space.
    return anchor.local_to_world() * glm::translate(mat4(1), part.position) * glm::mat4_cast(part.rotation) *
           glm::scale(mat4(1), part.scale);
}

bool FieldCodec<RenderPart>::decode(const Json& j, RenderPart& out, const RefResolver& r, std::string& error) {
    if (!j.is_object()) {
        error = "a part is an object with \"shape\" and \"slot\"";
        return false;
    }
    // Keep in step with the tests below: a key listed only here would be accepted and ignored.
    static const std::set<std::string> keys = {"name", "shape", "slot", "object", "position", "rotation", "scale"};
    RenderPart p;
    for (auto& [key, value] : j.items()) {
        if (!keys.count(key)) {
            error = "unknown key \"" + key + "\" in a part";
            return false;
        }
        std::string why;
        bool ok = true;
        if (key == "name") ok = FieldCodec<std::string>::decode(value, p.name, r, why);
        if (key == "shape") ok = FieldCodec<Shape>::decode(value, p.shape, r, why);
        if (key == "slot")
            ok = FieldCodec<int>::decode(value, p.slot, r, why) && (p.slot >= 0 || (why = "expected 0 or more", false));
        if (key == "object") ok = FieldCodec<GameObject*>::decode(value, p.object, r, why);
        if (key == "position") ok = FieldCodec<vec3>::decode(value, p.position, r, why);
        if (key == "rotation") ok = FieldCodec<quat>::decode(value, p.rotation, r, why);
        if (key == "scale") ok = FieldCodec<vec3>::decode(value, p.scale, r, why);
        if (!ok) {
            error = key + ": " + why;
            return false;
        }
    }
    out = std::move(p);
    return true;
}

Json FieldCodec<RenderPart>::encode(const RenderPart& p) {
    return Json{{"name", p.name}, {"shape", std::string(shape_name(p.shape))}, {"slot", p.slot}};
}

VID_REGISTER(MultiPartRenderer) {
    FIELD(materials);
    FIELD(parts);
}

}  // namespace vid
