#pragma once
// Our first-person controller kit for the desktop rig: W/A/S/D or the arrow keys (or a gamepad's
// left stick) walk, left Shift sprints, the mouse through the locked pointer (or the right stick)
// turns the rig and pitches its camera target. Speed eases toward its target at `SpeedChangeRate`;
// gravity pulls while off the ground and a small downward speed holds the rig on it. There is no
// jump: Space advances dialog lines.
//
// The game extends the kit (FirstPersonController) through the footstep hook, which hears the
// target speed of every move step.
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class CharacterController;

class FirstPersonKit : public Component {
public:
    float MoveSpeed = 4;
    float SprintSpeed = 6;
    float RotationSpeed = 1;      // degrees per unit of look input
    float MouseLookScale = 0.1f;  // look input per pixel of mouse movement
    float StickLookSpeed = 120;   // look input per second at full right stick
    float SpeedChangeRate = 10;
    float Gravity = -15;
    float TerminalVelocity = 53;
    float TopClamp = 90;  // pitch limits, degrees
    float BottomClamp = -90;
    GameObject* CameraTarget = nullptr;  // the pitch pivot the camera hangs from (PlayerCameraRoot)
    bool Grounded = true;

    void start() override;
    void update() override;
    void late_update() override;

protected:
    // Every move step's target speed: SprintSpeed or MoveSpeed, 0 without move input.
    virtual void on_target_speed(float /*target_speed*/) {}

private:
    vec2 move_input() const;
    vec2 look_input(bool& from_mouse) const;
    void gravity_step();
    void move_step();
    void camera_rotation();

    CharacterController* controller_ = nullptr;
    float speed_ = 0;
    float vertical_velocity_ = 0;
    float pitch_ = 0;
};

}  // namespace vid
