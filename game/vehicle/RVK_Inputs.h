#pragma once
// The four driver inputs the drivetrain reads: throttle, brake and handbrake 0 to 1, steering -1 to 1.
#include <memory>

#include "engine/core/reflection.h"

namespace vid {

struct RVK_Inputs {
    float throttleInput = 0;
    float steerInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
};

// Components hold their record by a shared pointer: a processor that stops smoothing takes the
// input manager's own record and sees every later change of it.
template <>
struct FieldCodec<std::shared_ptr<RVK_Inputs>> {
    static std::string name() { return "inputs"; }
    static bool decode(const Json& j, std::shared_ptr<RVK_Inputs>& out, const RefResolver& r, std::string& error);
    static Json encode(const std::shared_ptr<RVK_Inputs>& v);
};

}  // namespace vid
