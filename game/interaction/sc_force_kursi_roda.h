#pragma once
// The empty wheelchair the player kicks away: a push and a spin, and the clatter when it hits
// the house.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace vid {

class Rigidbody;
class BoxCollider;

class sc_force_kursi_roda : public Component {
public:
    Rigidbody* rb = nullptr;
    float pushForce = 10;
    vec3 pushDirection{1, 0, 0};         // world space
    BoxCollider* collidernya = nullptr;  // removed by the kick so the chair can fall free
    AudioSource* audio_ss_kursi_roda_jatoh = nullptr;
    AudioClip* suara_jatoh = nullptr;

    void start() override;
    void on_collision_enter(const Collision& collision) override;
    void PushObjectInDirection();
};

}  // namespace vid
