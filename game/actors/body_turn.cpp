/*
 * Turns a direction into a facing rotation, and blends a body toward it after flattening the
 * direction, so a target's height does not tilt the body.
 */
#include "game/actors/body_turn.h"

#include <algorithm>
#include <cmath>

namespace vid {

quat look_rotation(vec3 direction) {
    if (glm::length(direction) < 1e-6f) return quat(1, 0, 0, 0);
    const vec3 dir = glm::normalize(direction);
    vec3 up(0, 1, 0);
    // Close to vertical, the cross product with world up shrinks toward zero and cannot be
    // normalised, so +Z stands in as up.
    if (std::abs(glm::dot(dir, up)) > 0.9999f) up = vec3(0, 0, 1);
    const vec3 right = glm::normalize(glm::cross(up, dir));
    return glm::quat_cast(glm::mat3(right, glm::cross(dir, right), dir));
}

void turn_body_toward(Transform& body, vec3 direction, float factor) {
    direction.y = 0;
    if (glm::length(direction) < 1e-6f) return;
    body.set_rotation(glm::slerp(body.rotation(), look_rotation(direction), std::clamp(factor, 0.0f, 1.0f)));
}

}  // namespace vid
