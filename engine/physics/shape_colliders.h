#pragma once
// The solid shapes: box, sphere, capsule and triangle mesh. Sizes are in the object's local space
// and follow its scale.
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace vid {

class BoxCollider : public Collider {
public:
    vec3 center{0.0f};
    vec3 size{1.0f};

    void world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const override;
    vec3 local_center() const override { return center; }
    float world_volume() const override;
};

class SphereCollider : public Collider {
public:
    vec3 center{0.0f};
    float radius = 0.5f;

    void world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const override;
    vec3 local_center() const override { return center; }
    float world_volume() const override;
};

class CapsuleCollider : public Collider {
public:
    vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // the long axis: 0 x, 1 y, 2 z

    // The rotation that takes local y onto the long axis.
    quat axis_rotation() const;
    void world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const override;
    vec3 local_center() const override { return center; }
    float world_volume() const override;
};

// A triangle mesh: a built-in primitive ("box": the unit cube, "quad": the unit square in the
// x-y plane facing -z) or an explicit list of vertices and triangles (three indices each).
// A convex mesh is its vertices' hull and may move with a dynamic body; a concave one is static
// or kinematic only.
class MeshCollider : public Collider {
public:
    std::string mesh;
    std::vector<vec3> vertices;
    std::vector<int> triangles;
    bool convex = false;

    // The mesh in local space, primitive or explicit; false (and nothing) for a broken mesh.
    bool local_mesh(std::vector<vec3>& vertices, std::vector<int>& indices) const;

    void awake() override;
    void world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const override;
    vec3 local_center() const override;
    float world_volume() const override;
};

// Appends a capsule (or a sphere, with cylinder length 0) along local y as triangles.
void append_capsule_triangles(const mat4& to_world, float radius, float cylinder_length, std::vector<vec3>& vertices,
                              std::vector<int>& indices);

}  // namespace vid
