#pragma once
// The handheld rig's mover, driven by the on-screen joystick and the touch look field (through
// MobileInput): walks the rig on its character controller, falls under gravity, turns the rig
// left and right and pitches its camera up and down, and plays footsteps while walking.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class CharacterController;

class CharacterControl : public Component {
public:
    float walkingSpeed = 7.5f;
    float runningSpeed = 11.5f;  // while left Shift is held
    float gravity = 20;
    GameObject* playerCamera = nullptr;
    float lookSpeed = 2;    // degrees per unit of look input
    float lookXLimit = 45;  // pitch limit, up and down
    vec2 RunAxis{0.0f};     // x strafe, y forward, each -1..1
    vec2 LookAxis{0.0f};    // this frame's drag, screen pixels with y up
    CharacterController* characterController = nullptr;
    vec3 moveDirection{0.0f};  // units per second; y is the vertical speed
    float rotationX = 0;
    AudioSource* audio_s_melangkah = nullptr;  // footsteps: enabled while walking
    float kec_awal = 5;
    float kec_lari = 6.5f;

    void start() override;
    void update() override;

    void bisa_gerak(bool bisa, bool bisa_lihat);
    void sedang_lari();
    void sedang_jalan();
};

}  // namespace vid
