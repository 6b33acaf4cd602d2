#pragma once
// Poses and motions keyed on the figure's joints, and the animator controllers that map each
// actor's "aksi"/"aksi2" values onto them.
#include <map>
#include <string>
#include <vector>

#include "tools/kit/figure.h"

namespace kit {

// A walk covers this many metres a second at animator speed 1, a run the second figure: an
// actor moved at another speed sets its animator's speed to (its speed / this).
constexpr double walk_speed = 1.2;
constexpr double run_speed = 3.0;

// One frame of a figure: every joint's rotation (Euler degrees) and where the hips are.
struct Pose {
    std::map<std::string, vec3> rot;
    vec3 hips;
    void set(const std::string& joint, double x, double y = 0, double z = 0) { rot[joint] = {x, y, z}; }
};

// A state's clip: poses at times; one pose is a held pose.
struct Motion {
    std::vector<std::pair<double, Pose>> keys;
    bool loop = false;
};

// One row of an actor's controller: the values that lead to a state and the motion it plays.
struct Entry {
    int aksi;
    int aksi2;  // -1: the controller has no "aksi2"
    std::string state;
    std::string motion;
};

struct ControllerSpec {
    std::string name;
    std::string actor;  // whose measurements and joint names the clips use
    bool two = false;   // has "aksi2"
    std::string default_state;
    std::vector<Entry> entries;
};
const std::vector<ControllerSpec>& controller_specs();

// Builds the motion a state shows, by name ("walk", "sit_chair", ...), for that body.
Motion motion(const std::string& name, const Body& body);
// Every motion name, for the gallery and the README.
const std::vector<std::string>& motion_names();

}  // namespace kit
