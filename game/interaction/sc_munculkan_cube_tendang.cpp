/*
 * Shows a volume for a moment on a click or a new touch, and separately launches a body when a
 * trigger meets an object named bola. The two components share no state and do not call each
 * other.
 */
#include "game/interaction/sc_munculkan_cube_tendang.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"

namespace vid {

void sc_munculkan_cube_tendang::start() { set_active(cube_tendang, false); }

namespace {

// Only the frame in which a finger lands counts; a finger held or moved does not kick again.
bool a_touch_began() {
    for (const Touch& t : input().touches())
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

}  // namespace

void sc_munculkan_cube_tendang::update() {
    if (input().mouse_button_down(0) || a_touch_began()) proses_tendang();
}

Sequence sc_munculkan_cube_tendang::proses_tendang() {
    set_active(cube_tendang, true);
    co_await wait(0.25);
    set_active(cube_tendang, false);
}

void sc_nendang_bola::on_trigger_enter(Collider& other) {
    if (other.game_object().name != "bola" || !applyForce || !rb) return;
    // The impulse goes to rb, not to a body looked up from the object that was hit. With the
    // defaults it is 10 along this object's forward plus 5 along world up, whatever this object's
    // tilt.
    rb->add_force(transform().forward() * forwardForce + vec3(0, 1, 0) * upwardForce, ForceMode::impulse);
}

VID_REGISTER(sc_munculkan_cube_tendang) {
    FIELD(cube_tendang);
    OP(proses_tendang);
}

VID_REGISTER(sc_nendang_bola) {
    FIELD(forwardForce);
    FIELD(upwardForce);
    FIELD(rb);
    FIELD(applyForce);
}

}  // namespace vid
