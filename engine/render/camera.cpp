/*
 * Converts between world space, camera space and screen pixels, and picks the camera to show.
 * Camera space is left-handed with z pointing forward, and the point conversions work from the
 * same field of view or orthographic size as projection_matrix, so the two must change together.
 * The overloads without a size use the current window and forward to the ones that take it.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene.h"

namespace vid {
namespace {

vec2 current_screen_size() {
    if (!Engine::exists()) return {1280, 720};
    const ivec2 s = input().screen_size;
    // A reported size of 0 becomes 1, because the conversions divide by width and height.
    return {float(std::max(s.x, 1)), float(std::max(s.y, 1))};
}

// Pixels (top left origin, y down) to normalised device coordinates (-1..1, y up).
vec2 to_ndc(vec2 screen, vec2 size) { return {screen.x / size.x * 2 - 1, 1 - screen.y / size.y * 2}; }
// Inverse of to_ndc: on a 1280 by 720 screen, (0.5, 0.5) gives (960, 180).
vec2 from_ndc(vec2 ndc, vec2 size) { return {(ndc.x + 1) * 0.5f * size.x, (1 - ndc.y) * 0.5f * size.y}; }

}  // namespace

mat4 Camera::view_matrix() const {
    // Scale never distorts the view: only the camera's position and rotation count.
    const mat4 world = glm::translate(mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(world);
}

mat4 Camera::projection_matrix(float aspect) const {
    if (orthographic) {
        const float h = orthographic_size, w = orthographic_size * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, near_clip, far_clip);
    }
    return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

vec3 Camera::screen_to_world_point(vec3 screen, vec2 size) const {
    const vec2 ndc = to_ndc(vec2(screen), size);
    const float aspect = size.x / size.y;
    vec3 local;
    if (orthographic) {
        local = {ndc.x * orthographic_size * aspect, ndc.y * orthographic_size, screen.z};
    } else {
        // Half the view's height at distance 1; it grows linearly with depth, so at 60 degrees it
        // is about 0.577, or 5.77 at a depth of 10.
        const float t = std::tan(glm::radians(field_of_view) * 0.5f);
        local = {ndc.x * t * aspect * screen.z, ndc.y * t * screen.z, screen.z};
    }
    return transform().position() + transform().rotation() * local;
}

vec3 Camera::world_to_screen_point(vec3 world, vec2 size) const {
    const vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float aspect = size.x / size.y;
    vec2 ndc;
    if (orthographic) {
        ndc = {local.x / (orthographic_size * aspect), local.y / orthographic_size};
    } else {
        const float t = std::tan(glm::radians(field_of_view) * 0.5f);
        // Keeps a point level with the camera from dividing by zero. Points behind it keep their
        // negative z and come out mirrored, so callers should check the sign of the returned z.
        const float z = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
        ndc = {local.x / (t * aspect * z), local.y / (t * z)};
    }
    return vec3(from_ndc(ndc, size), local.z);
}

vec3 Camera::screen_to_world_point(vec3 screen) const { return screen_to_world_point(screen, current_screen_size()); }
vec3 Camera::world_to_screen_point(vec3 world) const { return world_to_screen_point(world, current_screen_size()); }

Camera::Ray Camera::screen_point_to_ray(vec2 screen, vec2 size) const {
    // Orthographic rays are parallel and start on the near plane; perspective rays fan out from
    // the camera's position.
    if (orthographic) return {screen_to_world_point(vec3(screen, near_clip), size), transform().forward()};
    const vec3 origin = transform().position();
    // Any positive depth would give the same direction, so 1 will do.
    return {origin, glm::normalize(screen_to_world_point(vec3(screen, 1), size) - origin)};
}

Camera::Ray Camera::screen_point_to_ray(vec2 screen) const {
    return screen_point_to_ray(screen, current_screen_size());
}

std::vector<Material*> Camera::image_effects() const {
    std::vector<Material*> chain;
    for (auto& c : game_object().components())
        if (auto* effect = dynamic_cast<ImageEffect*>(c.get()); effect && effect->is_active_and_enabled())
            chain.push_back(effect->effect_material());
    return chain;
}

Camera* seen_camera(const Scene& scene) {
    Camera* best = nullptr;
    for (Component* component : scene.components())  // every frame: no list is built
        if (auto* c = dynamic_cast<Camera*>(component);
            c && c->is_active_and_enabled() && (!best || c->depth >= best->depth))
            best = c;
    return best;
}

VID_REGISTER(Camera) {
    FIELD(depth);
    FIELD(field_of_view);
    FIELD(near_clip);
    FIELD(far_clip);
    FIELD(orthographic);
    FIELD(orthographic_size);
    FIELD(background);
}

}  // namespace vid
