#pragma once
// The one articulated figure every person is made from: a joint hierarchy of empty objects
// (hips, spine, chest, neck, head, arms, legs) and one MultiPartRenderer whose shapes ride on
// those joints, each shape in a material slot by what it is (skin, clothes, face...). A cast
// member is the same figure with its own measurements, slot materials and motions.
#include <map>
#include <string>
#include <vector>

#include "tools/kit/kit.h"

namespace kit {

// Material slots of the figure's renderer. Slots 0 to 4 are the ones the story swaps on
// Vidiru's body (clothes, right leg, left leg, right stump, left stump).
enum Slot {
    slot_clothes = 0,
    slot_leg_r = 1,
    slot_leg_l = 2,
    slot_stump_r = 3,
    slot_stump_l = 4,
    slot_skin = 5,
    slot_face = 6,
    slot_eyes = 7,
    slot_hair = 8,
    slot_trousers = 9,
    slot_shoes = 10,
    slot_hands = 11,
    slot_count = 12
};
extern const char* const slot_names[slot_count];

struct Build {
    double height = 1.7;  // to the top of the head, metres
    double head = 0.23;   // head height
    double width = 1;     // shoulders and hips
    double girth = 1;     // thickness of limbs and trunk
    bool long_sleeves = true;
    bool skirt = false;
    bool long_hair = false;
    bool bald = false;
    bool nurse_cap = false;
    bool legless = false;       // thighs end in stumps: no shins, no feet
    bool feet_in_legs = false;  // shoes drawn in the leg slots (so a hidden leg hides its foot)
};

// Measurements derived from a build, used by the joints and by the motions (seat heights...).
struct Body {
    double hip_y, hip_x, upper_leg, lower_leg, foot_h;
    double spine_y, chest_y, shoulder_y, shoulder_x, neck, head;
    double upper_arm, lower_arm, hand;
    double girth, width;
};
Body measure(const Build& b);

// A prop the person holds or carries: a prop prefab under one of their joints.
struct Held {
    std::string name, prefab, joint;
    vec3 position, rotation;
    bool active = false;
    std::vector<std::string> motions;  // the motions the gallery shows it in
};

struct Actor {
    std::string id;     // cast_ID.json
    std::string title;  // what the README calls them
    Build build;
    std::vector<std::string> materials;          // one a slot
    std::map<std::string, std::string> renames;  // joint name -> the name this actor's joint carries
    std::string controller;                      // its default animator controller
    int look_count = 3;                          // head-aim constraints (look_1 ... look_N)
    std::vector<Held> held;
};

// The cast, in the order the gallery shows them.
const std::vector<Actor>& cast();
const Actor& actor(const std::string& id);

// The joints in parent-first order: name and parent joint ("" for the figure's root).
struct Joint {
    std::string name, parent;
};
const std::vector<Joint>& joints();
// The path of a joint below the figure's root, with the actor's own joint names.
std::string joint_path(const Actor& a, const std::string& joint);
vec3 joint_position(const Body& body, const std::string& joint);

}  // namespace kit
