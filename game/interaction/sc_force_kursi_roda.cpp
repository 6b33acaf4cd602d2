/*
 * Mutes the chair's audio source at the start; the kick then turns it up, removes one collider and
 * applies an impulse and a spin to the body found in start. Hitting an object tagged rumah plays
 * the fall sound through that source.
 */
#include "game/interaction/sc_force_kursi_roda.h"

#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/scene.h"

namespace vid {

void sc_force_kursi_roda::start() {
    if (audio_ss_kursi_roda_jatoh) audio_ss_kursi_roda_jatoh->volume = 0;
    rb = get_component<Rigidbody>();
}

void sc_force_kursi_roda::PushObjectInDirection() {
    if (audio_ss_kursi_roda_jatoh) audio_ss_kursi_roda_jatoh->volume = 1;
    if (collidernya) {
        scene().destroy(*collidernya);
        // Cleared so that a second push does not destroy the same collider again.
        collidernya = nullptr;
    }
    if (!rb) return;
    const float length = glm::length(pushDirection);
    // Dividing by the length leaves the strength to pushForce alone: (3, 0, 4) has length 5 and
    // becomes (0.6, 0, 0.8). A zero direction would divide by zero, so it gives no push, only the
    // spin.
    if (length > 0) rb->add_force(pushDirection / length * pushForce, ForceMode::impulse);
    rb->add_torque(vec3(0, 25, 0), ForceMode::impulse);
}

void sc_force_kursi_roda::on_collision_enter(const Collision& collision) {
    if (collision.game_object && collision.game_object->tag == "rumah" && audio_ss_kursi_roda_jatoh && suara_jatoh)
        audio_ss_kursi_roda_jatoh->play_once(suara_jatoh);
}

VID_REGISTER(sc_force_kursi_roda) {
    FIELD(rb);
    FIELD(pushForce);
    FIELD(pushDirection);
    FIELD(collidernya);
    FIELD(audio_ss_kursi_roda_jatoh);
    FIELD(suara_jatoh);
    OP(PushObjectInDirection);
}

}  // namespace vid
