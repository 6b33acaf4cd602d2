/*
 * Turns RunAxis and LookAxis, which are written from outside, into walking, falling and turning.
 * The speed fields double as locks: bisa_gerak zeroes them while update keeps running, so gravity
 * still acts on a player who may not walk. kec_awal and kec_lari hold the speeds to give back
 * afterwards.
 */
#include "game/player/character_control.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/character_controller.h"

namespace vid {
namespace {

// The store keeps a whole percentage: 25 becomes 0.25.
float stored_look_speed() { return float(store().get_int("mouse_sensitivity")) / 100.0f; }

}  // namespace

void CharacterControl::start() {
    characterController = get_component<CharacterController>();
    // These replace whatever the fields held before, so the header's 7.5 and 11.5 do not survive
    // start.
    kec_awal = 5;
    kec_lari = 6.5f;
    walkingSpeed = kec_awal;
    runningSpeed = kec_lari;
    lookSpeed = stored_look_speed();
    with(audio_s_melangkah, [](AudioSource& s) { s.set_enabled(false); });
}

void CharacterControl::update() {
    // Paused, nothing moves: a look finger still down under the pause menu does not turn the view.
    if (game_clock().time_scale <= 0) return;
    // Directions come from the rig, and pitch goes to the camera alone, so looking up or down does
    // not slow the walk.
    const vec3 forward = transform().forward();
    const vec3 right = transform().right();
    const float speed = input().key(Key::LeftShift) ? runningSpeed : walkingSpeed;
    const float forwardSpeed = speed * RunAxis.y;
    const float sideSpeed = speed * RunAxis.x;
    const vec3 walk = forward * forwardSpeed + right * sideSpeed;
    moveDirection.x = walk.x;
    moveDirection.z = walk.z;

    // The vertical speed is kept while grounded: it holds the rig on the floor, and the fall off
    // an edge goes on from it.
    const float dt = delta_time();
    with(characterController, [&](CharacterController& cc) {
        if (!cc.is_grounded()) moveDirection.y -= gravity * dt;
        cc.move(moveDirection * dt);
    });

    // Pitch is accumulated and set as an absolute angle so that the limit holds, while yaw is
    // added to the rig without one. The drag is already a distance per frame, so no frame time
    // enters: 40 pixels at 0.25 turn 10 degrees.
    rotationX = std::clamp(rotationX - LookAxis.y * lookSpeed * look_pitch_sign(), -lookXLimit, lookXLimit);
    if (playerCamera) playerCamera->transform.set_local_euler_angles(vec3(rotationX, 0, 0));
    transform().rotate(vec3(0, LookAxis.x * lookSpeed, 0));

    // Tests speed times axis, so a locked player makes no steps even with the joystick pushed.
    with(audio_s_melangkah, [&](AudioSource& s) { s.set_enabled(forwardSpeed != 0 || sideSpeed != 0); });
}

// When bisa is true, bisa_lihat is ignored and looking returns too.
void CharacterControl::bisa_gerak(bool bisa, bool bisa_lihat) {
    if (bisa) {
        walkingSpeed = kec_awal;
        runningSpeed = kec_lari;
        lookSpeed = stored_look_speed();
        return;
    }
    walkingSpeed = runningSpeed = lookSpeed = 0;
    if (bisa_lihat) lookSpeed = stored_look_speed();
}

// Raises the walking speed itself, so running needs no Shift key.
void CharacterControl::sedang_lari() {
    walkingSpeed = kec_lari;
    with(audio_s_melangkah, [](AudioSource& s) { s.pitch = 1.25f; });
}

void CharacterControl::sedang_jalan() {
    walkingSpeed = kec_awal;
    with(audio_s_melangkah, [](AudioSource& s) { s.pitch = 1; });
}

VID_REGISTER(CharacterControl) {
    FIELD(walkingSpeed);
    FIELD(runningSpeed);
    FIELD(gravity);
    FIELD(playerCamera);
    FIELD(lookSpeed);
    FIELD(lookXLimit);
    FIELD(RunAxis);
    FIELD(LookAxis);
    FIELD(characterController);
    FIELD(moveDirection);
    FIELD(rotationX);
    FIELD(audio_s_melangkah);
    FIELD(kec_awal);
    FIELD(kec_lari);
    OP(bisa_gerak);
    OP(sedang_lari);
    OP(sedang_jalan);
}

}  // namespace vid
