/*
 * Works out an object's world pose from its local one by walking the parent chain. Nothing is
 * cached, so a world read costs one step per ancestor and sees a parent's change at once. The
 * setters go the other way: they bring the world value into the parent's space and store only the
 * local part.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace vid {

// Translation * rotation * scale: a point is scaled first, then turned, then moved.
mat4 Transform::local_matrix() const {
    mat4 m = glm::translate(mat4(1.0f), local_position);
    m *= glm::mat4_cast(local_rotation);
    return glm::scale(m, local_scale);
}

mat4 Transform::local_to_world() const {
    mat4 m = local_matrix();
    // Each ancestor multiplies on the left, so the nearest parent applies before the root.
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) m = p->transform.local_matrix() * m;
    return m;
}

vec3 Transform::position() const {
    const GameObject* p = owner_.parent();
    if (!p) return local_position;
    return vec3(p->transform.local_to_world() * vec4(local_position, 1));
}

void Transform::set_position(vec3 world) {
    const GameObject* p = owner_.parent();
    local_position = p ? vec3(p->transform.world_to_local() * vec4(world, 1)) : world;
}

quat Transform::rotation() const {
    quat q = local_rotation;
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) q = p->transform.local_rotation * q;
    return q;
}

void Transform::set_rotation(quat world) {
    const GameObject* p = owner_.parent();
    local_rotation = p ? glm::normalize(glm::inverse(p->transform.rotation()) * world) : glm::normalize(world);
}

// Multiplies scales per component and ignores rotations between levels, so it is exact only when
// no turned child sits under an uneven scale.
vec3 Transform::lossy_scale() const {
    vec3 s = local_scale;
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) s *= p->transform.local_scale;
    return s;
}

void Transform::look_at(vec3 target, vec3 world_up) {
    vec3 dir = target - position();
    // A target at the object's own position gives no direction to normalize, so the rotation
    // stays.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    vec3 up = world_up;
    // With up parallel to dir the cross product below would be near zero and have no usable
    // direction.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = vec3(0, 0, 1);
    // Basis with forward = +Z, up = +Y, right = +X.
    const vec3 right = glm::normalize(glm::cross(up, dir));
    const vec3 new_up = glm::cross(dir, right);
    set_rotation(glm::quat_cast(glm::mat3(right, new_up, dir)));
}

}  // namespace vid
