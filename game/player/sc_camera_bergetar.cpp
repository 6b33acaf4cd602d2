/*
 * Offsets an object's local position around a stored rest point. `awake()` must choose the object
 * before `on_enable()` reads its position, and `update()` works from that stored point, so offsets
 * do not add up.
 */
#include "game/player/sc_camera_bergetar.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"

namespace vid {
namespace {

// Uniform in the ball of radius 1: draw in the cube and keep the first point inside.
vec3 random_inside_unit_sphere() {
    // The ball fills about 52% of the cube, so two draws are enough on average.
    for (;;) {
        const vec3 p(rng().range(-1.0f, 1.0f), rng().range(-1.0f, 1.0f), rng().range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void sc_camera_bergetar::awake() {
    if (!camTransform) camTransform = &game_object();
}

void sc_camera_bergetar::on_enable() { originalPos = camTransform->transform.local_position; }

void sc_camera_bergetar::update() {
    Transform& t = camTransform->transform;
    if (shakeDuration > 0) {
        t.local_position = originalPos + random_inside_unit_sphere() * shakeAmount;
        shakeDuration -= delta_time() * decreaseFactor;
    } else {
        shakeDuration = 0;
        t.local_position = originalPos;
    }
}

// Replaces the time left: 0.5 during a shake with 2 remaining ends it sooner.
void sc_camera_bergetar::kamera_bergetar(float duration) { shakeDuration = duration; }

VID_REGISTER(sc_camera_bergetar) {
    FIELD(camTransform);
    FIELD(shakeDuration);
    FIELD(shakeAmount);
    FIELD(decreaseFactor);
    FIELD(originalPos);
    OP(kamera_bergetar);
}

}  // namespace vid
