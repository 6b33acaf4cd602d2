/*
 * Finds the world-space box around an object's drawn shapes by walking it and its children depth
 * first. Each shape starts as a local half size, has its corners carried to world space by its
 * matrix, and is folded into one running box that begins empty. Nothing is cached, so a call walks
 * the whole subtree again.
 */
#include "game/vehicle/RVK_GetBounds.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/multi_part_renderer.h"

namespace vid {

namespace {

// Half sizes of the unit shapes, as the shape meshes are built.
vec3 shape_half_size(Shape s) {
    switch (s) {
    case Shape::Box:
    case Shape::Sphere: return vec3(0.5f);
    case Shape::Capsule:
    case Shape::Cylinder: return vec3(0.5f, 1, 0.5f);
    case Shape::Plane: return vec3(5, 0, 5);
    case Shape::Quad:
    case Shape::Disc: return vec3(0.5f, 0.5f, 0);
    }
    return vec3(0.5f);
}

// A rotated shape can reach furthest at any corner, so all eight are transformed. Bits 0, 1 and 2
// of i pick the signs of x, y and z: i = 5 gives (+x, -y, +z). Corner 0, all negative, seeds min
// and max, so the loop starts at 1.
RVK_Bounds box_around(const mat4& m, vec3 half) {
    RVK_Bounds b;
    b.empty = false;
    b.min = b.max = vec3(m * vec4(-half, 1));
    for (int i = 1; i < 8; ++i) {
        const vec3 corner((i & 1 ? 1 : -1) * half.x, (i & 2 ? 1 : -1) * half.y, (i & 4 ? 1 : -1) * half.z);
        const vec3 p(m * vec4(corner, 1));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void gather(const GameObject& o, RVK_Bounds& all) {
    if (auto* r = o.get_component<MeshRenderer>()) all.encapsulate(RVK_GetBounds::renderer_bounds(*r));
    if (auto* body = o.get_component<MultiPartRenderer>())
        for (const auto& part : body->parts)
            all.encapsulate(box_around(body->part_matrix(part), shape_half_size(part.shape)));
    for (const GameObject* child : o.children()) gather(*child, all);
}

}  // namespace

void RVK_Bounds::encapsulate(const RVK_Bounds& other) {
    // An empty box still holds zeros in min and max; merging those would stretch the result to the
    // world origin.
    if (other.empty) return;
    if (empty) {
        *this = other;
        return;
    }
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

RVK_Bounds RVK_GetBounds::renderer_bounds(const MeshRenderer& renderer) {
    return box_around(renderer.transform().local_to_world(), shape_half_size(renderer.shape));
}

vec3 RVK_GetBounds::GetBoundsCenter(const GameObject& object) {
    RVK_Bounds all;
    gather(object, all);
    return all.empty ? object.transform.position() : all.center();
}

}  // namespace vid
