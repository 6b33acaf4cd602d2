/*
 * Eases an arrow's heading toward its target each frame by blending quaternions, while its own
 * pitch and roll are kept.
 */
#include "game/actors/sc_gerakan_arah_panah_kuning.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/actors/body_turn.h"

namespace vid {

void sc_gerakan_arah_panah_kuning::update() {
    if (!target) return;
    Transform& self = transform();
    const vec3 own = self.euler_angles();
    const vec3 look = euler_from_quat(look_rotation(target->transform.position() - self.position()));
    quat goal = quat_from_euler(vec3(own.x, look.y, own.z));
    const quat now = self.rotation();
    if (glm::dot(now, goal) < 0) goal = -goal;  // the short way round
    // At 60 frames a second this is about 0.083 of the remaining turn; a frame of 0.2 s or longer
    // finishes it.
    const float t = std::clamp(delta_time() * 5, 0.0f, 1.0f);
    // A straight blend of two rotations comes out shorter than unit length, so it is normalised.
    self.set_rotation(glm::normalize(glm::lerp(now, goal, t)));
}

VID_REGISTER(sc_gerakan_arah_panah_kuning) { FIELD(target); }

}  // namespace vid
