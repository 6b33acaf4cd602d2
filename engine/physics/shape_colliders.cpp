/*
 * Turns box, sphere, capsule and mesh colliders into world-space triangles and works out their
 * volumes. Shapes append to the caller's lists and shift their indices by the vertices already
 * there, so several can share one pair of lists. Boxes and meshes go through the object's full
 * matrix; spheres and capsules put the scale into their dimensions first and are then only turned
 * and moved, which keeps them round. The mesh methods all start from local_mesh, so a broken mesh
 * gives no triangles, no volume and a centre at the origin.
 */
#include "engine/physics/shape_colliders.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_world.h"

namespace vid {

namespace {

void append_box(const mat4& to_world, vec3 center, vec3 size, std::vector<vec3>& vertices, std::vector<int>& indices) {
    const int base = int(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: bit 0 is x, bit 1 y and bit 2 z, so corner 5 lies at
        // +x, -y, +z. The face table below relies on this numbering.
        const vec3 corner = center + size * 0.5f * vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        vertices.push_back(vec3(to_world * vec4(corner, 1)));
    }
    // Two triangles a side, in the order -z, +z, -y, +y, -x, +x, wound counter-clockwise seen from
    // outside.
    static const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (auto& f : faces)
        for (int k : f) indices.push_back(base + k);
}

// A mirrored object has negative scale; sizes and volumes need its magnitude.
vec3 abs_scale(const Transform& t) { return glm::abs(t.lossy_scale()); }

}  // namespace

void append_capsule_triangles(const mat4& to_world, float radius, float cylinder_length, std::vector<vec3>& vertices,
                              std::vector<int>& indices) {
    constexpr int segments = 12, rings = 4;  // rings per hemisphere
    const int base = int(vertices.size());
    // Rows from the bottom pole to the top pole; the cylinder joins the two middle rows.
    std::vector<std::pair<float, float>> rows;  // (height, ring radius)
    // The angle runs from -90 to 0 degrees: the first row is the pole, with radius 0 at height
    // -cylinder_length / 2 - radius, and the last is the full ring where the cylinder begins.
    for (int i = 0; i <= rings; ++i) {
        const float a = -glm::pi<float>() / 2 + glm::pi<float>() / 2 * float(i) / rings;
        rows.emplace_back(-cylinder_length / 2 + radius * std::sin(a), radius * std::cos(a));
    }
    // The middle ring is added a second time at the cylinder's top. With length 0 both copies
    // coincide and the band between them has no area, which is how a sphere comes out of the same
    // code.
    for (int i = 0; i <= rings; ++i) {
        const float a = glm::pi<float>() / 2 * float(i) / rings;
        rows.emplace_back(cylinder_length / 2 + radius * std::sin(a), radius * std::cos(a));
    }
    for (auto& [y, r] : rows)
        for (int s = 0; s < segments; ++s) {
            const float a = 2 * glm::pi<float>() * float(s) / segments;
            vertices.push_back(vec3(to_world * vec4(r * std::cos(a), y, r * std::sin(a), 1)));
        }
    for (int row = 0; row + 1 < int(rows.size()); ++row)
        for (int s = 0; s < segments; ++s) {
            // The remainder closes the ring: after column 11 comes column 0 of the same row.
            const int a = base + row * segments + s, b = base + row * segments + (s + 1) % segments;
            const int c = a + segments, d = b + segments;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
}

void BoxCollider::world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const {
    append_box(transform().local_to_world(), center, size, vertices, indices);
}

float BoxCollider::world_volume() const {
    const vec3 s = glm::abs(size) * abs_scale(transform());
    return s.x * s.y * s.z;
}

void SphereCollider::world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const {
    const vec3 s = abs_scale(transform());
    // The largest scale wins, so radius 0.5 under scale (1, 2, 3) becomes 1.5. The pose below
    // leaves scale out because r already holds it.
    const float r = radius * std::max({s.x, s.y, s.z});
    const mat4 pose =
        glm::translate(mat4(1), transform().transform_point(center)) * glm::mat4_cast(transform().rotation());
    append_capsule_triangles(pose, r, 0, vertices, indices);
}

float SphereCollider::world_volume() const {
    const vec3 s = abs_scale(transform());
    const float r = radius * std::max({s.x, s.y, s.z});
    return 4.0f / 3.0f * glm::pi<float>() * r * r * r;
}

quat CapsuleCollider::axis_rotation() const {
    // Minus a quarter turn about z takes +y to +x; below, a quarter turn about x takes +y to +z.
    if (direction == 0) return glm::angleAxis(-glm::pi<float>() / 2, vec3(0, 0, 1));
    if (direction == 2) return glm::angleAxis(glm::pi<float>() / 2, vec3(1, 0, 0));
    return quat(1, 0, 0, 0);
}

static void capsule_dimensions(const CapsuleCollider& c, float& radius, float& cylinder) {
    const vec3 s = abs_scale(c.transform());
    const int axis = std::clamp(c.direction, 0, 2);
    const float along = s[axis];
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    radius = c.radius * across;
    cylinder = std::max(0.0f, c.height * along - 2 * radius);
}

void CapsuleCollider::world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const {
    float r, cyl;
    capsule_dimensions(*this, r, cyl);
    // The capsule is built along y, so axis_rotation acts first and the object's own rotation
    // after it.
    const mat4 pose = glm::translate(mat4(1), transform().transform_point(center)) *
                      glm::mat4_cast(transform().rotation() * axis_rotation());
    append_capsule_triangles(pose, r, cyl, vertices, indices);
}

float CapsuleCollider::world_volume() const {
    float r, cyl;
    capsule_dimensions(*this, r, cyl);
    return glm::pi<float>() * r * r * (cyl + 4.0f / 3.0f * r);
}

bool MeshCollider::local_mesh(std::vector<vec3>& out_vertices, std::vector<int>& out_indices) const {
    if (mesh == "box") {
        append_box(mat4(1), vec3(0), vec3(1), out_vertices, out_indices);
        return true;
    }
    if (mesh == "quad") {
        const int base = int(out_vertices.size());
        out_vertices.insert(out_vertices.end(),
                            {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
        out_indices.insert(out_indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        return true;
    }
    // An explicit list counts only when no primitive is named; any other name fails here even if
    // vertices are given.
    if (!mesh.empty() || triangles.empty() || triangles.size() % 3 != 0) return false;
    // Every index is checked before anything is appended, so a failure leaves the caller's lists
    // as they were.
    for (int i : triangles)
        if (i < 0 || i >= int(vertices.size())) return false;
    const int base = int(out_vertices.size());
    out_vertices.insert(out_vertices.end(), vertices.begin(), vertices.end());
    for (int i : triangles) out_indices.push_back(base + i);
    return true;
}

void MeshCollider::awake() {
    // The mesh is built here only to report a broken one; the collider still wakes and goes on
    // without a shape.
    std::vector<vec3> v;
    std::vector<int> i;
    if (!local_mesh(v, i))
        log("MeshCollider on '", game_object().name, "': mesh is neither \"box\", \"quad\" nor a valid list of ",
            "vertices and triangles; it has no shape");
    Collider::awake();
}

void MeshCollider::world_triangles(std::vector<vec3>& out_vertices, std::vector<int>& out_indices) const {
    // Vertices before this one belong to earlier shapes and are in world space already, so only
    // the new ones are transformed.
    const std::size_t first = out_vertices.size();
    if (!local_mesh(out_vertices, out_indices)) return;
    const mat4 m = transform().local_to_world();
    for (std::size_t i = first; i < out_vertices.size(); ++i) out_vertices[i] = vec3(m * vec4(out_vertices[i], 1));
}

vec3 MeshCollider::local_center() const {
    std::vector<vec3> v;
    std::vector<int> i;
    if (!local_mesh(v, i) || v.empty()) return vec3(0);
    // The middle of the bounding box, not the average of the vertices, so a finely divided side
    // does not pull the centre towards it.
    vec3 lo = v[0], hi = v[0];
    for (auto& p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return (lo + hi) * 0.5f;
}

float MeshCollider::world_volume() const {
    std::vector<vec3> v;
    std::vector<int> i;
    if (!local_mesh(v, i) || v.empty()) return 0;
    vec3 lo = v[0], hi = v[0];
    for (auto& p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const vec3 s = (hi - lo) * abs_scale(transform());
    // This is the volume of the scaled bounding box, an estimate for most meshes. The floor on
    // each side keeps flat ones above zero: an unscaled quad counts as 1 * 1 * 0.001.
    return std::max(s.x, 1e-3f) * std::max(s.y, 1e-3f) * std::max(s.z, 1e-3f);
}

VID_REGISTER(Collider) { FIELD(is_trigger); }

VID_REGISTER(BoxCollider) {
    type.base<Collider>();
    FIELD(center);
    FIELD(size);
}

VID_REGISTER(SphereCollider) {
    type.base<Collider>();
    FIELD(center);
    FIELD(radius);
}

VID_REGISTER(CapsuleCollider) {
    type.base<Collider>();
    FIELD(center);
    FIELD(radius);
    FIELD(height);
    FIELD(direction);
}

VID_REGISTER(MeshCollider) {
    type.base<Collider>();
    FIELD(mesh);
    FIELD(vertices);
    FIELD(triangles);
    FIELD(convex);
}

}  // namespace vid
