#pragma once
// The simple shapes everything in the game is built from, and their triangle meshes, centred on
// their object and sized as content authors know them from other engines: box 1 x 1 x 1, sphere
// 1 across, capsule and cylinder 1 across and 2 tall, plane 10 x 10 in XZ facing up, quad 1 x 1
// in XY facing -Z (towards a camera that looks along +Z), disc the quad's inscribed circle.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/types.h"

namespace vid {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad, Disc };

std::optional<Shape> shape_from_name(std::string_view name);
std::string_view shape_name(Shape shape);

struct ShapeVertex {
    vec3 position;
    vec3 normal;
    vec2 uv;
};

struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles; cross(b - a, c - a) points outward
};

// The radius of a sphere round the shape's mesh (centred on its origin) at scale 1.
float shape_radius(Shape shape);

ShapeMesh build_shape_mesh(Shape shape);

template <>
struct FieldCodec<Shape> {
    static std::string name() { return "shape"; }
    static bool decode(const Json& j, Shape& out, const RefResolver& r, std::string& error);
    static Json encode(Shape s) { return std::string(shape_name(s)); }
};

}  // namespace vid
