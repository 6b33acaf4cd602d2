/*
 * Each update first settles the vertical speed, then moves the controller; the view turns later,
 * in late_update. Grounded links the frames: it is read back after a move and decides how the next
 * frame's gravity step behaves. Horizontal speed and direction are worked out separately and
 * joined only in the final move.
 */
#include "game/player/first_person_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/character_controller.h"

namespace vid {
namespace {

constexpr float stick_dead_zone = 0.15f;
// Being squared, 0.01 stands for a length of 0.1, about one pixel at the default MouseLookScale.
constexpr float look_threshold = 0.01f;  // squared magnitude below which look input is ignored

vec2 dead_zoned(vec2 stick) { return glm::length(stick) < stick_dead_zone ? vec2(0.0f) : stick; }

}  // namespace

void FirstPersonKit::start() {
    controller_ = get_component<CharacterController>();
    if (CameraTarget) pitch_ = CameraTarget->transform.local_euler_angles().x;
    // Brings the angle into a signed range: 350 becomes -10. Left at 350, the first clamp would
    // throw the view to TopClamp.
    if (pitch_ > 180) pitch_ -= 360;
}

vec2 FirstPersonKit::move_input() const {
    const Input& in = input();
    vec2 m(0.0f);
    if (in.key(Key::W) || in.key(Key::Up)) m.y += 1;
    if (in.key(Key::S) || in.key(Key::Down)) m.y -= 1;
    if (in.key(Key::D) || in.key(Key::Right)) m.x += 1;
    if (in.key(Key::A) || in.key(Key::Left)) m.x -= 1;
    // W and D together give (1, 1), shortened to about (0.71, 0.71), so diagonals are no faster.
    // Opposite keys cancel out, and the gamepad is then read.
    if (m != vec2(0.0f)) return glm::normalize(m);
    if (in.gamepad.connected) {
        const vec2 stick = dead_zoned(in.gamepad.left_stick);
        // Only shortens: a half-tilted stick keeps its length and walks slower.
        return glm::length(stick) > 1 ? glm::normalize(stick) : stick;
    }
    return m;
}

// Mouse movement is this frame's distance and turns by itself; a stick is a rate, turned per
// second. Screen y runs down, so moving the mouse down looks down.
vec2 FirstPersonKit::look_input(bool& from_mouse) const {
    const Input& in = input();
    from_mouse = true;
    if (in.pointer_lock == PointerLock::Locked && in.mouse_delta() != vec2(0.0f))
        return in.mouse_delta() * MouseLookScale;
    if (in.gamepad.connected) {
        const vec2 stick = dead_zoned(in.gamepad.right_stick);
        if (stick != vec2(0.0f)) {
            from_mouse = false;
            return vec2(stick.x, -stick.y) * StickLookSpeed;
        }
    }
    return vec2(0.0f);
}

void FirstPersonKit::update() {
    gravity_step();
    move_step();
}

void FirstPersonKit::late_update() { camera_rotation(); }

void FirstPersonKit::gravity_step() {
    const float dt = delta_time();
    if (Grounded) {
        // Drops the speed gathered in a fall, so the next edge starts from -2 and not from the
        // last landing.
        if (vertical_velocity_ < 0) vertical_velocity_ = -2;
    } else if (vertical_velocity_ > -TerminalVelocity) {
        vertical_velocity_ += Gravity * dt;
    }
}

void FirstPersonKit::move_step() {
    const float dt = delta_time();
    const vec2 move = move_input();
    const bool sprint = input().key(Key::LeftShift);
    const float target = move == vec2(0.0f) ? 0.0f : (sprint ? SprintSpeed : MoveSpeed);
    // Comes before the controller check, so the hook hears the target even on a rig without a
    // controller.
    on_target_speed(target);
    if (!controller_) return;

    const vec3 v = controller_->velocity();
    const float current = glm::length(vec2(v.x, v.z));
    const float magnitude = std::min(glm::length(move), 1.0f);
    constexpr float offset = 0.1f;
    if (current < target - offset || current > target + offset) {
        // From 0 toward 4 with a frame of 0.02 s and rate 10, the share is 0.2 and the speed 0.8.
        // The clamp stops a long frame from overshooting. A half-tilted stick eases toward 2,
        // which lies outside the band around 4 and so stays in this branch.
        speed_ = current + (target * magnitude - current) * std::clamp(dt * SpeedChangeRate, 0.0f, 1.0f);
        speed_ = std::round(speed_ * 1000.0f) / 1000.0f;
    } else {
        speed_ = target;
    }
    // Stays zero without input, so the rig stops at once whatever speed_ still holds.
    vec3 direction(0.0f);
    if (move != vec2(0.0f)) direction = glm::normalize(transform().right() * move.x + transform().forward() * move.y);
    direction.y = 0;
    if (glm::length(direction) > 1e-4f) direction = glm::normalize(direction);
    controller_->move(direction * (speed_ * dt) + vec3(0, vertical_velocity_ * dt, 0));
    Grounded = controller_->is_grounded();
}

void FirstPersonKit::camera_rotation() {
    bool from_mouse = true;
    const vec2 look = look_input(from_mouse);
    if (glm::dot(look, look) < look_threshold) return;
    // A full stick gives 120 per second: at 60 frames and RotationSpeed 1 that is 2 degrees a
    // frame.
    const float scale = RotationSpeed * (from_mouse ? 1.0f : delta_time());
    pitch_ = std::clamp(pitch_ + look.y * scale * look_pitch_sign(), BottomClamp, TopClamp);
    if (CameraTarget) CameraTarget->transform.set_local_euler_angles(vec3(pitch_, 0, 0));
    transform().rotate(vec3(0, look.x * scale, 0));
}

VID_REGISTER(FirstPersonKit) {
    FIELD(MoveSpeed);
    FIELD(SprintSpeed);
    FIELD(RotationSpeed);
    FIELD(MouseLookScale);
    FIELD(StickLookSpeed);
    FIELD(SpeedChangeRate);
    FIELD(Gravity);
    FIELD(TerminalVelocity);
    FIELD(TopClamp);
    FIELD(BottomClamp);
    FIELD(CameraTarget);
    FIELD(Grounded);
}

}  // namespace vid
