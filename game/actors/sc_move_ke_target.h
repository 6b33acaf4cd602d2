#pragma once
// Moves its object to its first target, then to its second, in straight lines, once told to.
// People ("ibu", "rizud" in the name) keep their facing; anything else (a car) turns along the way.
#include "engine/core/component.h"

namespace vid {

class sc_move_ke_target : public Component {
public:
    GameObject* target1 = nullptr;
    GameObject* target2 = nullptr;
    float moveSpeed = 5;
    GameObject* currentTarget = nullptr;  // target1 at start
    bool isMoving = false;                // walks to its targets once set
    bool nengok = false;                  // turns toward its current target for 5 s
    bool sekali = false;                  // the end of the turning has been scheduled

    void start() override;
    void update() override;
    void stop_nengok();
};

}  // namespace vid
