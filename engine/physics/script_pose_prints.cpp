// Headless scripts read where things went: "print position NAME" and "print rotation NAME" give
// the object's world position and its Euler angles in degrees as [x, y, z]; a last word x, y or z
// gives one of them ("expect position bolanya y < 0.5").
#include <cmath>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"

namespace vid {

namespace {

// Millimetres and thousandths of a degree: enough to check, steady enough to compare as text.
double rounded(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    return r == 0 ? 0.0 : r;  // no "-0"
}

ScriptPrinter pose_printer(const char* kind, bool angles) {
    return [kind, angles](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                          std::string& error) {
        if (args.empty() || args.size() > 2 ||
            (args.size() == 2 && args[1] != "x" && args[1] != "y" && args[1] != "z")) {
            error = std::string("usage: print ") + kind + " NAME [x|y|z]";
            return false;
        }
        GameObject* o = script_object(ctx.engine, args[0], error);
        if (!o) return false;
        vec3 v = angles ? o->transform.euler_angles() : o->transform.position();
        nlohmann::json parts = nlohmann::json::array();
        for (int i = 0; i < 3; ++i) {
            double c = rounded(v[i]);
            if (angles && c >= 360.0) c -= 360.0;
            parts.push_back(c);
        }
        value = args.size() == 2 ? script_format(parts[args[1][0] - 'x']) : script_format(parts);
        return true;
    };
}

[[maybe_unused]] const bool script_pose_prints_registered = [] {
    register_script_print("position", pose_printer("position", false));
    register_script_print("rotation", pose_printer("rotation", true));
    return true;
}();

}  // namespace

}  // namespace vid
