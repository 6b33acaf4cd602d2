#pragma once
// How the people of the house turn their bodies: toward a point, about the vertical axis only,
// easing from where they face by a spherical blend (a factor of 1 or more faces it at once).
#include "engine/core/transform.h"

namespace vid {

// The rotation whose forward (+Z) is `direction` with world up kept up; identity for a zero direction.
quat look_rotation(vec3 direction);
// Turns `body` toward the horizontal part of `direction` by `factor` (clamped to 0..1); a
// direction with no horizontal part leaves it.
void turn_body_toward(Transform& body, vec3 direction, float factor);

}  // namespace vid
