/*
 * Builds the triangle mesh of each shape and translates shapes to and from their names.
 * build_shape_mesh drives a Builder, whose faces, discs and lathed surfaces append vertices to one
 * mesh and pass their triangles through a single method that settles the winding. That method
 * reads the vertices' normals, so vertices must be added before the triangles that use them. The
 * radii in shape_radius are constants kept apart from the meshes, so changing a shape's size means
 * changing both.
 */
#include "engine/render/shape.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace vid {
namespace {

// A full turn takes 25 vertices, not 24: the first and last share a place but have u = 0 and u =
// 1, so a texture can wrap round without running backwards in the last segment.
constexpr int segments = 24;

// Read in both directions. A shape absent from it could not be loaded by name and would be written
// as "box".
constexpr std::array<std::pair<Shape, std::string_view>, 7> names = {{{Shape::Box, "box"},
                                                                      {Shape::Sphere, "sphere"},
                                                                      {Shape::Capsule, "capsule"},
                                                                      {Shape::Cylinder, "cylinder"},
                                                                      {Shape::Plane, "plane"},
                                                                      {Shape::Quad, "quad"},
                                                                      {Shape::Disc, "disc"}}};

struct Builder {
    ShapeMesh mesh;

    std::uint32_t vertex(vec3 p, vec3 n, vec2 uv) {
        mesh.vertices.push_back({p, n, uv});
        return std::uint32_t(mesh.vertices.size() - 1);
    }
    // Adds a triangle facing the way its vertices' normals point; slivers are dropped.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& va = mesh.vertices[a];
        const auto& vb = mesh.vertices[b];
        const auto& vc = mesh.vertices[c];
        const vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        // The cross product is twice the triangle's area. At a pole a whole ring shrinks to one
        // point, so one half of each quad there has no area and is dropped.
        if (glm::dot(face, face) < 1e-12f) return;
        const vec3 outward = va.normal + vb.normal + vc.normal;
        // Swapping two corners reverses the winding, so callers need not care about it: both caps
        // of the cylinder use the same u and v and differ only in their normal.
        if (glm::dot(face, outward) >= 0)
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
        else
            mesh.indices.insert(mesh.indices.end(), {a, c, b});
    }
    // The corners must go round the edge in order, since the cut runs from a to c.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A flat rectangle centred at `centre`, spanned by the half-extents `u` and `v`.
    void face(vec3 centre, vec3 u, vec3 v, vec3 normal) {
        const auto a = vertex(centre - u - v, normal, {0, 0});
        const auto b = vertex(centre + u - v, normal, {1, 0});
        const auto c = vertex(centre + u + v, normal, {1, 1});
        const auto d = vertex(centre - u + v, normal, {0, 1});
        quad(a, b, c, d);
    }

    // A flat circle of radius r around `centre` in the plane spanned by u and v.
    void disc(vec3 centre, vec3 u, vec3 v, float r, vec3 normal) {
        // The triangles fan out from the centre. The first rim vertex only fills `prev`; each
        // later one closes a triangle with the one before it.
        const auto mid = vertex(centre, normal, {0.5f, 0.5f});
        std::uint32_t prev = 0;
        for (int j = 0; j <= segments; ++j) {
            const float a = 2 * glm::pi<float>() * float(j) / segments;
            const vec2 cs{std::cos(a), std::sin(a)};
            const auto k = vertex(centre + (u * cs.x + v * cs.y) * r, normal, vec2(0.5f) + cs * 0.5f);
            if (j > 0) triangle(mid, prev, k);
            prev = k;
        }
    }

    // A surface of revolution about Y: each profile point is (radius, height) with its normal
    // (radial, vertical).
    struct ProfilePoint {
        float radius, y, normal_r, normal_y;
    };
    void lathe(const std::vector<ProfilePoint>& profile) {
        // Indices count from here, so a surface can be added to a mesh that already holds
        // vertices.
        const std::uint32_t base = std::uint32_t(mesh.vertices.size());
        for (std::size_t i = 0; i < profile.size(); ++i) {
            const auto& p = profile[i];
            for (int j = 0; j <= segments; ++j) {
                const float a = 2 * glm::pi<float>() * float(j) / segments;
                const float c = std::cos(a), s = std::sin(a);
                // The last texture coordinate divides by the number of profile points less one, so
                // a profile needs at least two. It runs by index, not by height.
                vertex({p.radius * c, p.y, p.radius * s},
                       glm::normalize(vec3(p.normal_r * c, p.normal_y, p.normal_r * s)),
                       {float(j) / segments, float(i) / float(profile.size() - 1)});
            }
        }
        const std::uint32_t row = segments + 1;
        for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
            for (std::uint32_t j = 0; j < std::uint32_t(segments); ++j) {
                // Each ring fills one row of 25 vertices. With base 0, i = 1 and j = 2 this is 27,
                // and the quad is 27, 28, 53, 52.
                const auto a = base + i * row + j;
                quad(a, a + 1, a + row + 1, a + row);
            }
    }
};

// A half sphere of radius r centred at height y: upward (+1) or downward (-1).
void hemisphere(std::vector<Builder::ProfilePoint>& profile, float r, float y, int direction, int rings) {
    for (int i = 0; i <= rings; ++i) {
        // The downward half is walked from pole to equator and the upward half from equator to
        // pole, so both add their points from bottom to top and can be joined into one profile.
        const int k = direction > 0 ? i : rings - i;
        const float a = (glm::pi<float>() / 2) * float(k) / float(rings);  // 0 at the equator
        const float c = std::cos(a), s = std::sin(a) * float(direction);
        profile.push_back({r * c, y + r * s, c, s});
    }
}

}  // namespace

std::optional<Shape> shape_from_name(std::string_view name) {
    // The match is exact, including case.
    for (auto& [shape, n] : names)
        if (n == name) return shape;
    return std::nullopt;
}

std::string_view shape_name(Shape shape) {
    for (auto& [s, n] : names)
        if (s == shape) return n;
    return "box";
}

// Each value is the distance from the centre to the farthest vertex: the cylinder's rim is at
// sqrt(0.5² + 1²), about 1.118, and the plane's corner at sqrt(5² + 5²), about 7.071. The capsule
// needs only 1 because its ends are round.
float shape_radius(Shape shape) {
    switch (shape) {
    case Shape::Box: return 0.866f;
    case Shape::Sphere: return 0.5f;
    case Shape::Capsule: return 1.0f;
    case Shape::Cylinder: return 1.118f;
    case Shape::Plane: return 7.072f;
    case Shape::Quad: return 0.708f;
    case Shape::Disc: return 0.5f;
    }
    return 1.0f;
}

ShapeMesh build_shape_mesh(Shape shape) {
    Builder b;
    const vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    switch (shape) {
    case Shape::Box:
        for (const vec3 n : {x, -x, y, -y, z, -z}) {
            // For the top and bottom faces y is parallel to the normal and the cross product below
            // would be zero, so x is used there.
            const vec3 u = std::abs(n.y) > 0.5f ? x : y;
            const vec3 v = glm::cross(n, u);
            b.face(n * 0.5f, u * 0.5f, v * 0.5f, n);
        }
        break;
    case Shape::Sphere: {
        std::vector<Builder::ProfilePoint> profile;
        hemisphere(profile, 0.5f, 0, -1, 8);
        // Leaves 9 + 9 - 1 = 17 rings; a doubled equator would only add a band without area.
        profile.pop_back();  // the equator is shared
        hemisphere(profile, 0.5f, 0, 1, 8);
        b.lathe(profile);
        break;
    }
    case Shape::Capsule: {
        std::vector<Builder::ProfilePoint> profile;
        hemisphere(profile, 0.5f, -0.5f, -1, 6);
        // Both equators are kept here, at -0.5 and 0.5: the lathe joins them into the capsule's
        // straight side.
        hemisphere(profile, 0.5f, 0.5f, 1, 6);
        b.lathe(profile);
        break;
    }
    case Shape::Cylinder:
        // The caps get vertices of their own, as their normals differ from the side's and the rim
        // must shade as a sharp edge.
        b.lathe({{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
        b.disc({0, 1, 0}, x, z, 0.5f, y);
        b.disc({0, -1, 0}, x, z, 0.5f, -y);
        break;
    case Shape::Plane: b.face({0, 0, 0}, x * 5.0f, z * 5.0f, y); break;
    case Shape::Quad: b.face({0, 0, 0}, x * 0.5f, y * 0.5f, -z); break;
    case Shape::Disc: b.disc({0, 0, 0}, x, y, 0.5f, -z); break;
    }
    // A member of a local is not moved on return by itself; without std::move the vectors would be
    // copied.
    return std::move(b.mesh);
}

// On failure `out` keeps its old value, and a value that is no string gets the same message as an
// unknown name.
bool FieldCodec<Shape>::decode(const Json& j, Shape& out, const RefResolver&, std::string& error) {
    if (j.is_string())
        if (auto s = shape_from_name(j.get<std::string>())) {
            out = *s;
            return true;
        }
    error = "expected a shape: box, sphere, capsule, cylinder, plane, quad or disc";
    return false;
}

}  // namespace vid
