/*
 * Turns the enabled components of a scene into the flat lists one frame is drawn from.
 * build_frame_view fixes the camera and the eye first, because the lights, the shapes and the line
 * bands all measure from the eye. It then walks the components once, adding shapes through
 * add_shape and bands through add_band, and sorts the two shape lists at the end. The results
 * point into materials, textures and the camera instead of copying them, so a FrameView is good
 * only while those objects live. lamps_reaching works later, on an item and a list of lights
 * already gathered.
 */
#include "engine/render/render_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace vid {
namespace {

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// glm stores matrices by column, and the fourth column holds the translation.
vec3 translation_of(const mat4& m) { return vec3(m[3]); }

void add_shape(FrameView& out, const mat4& model, Shape shape, const Material* material, Color tint, bool lit,
               const std::string* texture, int order) {
    // This must come before the first use of the material, and it keeps the pointer in every
    // gathered item non-null.
    if (!material) material = &default_material();
    if (material->invisible()) return;
    DrawItem item;
    item.model = model;
    item.shape = shape;
    item.material = material;
    item.color = material->color * tint;
    // A texture given by the caller wins over the material's own. Only the address is kept, so the
    // string must outlive the frame.
    item.texture = texture ? texture : (material->texture.empty() ? nullptr : &material->texture);
    item.lit = lit && material->shader != "unlit";
    item.distance = glm::length(translation_of(model) - out.eye);
    // The longest column is the largest scale along an axis, so an unevenly scaled shape still
    // gets a wide enough sphere: a box scaled (1, 3, 2) gets 0.866 * 3 = 2.598.
    const float scale =
        std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))});
    item.radius = shape_radius(shape) * scale;
    item.order = order;
    // This tests the caller's `lit`, not item.lit: sprites always land in the see-through list,
    // while a solid mesh with an "unlit" material stays opaque. A non-zero order goes there too,
    // since only that list is sorted by order.
    const bool see_through = material->transparent || item.color.a < 1.0f || order != 0 || !lit;
    std::vector<DrawItem>& list = see_through ? out.transparent : out.opaque;
    // The size before the push is the item's index, so no two items of one list share a sequence.
    item.sequence = std::uint32_t(list.size());
    list.push_back(item);
}

void add_band(FrameView& out, const Material* material, std::size_t first, bool round) {
    // `first` is the vertex count the caller noted before appending. A line of fewer than two
    // points or a system without particles appends nothing and gets no batch.
    const std::size_t count = out.band_vertices.size() - first;
    if (count > 0) out.bands.push_back({material ? material : &default_material(), first, count, round});
}

// Every frame, so it builds no lists: one pass over the components, and the few lights sorted
// in place (nearest first, ties in scene order).
void gather_lights(const Scene& scene, FrameView& out) {
    static const RenderSettings defaults;
    const RenderSettings* settings = nullptr;
    for (Component* c : scene.components()) {
        // The first enabled settings component in scene order wins; later ones are ignored.
        if (auto* s = dynamic_cast<RenderSettings*>(c); s && !settings && s->is_active_and_enabled()) settings = s;
        auto* light = dynamic_cast<Light*>(c);
        if (!light || !light->is_active_and_enabled()) continue;
        const vec3 color = vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        if (light->kind == LightKind::Directional) {
            // Only the first enabled directional light becomes the sun, and further ones are
            // dropped.
            if (!out.has_sun) {
                out.has_sun = true;
                out.sun = {light->transform().position(), light->transform().forward(), color, 0};
            }
        } else {
            out.point_lights.push_back({light->transform().position(), vec3(0), color, light->range});
        }
    }
    if (!settings) settings = &defaults;
    out.ambient = settings->ambient;
    out.fog = settings->fog;
    out.fog_color = settings->fog_color;
    out.fog_density = settings->fog_density;

    auto& lights = out.point_lights;
    // An insertion sort that swaps only when strictly nearer, which is what keeps ties in scene
    // order. Distances 5, 3, 4 become 3, 5, 4 and then 3, 4, 5.
    for (std::size_t i = 1; i < lights.size(); ++i)
        for (std::size_t j = i;
             j > 0 && glm::length(lights[j].position - out.eye) < glm::length(lights[j - 1].position - out.eye); --j)
            std::swap(lights[j], lights[j - 1]);
    // Cutting is right only after the sort, when the surplus at the end is the farthest lights.
    if (lights.size() > FrameView::max_point_lights) lights.resize(FrameView::max_point_lights);
}

// Sprites are their own colour: a white, unlit surface tinted by the sprite.
const Material& sprite_material() {
    static const Material white = [] {
        Material m;
        m.name = "(sprite)";
        m.shader = "unlit";
        return m;
    }();
    return white;
}

}  // namespace

const Material& default_material() {
    // Built on first use and kept until the program ends, so items and batches may hold its
    // address.
    static const Material plain = [] {
        Material m;
        m.name = "(default)";
        m.color = {0.7f, 0.7f, 0.7f, 1};
        return m;
    }();
    return plain;
}

// The vectors keep their capacity, which spares allocations from frame to frame. Matrices, eye,
// background and fog are not reset: build_frame_view overwrites them when there is a camera, so
// check `camera` before reading them.
void FrameView::clear() {
    camera = nullptr;
    has_sun = false;
    point_lights.clear();
    opaque.clear();
    transparent.clear();
    band_vertices.clear();
    bands.clear();
    effects.clear();
}

void build_line_band(const std::vector<vec3>& points, float start_width, float end_width, const Gradient& colors,
                     Color tint, vec3 eye, vec3 view_forward, bool orthographic, std::vector<BandVertex>& out) {
    if (points.size() < 2) return;
    // Width and colour follow the distance travelled, not the point's index. Points at x = 0, 1
    // and 4 get t = 0, 0.25 and 1; with widths from 2 to 0 the half-width at the middle one is
    // 0.75.
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    // The band's sideways direction at each point: across the line and across the view.
    auto side_at = [&](std::size_t i) {
        // An inner point uses the direction between its two neighbours, so the segments meeting
        // there share one edge and leave no gap. At the ends the indices are clamped to the line
        // itself.
        const vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const vec3 view = orthographic ? view_forward : points[i] - eye;
        vec3 side = glm::cross(along, view);
        const float len = glm::length(side);
        // A line pointing straight at the eye has no sideways direction; the band narrows to
        // nothing there instead of dividing by zero.
        return len > 1e-8f ? side / len : vec3(0);
    };
    float travelled = 0;
    vec3 prev_side = side_at(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float seg = glm::length(points[i] - points[i - 1]);
        // When all points coincide the total is 0, and the fallbacks 0 and 1 avoid the division.
        const float t0 = total > 0 ? travelled / total : 0;
        travelled += seg;
        const float t1 = total > 0 ? travelled / total : 1;
        const vec3 side = side_at(i);
        const float w0 = (start_width + (end_width - start_width) * t0) * 0.5f;
        const float w1 = (start_width + (end_width - start_width) * t1) * 0.5f;
        const Color c0 = colors.evaluate(t0) * tint, c1 = colors.evaluate(t1) * tint;
        const BandVertex a{points[i - 1] - prev_side * w0, c0, {t0, 0}};
        const BandVertex b{points[i - 1] + prev_side * w0, c0, {t0, 1}};
        const BandVertex c{points[i] + side * w1, c1, {t1, 1}};
        const BandVertex d{points[i] - side * w1, c1, {t1, 0}};
        out.insert(out.end(), {a, b, c, a, c, d});
        // The next segment starts with the very side this one ended on, so their corners match.
        prev_side = side;
    }
}

namespace {

// Half the size of the box round each shape's mesh at scale 1 (each is centred on its origin).
vec3 shape_half_extents(Shape shape) {
    switch (shape) {
    case Shape::Box:
    case Shape::Sphere: return vec3(0.5f);
    case Shape::Capsule:
    case Shape::Cylinder: return {0.5f, 1.0f, 0.5f};
    case Shape::Plane: return {5.0f, 0.0f, 5.0f};
    case Shape::Quad:
    case Shape::Disc: return {0.5f, 0.5f, 0.0f};
    }
    return vec3(1.0f);
}

// The distance from `p` to the shape's box in the world, or to the sphere round it when the
// transform shears the box (then only a sphere is sure to hold it); 0 inside.
float distance_to_shape(const DrawItem& item, vec3 p) {
    const vec3 centre(item.model[3]);
    const vec3 axis[3] = {vec3(item.model[0]), vec3(item.model[1]), vec3(item.model[2])};
    const float length[3] = {glm::length(axis[0]), glm::length(axis[1]), glm::length(axis[2])};
    const vec3 offset = p - centre;
    // An axis scaled to almost nothing cannot be divided by below, so such an item takes the
    // sphere path as well.
    bool square = length[0] > 1e-6f && length[1] > 1e-6f && length[2] > 1e-6f;
    for (int i = 0; square && i < 3; ++i) {
        const int j = (i + 1) % 3;
        // The dot product over both lengths is the cosine of the angle between the axes; up to
        // 0.0001 counts as a right angle.
        square = std::abs(glm::dot(axis[i], axis[j])) <= 1e-4f * length[i] * length[j];
    }
    if (!square) {
        // The root of the summed squares is never less than the most the matrix can stretch any
        // vector, so the sphere holds the shape even when sheared.
        const float stretch = std::sqrt(length[0] * length[0] + length[1] * length[1] + length[2] * length[2]);
        return std::max(glm::length(offset) - shape_radius(item.shape) * stretch, 0.0f);
    }
    const vec3 half = shape_half_extents(item.shape);
    float outside = 0;
    for (int i = 0; i < 3; ++i) {
        // The axes are not unit length, so the dot product is divided by the length to get world
        // units. For a box scaled 4 along x and a point 3 away on that axis: 12 / 4 - 0.5 * 4 = 1
        // outside.
        const float along = std::abs(glm::dot(offset, axis[i])) / length[i] - half[i] * length[i];
        if (along > 0) outside += along * along;
    }
    return std::sqrt(outside);
}

}  // namespace

std::uint32_t lamps_reaching(const DrawItem& item, const std::vector<LightItem>& lamps) {
    std::uint32_t mask = 0;
    // The mask has 32 bits, and shifting by 32 or more would be undefined.
    for (std::size_t i = 0; i < lamps.size() && i < 32; ++i) {
        // A pixel at the lamp's range or beyond gets none of its light; the margin keeps rounding
        // on the right side.
        const float reach = std::max(lamps[i].range, 0.001f) * 1.001f + 1e-3f;
        // A lamp of range 10 is left out from 10.011 on. The negated comparison keeps a lamp whose
        // distance is NaN, where a plain `<` would drop it.
        if (!(distance_to_shape(item, lamps[i].position) >= reach)) mask |= 1u << i;
    }
    return mask;
}

void build_frame_view(const Scene& scene, vec2 size, FrameView& out) {
    out.clear();
    const Camera* camera = seen_camera(scene);
    // The view stays cleared with a null camera, which tells the reader there is nothing to draw.
    if (!camera) return;
    out.camera = camera;
    out.view = camera->view_matrix();
    // A window of zero height gets an aspect of 1 instead of a division by zero.
    out.projection = camera->projection_matrix(size.y > 0 ? size.x / size.y : 1.0f);
    out.eye = camera->transform().position();
    out.background = camera->background;
    // Effects are chained in the order of the components on the camera's own object.
    for (auto& c : camera->game_object().components())
        if (auto* effect = dynamic_cast<ImageEffect*>(c.get()); effect && effect->is_active_and_enabled())
            out.effects.push_back(effect->effect_material());
    // Needs out.eye, set above, to rank the lights by distance.
    gather_lights(scene, out);

    const vec3 forward = camera->transform().forward();
    const quat facing = camera->transform().rotation();
    const vec3 right = facing * vec3(1, 0, 0), up = facing * vec3(0, 1, 0);

    for (Component* c : scene.components()) {
        if (!c->is_active_and_enabled()) continue;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
            const mat4 model = mesh->transform().local_to_world();
            // A mesh without materials is drawn once in the default one; a mesh with several is
            // drawn whole once for each.
            if (mesh->materials.empty()) add_shape(out, model, mesh->shape, nullptr, Color{}, true, nullptr, 0);
            for (const Material* m : mesh->materials) add_shape(out, model, mesh->shape, m, Color{}, true, nullptr, 0);
        } else if (auto* body = dynamic_cast<MultiPartRenderer*>(c)) {
            for (const RenderPart& part : body->parts) {
                // A part on a switched-off object is hidden with it (a door leaf, a cut-off leg).
                if (part.object && !part.object->active_in_hierarchy()) continue;
                add_shape(out, body->part_matrix(part), part.shape, body->part_material(part), Color{}, true, nullptr,
                          0);
            }
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            const std::string* texture = sprite->sprite.texture.empty() ? nullptr : &sprite->sprite.texture;
            add_shape(out, sprite->transform().local_to_world(), sprite->sprite.circle ? Shape::Disc : Shape::Quad,
                      &sprite_material(), sprite->color, false, texture, sprite->sorting_order);
        } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
            const std::size_t first = out.band_vertices.size();
            const Material* m = line->material ? line->material : &default_material();
            // Without a material the vertex colours take the plain Color{} tint, not the default
            // material's grey.
            const Color tint = line->material ? line->material->color : Color{};
            build_line_band(line->world_positions(), line->start_width, line->end_width, line->colors, tint, out.eye,
                            forward, camera->orthographic, out.band_vertices);
            add_band(out, m, first, false);
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
            const std::size_t first = out.band_vertices.size();
            const Color tint = ps->material ? ps->material->color : Color{};
            const float h = ps->size * 0.5f;
            for (const auto& p : ps->particles()) {
                const Color col = ps->color_at(p) * tint;
                // Spanning each square by the camera's right and up keeps every particle parallel
                // to the screen, whichever way its system is turned.
                const vec3 r = right * h, u = up * h;
                const BandVertex a{p.position - r - u, col, {0, 0}}, b{p.position + r - u, col, {1, 0}},
                    d{p.position + r + u, col, {1, 1}}, e{p.position - r + u, col, {0, 1}};
                out.band_vertices.insert(out.band_vertices.end(), {a, b, d, a, d, e});
            }
            add_band(out, ps->material, first, !ps->material || ps->material->texture.empty());
        }
    }
    // Near things first, and the room's walls, floor and ceiling (whose far side is far) after
    // them: the depth test then skips the pixels of the shell hidden behind the furniture and the
    // people instead of lighting them only to paint over them.
    std::sort(out.opaque.begin(), out.opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance + a.radius < b.distance + b.radius; });
    // Items alike stay in the order they were gathered, as a stable sort would leave them, without
    // the buffer std::stable_sort takes every frame.
    std::sort(out.transparent.begin(), out.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        // Order outranks distance: items of (order, distance) (0, 2), (1, 9) and (0, 5) are drawn
        // as (0, 5), (0, 2), (1, 9).
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
}

}  // namespace vid
