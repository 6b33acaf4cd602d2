#pragma once
// Pushes the player's wheelchair (the thrown gift, the kick).
#include "engine/core/component.h"

namespace vid {

class sc_force_kursi_roda : public Component {
public:
    void PushObjectInDirection();
};

}  // namespace vid
