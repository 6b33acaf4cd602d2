#pragma once
// Moves its object to its targets in straight lines once told to.
#include "engine/core/component.h"

namespace vid {

class sc_move_ke_target : public Component {
public:
    bool isMoving = false;  // walks to its targets once set
    bool nengok = false;    // turns toward its current target for 5 s
};

}  // namespace vid
