#pragma once
// The wheelchair's drivetrain: its top speed and its current speed in km/h.
#include "engine/core/component.h"

namespace vid {

class RVK_Drivetrain : public Component {
public:
    float maximumSpeed = 100;
    float speed = 0;
};

}  // namespace vid
