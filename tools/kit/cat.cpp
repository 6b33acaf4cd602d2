// The cat: a body, a head with ears and eyes, four legs and a tail, each on its own joint, and
// its controller ("aksi" 0 sits, 1 stands up alert, 2 walks).
#include <cmath>

#include "tools/kit/figure.h"

namespace kit {
namespace {

// One pose of the cat: the height of the body joint above the root, and a turn about the x axis
// for the body, head, tail and each leg. The head, tail and legs hang from the body, so body_pitch
// carries them along and their own angles add to it. The default body_y repeats the body position
// in the prefab below; change both together.
struct CatPose {
    double body_y = 0.22, body_pitch = 0, head_pitch = 0, tail = -50;
    double fr = 0, fl = 0, br = 0, bl = 0;
};

J key(double t, vec3 v) { return J::array({t, v3(v)}); }

// Builds one controller state from timed poses. Each state gets the same eight tracks, one for the
// body's height and seven for rotations, even where a value never changes, so no state leaves out
// a joint that another one moves.
J cat_state(const std::string& name, const std::vector<std::pair<double, CatPose>>& keys, bool loop) {
    // Turns the list of poses on its side: one track takes a single value, picked by get, out of
    // each pose and keeps that pose's time. All tracks of a state therefore have keys at the same
    // times.
    auto tr = [&](const std::string& obj, const std::string& prop, auto get) {
        J k = J::array();
        for (auto& [t, p] : keys) k.push_back(key(t, get(p)));
        return J{{"object", obj}, {"property", prop}, {"keys", k}};
    };
    J tracks = J::array({
        tr("body", "position",
           [](const CatPose& p) {
               return vec3{0, p.body_y, 0};
           }),
        tr("body", "rotation",
           [](const CatPose& p) {
               return vec3{p.body_pitch, 0, 0};
           }),
        tr("body/head", "rotation",
           [](const CatPose& p) {
               return vec3{p.head_pitch, 0, 0};
           }),
        tr("body/tail", "rotation",
           [](const CatPose& p) {
               return vec3{p.tail, 0, 0};
           }),
        tr("body/leg_fr", "rotation",
           [](const CatPose& p) {
               return vec3{p.fr, 0, 0};
           }),
        tr("body/leg_fl", "rotation",
           [](const CatPose& p) {
               return vec3{p.fl, 0, 0};
           }),
        tr("body/leg_br", "rotation",
           [](const CatPose& p) {
               return vec3{p.br, 0, 0};
           }),
        tr("body/leg_bl", "rotation",
           [](const CatPose& p) {
               return vec3{p.bl, 0, 0};
           }),
    });
    J s = {{"name", name}};
    // The key is written only for a looping state; the others leave it out rather than say false.
    if (loop) s["loop"] = true;
    s["tracks"] = tracks;
    return s;
}

}  // namespace

void make_cat(Files& f) {
    material(f, "fur_ginger", "#b0642a");
    material(f, "fur_white", "#e0d8cc");
    material(f, "cat_eyes", "#b8c840", {{"shader", "unlit"}});
    material(f, "cat_nose", "#d08888");
    const std::string r = "cast_cat";
    // The number after the shape is an index into the renderer's materials list below: 0
    // fur_ginger, 1 fur_white, 2 cat_eyes, 3 cat_nose. Reordering that list recolours the cat.
    J parts = J::array({
        part("torso", "capsule", 0, r + "/body", {0, 0, 0}, {0.14, 0.17, 0.15}, {90, 0, 0}),
        part("chest", "sphere", 1, r + "/body", {0, -0.01, 0.12}, {0.12, 0.12, 0.1}),
        part("skull", "sphere", 0, r + "/body/head", {0, 0.03, 0.04}, {0.13, 0.11, 0.12}),
        part("muzzle", "sphere", 1, r + "/body/head", {0, 0.0, 0.095}, {0.07, 0.05, 0.05}),
        part("nose", "sphere", 3, r + "/body/head", {0, 0.015, 0.12}, {0.018, 0.014, 0.012}),
        part("ear_r", "box", 0, r + "/body/head", {0.035, 0.09, 0.03}, {0.035, 0.05, 0.015}, {0, 0, -20}),
        part("ear_l", "box", 0, r + "/body/head", {-0.035, 0.09, 0.03}, {0.035, 0.05, 0.015}, {0, 0, 20}),
        part("eye_r", "sphere", 2, r + "/body/head", {0.03, 0.04, 0.095}, {0.022, 0.018, 0.012}),
        part("eye_l", "sphere", 2, r + "/body/head", {-0.03, 0.04, 0.095}, {0.022, 0.018, 0.012}),
        part("tail", "capsule", 0, r + "/body/tail", {0, 0.12, 0}, {0.03, 0.13, 0.03}),
    });
    // The front legs take material 1 and the hind legs material 0, told apart by the first letter.
    // Each capsule is centred 0.09 below its joint, so a rotation of the joint swings the leg from
    // its top.
    for (const char* leg : {"fr", "fl", "br", "bl"})
        parts.push_back(part(std::string("leg_") + leg, "capsule", leg[0] == 'f' ? 1 : 0, r + "/body/leg_" + leg,
                             {0, -0.09, 0}, {0.04, 0.1, 0.045}));
    // A single renderer on the root draws all the parts, and the joints are bare objects that only
    // carry a position. Parts name a joint from the root ("cast_cat/body/head"), while the
    // animation tracks and HeadAim name it without the root ("body/head"), so renaming a joint
    // means changing all of them.
    std::vector<J> objs = {
        object(r, "",
               {{"components", J::array({J{{"type", "Animator"}, {"controller", "anim_cat"}},
                                         J{{"type", "MultiPartRenderer"},
                                           {"materials", J::array({"fur_ginger", "fur_white", "cat_eyes", "cat_nose"})},
                                           {"parts", parts}}})}}),
        J(),
        object("body", r, {{"position", v3(0, 0.22, 0)}}),
        object("head", r + "/body", {{"position", v3(0, 0.07, 0.19)}}),
        object("tail", r + "/body", {{"position", v3(0, 0.03, -0.17)}}),
        object("leg_fr", r + "/body", {{"position", v3(0.05, -0.04, 0.12)}}),
        object("leg_fl", r + "/body", {{"position", v3(-0.05, -0.04, 0.12)}}),
        object("leg_br", r + "/body", {{"position", v3(0.05, -0.04, -0.12)}}),
        object("leg_bl", r + "/body", {{"position", v3(-0.05, -0.04, -0.12)}}),
        J(),
        object("look_1", r, {{"components", J::array({J{{"type", "HeadAim"}, {"head", "body/head"}}})}}),
    };
    f["content/prefabs/cast_cat.json"] = scene_text(objs);

    CatPose sit;
    sit.body_y = 0.17;
    // The other angles largely answer this pitch. The head ends at -35 + 30 = -5, almost level,
    // and so do the front legs, almost upright; the hind legs end at -35 - 55 = -90, lying flat
    // along the ground.
    sit.body_pitch = -35;
    sit.head_pitch = 30;
    sit.tail = -95;
    sit.fr = sit.fl = 30;
    sit.br = sit.bl = -55;
    CatPose alert;
    alert.head_pitch = -12;
    alert.tail = 20;
    // Both steps start as copies of alert, so they keep its body height and level body and change
    // only the legs, head and tail.
    CatPose step_a = alert, step_b = alert;
    // Diagonal legs swing together, front right with back left, and the other pair goes the
    // opposite way. step_b mirrors step_a.
    step_a.fr = step_a.bl = 25;
    step_a.fl = step_a.br = -25;
    step_b.fr = step_b.bl = -25;
    step_b.fl = step_b.br = 25;
    step_a.head_pitch = step_b.head_pitch = 0;
    step_a.tail = step_b.tail = -10;
    // Sit and alert have a single key at time 0 and so hold still. Walk goes from step_a to step_b
    // at 0.3 and back to step_a at 0.6; its first and last poses are equal, so the loop closes
    // without a jump. The transitions start from any state and test for an exact value, so an
    // "aksi" of 3 matches none of them. The starting value 0 agrees with the default state.
    J doc = {{"parameters", {{"aksi", 0}}},
             {"default_state", "sit"},
             {"states", J::array({cat_state("sit", {{0, sit}}, false), cat_state("alert", {{0, alert}}, false),
                                  cat_state("walk", {{0, step_a}, {0.3, step_b}, {0.6, step_a}}, true)})},
             {"transitions", J::array({J{{"from", "any"}, {"to", "sit"}, {"when", J::array({"aksi == 0"})}},
                                       J{{"from", "any"}, {"to", "alert"}, {"when", J::array({"aksi == 1"})}},
                                       J{{"from", "any"}, {"to", "walk"}, {"when", J::array({"aksi == 2"})}}})}};
    f["content/controllers/anim_cat.json"] = controller_text(doc);
}

}  // namespace kit
