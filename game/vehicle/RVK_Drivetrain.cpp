#include "game/vehicle/RVK_Drivetrain.h"

#include "engine/core/reflection.h"

namespace vid {

VID_REGISTER(RVK_Drivetrain) {
    FIELD(maximumSpeed);
    FIELD(speed);
}

}  // namespace vid
