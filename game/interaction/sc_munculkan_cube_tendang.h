#pragma once
// The kick: a press of the primary button (or a touch) shows the kick volume for a quarter of a
// second; a ball inside it is launched forward and up.
#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class Rigidbody;

class sc_munculkan_cube_tendang : public Component {
public:
    GameObject* cube_tendang = nullptr;

    void start() override;
    void update() override;
    Sequence proses_tendang();
};

class sc_nendang_bola : public Component {
public:
    float forwardForce = 10;
    float upwardForce = 5;
    Rigidbody* rb = nullptr;  // the ball
    bool applyForce = true;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace vid
