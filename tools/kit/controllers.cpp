// The animator controllers of the cast: which pose or motion each "aksi"/"aksi2" value shows.
// content/controllers/README.md carries the same tables for chapter authors.
#include <cmath>
#include <string>
#include <vector>

#include "tools/kit/motions.h"

namespace kit {
namespace {

// Rounds to four decimals, so 0.123456 becomes 0.1235. This keeps the written numbers short and
// drops tiny floating-point differences that would otherwise change the generated files.
double r4(double v) { return std::round(v * 10000) / 10000; }

// Makes one animation track. An empty object path is left out of the JSON instead of being written
// as an empty string.
J track(const std::string& object, const std::string& property, const J& keys) {
    J t = J::object();
    if (!object.empty()) t["object"] = object;
    t["property"] = property;
    t["keys"] = keys;
    return t;
}

// Writes a motion as a controller state for one actor. The motion holds whole poses by time, while
// the file wants one list of keys for each joint, so the poses are walked once for the hips and
// once more for every joint. The actor is needed only to turn joint names into paths.
J state_json(const Actor& a, const std::string& name, const Motion& mo) {
    J s = J::object();
    s["name"] = name;
    if (mo.loop) s["loop"] = true;
    J tracks = J::array();
    // The hips are the only joint with a position track; the other tracks written here are
    // rotations. Raising or lowering the whole figure, as for sitting or lying, has to come
    // through this one.
    J hips = J::array();
    for (auto& [t, p] : mo.keys) hips.push_back(J::array({r4(t), v3(r4(p.hips.x), r4(p.hips.y), r4(p.hips.z))}));
    tracks.push_back(track(joint_path(a, "hips"), "position", hips));
    for (auto& j : joints()) {
        J keys = J::array();
        for (auto& [t, p] : mo.keys) {
            // A pose lists only the joints it turns. One it does not name gets a zero rotation at
            // that key, not the value of the key before, so a motion must repeat a joint in each
            // pose that should keep it bent.
            auto it = p.rot.find(j.name);
            const vec3 r = it == p.rot.end() ? vec3{} : it->second;
            keys.push_back(J::array({r4(t), v3(r4(r.x), r4(r.y), r4(r.z))}));
        }
        tracks.push_back(track(joint_path(a, j.name), "rotation", keys));
    }
    s["tracks"] = tracks;
    return s;
}

std::string condition(const std::string& p, int v) { return p + " == " + std::to_string(v); }

// Builds the text of one controller file from its spec: first the states, each with its motion
// worked out for this actor, then one transition for each entry. States and transitions follow the
// order of the entries, so moving a line in the list also moves it in the file.
std::string controller(const ControllerSpec& c) {
    const Actor& a = actor(c.actor);
    // The motions are made from the measured body, so the same motion name can be used for actors
    // of different build. Measuring once here serves all the states of the controller.
    const Body m = measure(a.build);
    J doc = J::object();
    // The second parameter is declared only for a controller that uses it. Both start at 0, so a
    // spec should lead 0, or the pair (0, 0), to its default state, or the two would disagree at
    // the start.
    doc["parameters"] = c.two ? J{{"aksi", 0}, {"aksi2", 0}} : J{{"aksi", 0}};
    doc["default_state"] = c.default_state;
    J states = J::array();
    std::vector<std::string> seen;
    // Adds a state the first time its name comes up. If several entries name the same state, the
    // motion of the first one counts and the motions of the later ones are ignored, though each
    // entry still gets its own transition below. To show another motion, give the entry another
    // state name.
    auto add_state = [&](const std::string& state, const std::string& mo) {
        for (auto& s : seen)
            if (s == state) return;
        seen.push_back(state);
        states.push_back(state_json(a, state, motion(mo, m)));
    };
    for (auto& e : c.entries) add_state(e.state, e.motion);
    doc["states"] = states;
    J transitions = J::array();
    // Every entry becomes a transition from any state, so a pose can be reached directly whatever
    // is playing. In anim_vidiru the entry {2, 1, "push_wheelchair", ...} gives the conditions
    // "aksi == 2" and "aksi2 == 1", and both are listed under "when".
    for (auto& e : c.entries) {
        J when = J::array({condition("aksi", e.aksi)});
        // With a single parameter the second number is not looked at, so the -1 in those lists
        // never reaches the file.
        if (c.two) when.push_back(condition("aksi2", e.aksi2));
        transitions.push_back({{"from", "any"}, {"to", e.state}, {"when", when}});
    }
    doc["transitions"] = transitions;
    return controller_text(doc);
}

}  // namespace

// The default state comes first in each list; it is also where (0, 0) leads.
const std::vector<ControllerSpec>& controller_specs() {
    // Each spec gives the controller's name, the actor whose body and joints it is made for,
    // whether it uses "aksi2", the default state, and the entries as aksi, aksi2, state, motion.
    // The name becomes the file name and need not match the actor: anim_vedez is made for
    // vedez_new_hands. Within one list the values must not repeat, or two transitions would have
    // the same condition. Values may have gaps: anim_vidiru has no entry for (1, 5), so that pair
    // matches no transition.
    static const std::vector<ControllerSpec> list = {
        {"anim_vidiru",
         "vidiru",
         true,
         "idle",
         {{0, 0, "idle", "idle"},
          {1, 0, "cower", "cower"},
          {2, 0, "lie_curled", "lie_curled"},
          {3, 0, "sit_floor", "sit_floor"},
          {4, 0, "get_up", "get_up"},
          {1, 1, "sit_wheelchair", "sit_wheelchair"},
          {2, 1, "push_wheelchair", "push_wheelchair"},
          {1, 2, "sit_bed_edge", "sit_bed_edge"},
          {2, 2, "lie_asleep", "lie_asleep"},
          {3, 2, "lie_awake", "lie_awake"},
          {4, 2, "lie", "lie"},
          {5, 2, "lie_still", "lie"},
          {0, 3, "lie_for_the_axe", "lie"},
          {1, 3, "sit_up_in_bed", "sit_up_in_bed"},
          {2, 3, "lie_awake_after", "lie_awake"},
          {3, 3, "cry_in_bed", "sit_up_in_bed"},
          {4, 3, "sit_bed_edge_after", "sit_bed_edge"},
          {0, 4, "stand_limp", "stand_limp"},
          {1, 4, "anak|jatoh_ke_kiri", "fall_side_left"},
          {2, 4, "anak|jatoh_ke_kanan", "fall_side_right"},
          {3, 4, "learn_walk_wobble", "learn_walk_wobble"},
          {4, 4, "stand_limp_again", "stand_limp"},
          {0, 5, "anak|jatoh_ke_depan", "fall_forward"},
          {2, 5, "learn_walk_steps", "learn_walk_steps"},
          {3, 5, "learn_walk_steadier", "learn_walk_steadier"},
          {4, 5, "learn_walk_almost", "learn_walk_almost"},
          {0, 6, "sit_wheelchair_visit", "sit_wheelchair"},
          {0, 9, "walk", "walk"},
          {1, 9, "run", "run"},
          {2, 9, "sit_chair", "sit_chair"},
          {3, 9, "kneel", "kneel"},
          {4, 9, "cry", "cry"}}},
        {"anim_mother",
         "mother",
         false,
         "stand",
         {{0, -1, "stand", "idle"},
          {1, -1, "work_at_counter", "work_at_counter"},
          {2, -1, "walk", "walk"},
          {3, -1, "set_down", "set_down"},
          {4, -1, "sit_chair", "sit_chair_hands_on_table"},
          {5, -1, "sit_sofa", "sit_sofa"},
          {6, -1, "hands_to_chest", "hands_to_chest"},
          {7, -1, "fall_forward", "fall_forward"},
          {8, -1, "sit_visit", "sit_chair"},
          {9, -1, "kneel", "kneel"},
          {10, -1, "cry", "cry"}}},
        {"anim_rizud",
         "rizud",
         false,
         "idle",
         {{0, -1, "idle", "idle"},
          {1, -1, "stand", "stand"},
          {2, -1, "walk", "walk"},
          {3, -1, "dance", "dance"},
          {4, -1, "phone_photo", "phone_photo"},
          {5, -1, "throw", "throw"},
          {6, -1, "arms_crossed", "arms_crossed"},
          {7, -1, "laugh_point", "laugh_point"},
          {8, -1, "kick", "kick"},
          {9, -1, "phone_photo_crouch", "phone_photo_crouch"},
          {10, -1, "run", "run"},
          {11, -1, "point", "point"}}},
        {"anim_rizud_legless",
         "rizud_legless",
         true,
         "sit_wheelchair",
         {{0, 0, "sit_wheelchair", "sit_wheelchair"},
          {1, 1, "sit_hands_in_lap", "sit_wheelchair"},
          {1, 2, "head_bowed", "seated_head_bowed"},
          {1, 3, "hold_gift", "hold_in_front"},
          {2, 0, "throw_gift", "throw_seated"},
          {2, 2, "shout", "seated_shout"},
          {3, 0, "push_wheelchair", "push_wheelchair"},
          {4, 0, "raise_stone", "seated_raise_stone"},
          {4, 1, "scream", "seated_scream"},
          {4, 2, "slumped", "seated_slumped"},
          {4, 3, "slumped_still", "seated_slumped"},
          {4, 4, "scream_again", "seated_scream"}}},
        {"anim_rizud_mother",
         "rizud_mother",
         false,
         "stand",
         {{0, -1, "stand", "idle"},
          {1, -1, "talk", "talk"},
          {2, -1, "walk", "walk"},
          {3, -1, "sit_chair", "sit_chair"}}},
        {"anim_antagonist",
         "antagonist",
         true,
         "stand",
         {{0, 0, "stand", "idle"},
          {1, 1, "lower_sack", "lower_sack"},
          {1, 2, "stand_still", "stand"},
          {1, 3, "bend_down", "bend_down"},
          {1, 4, "lift", "lift"},
          {1, 5, "hold_up", "hold_up"},
          {1, 6, "axe_ready", "axe_raise_0"},
          {0, 7, "axe_hold", "axe_raise_0"},
          {1, 7, "axe_raise_1", "axe_raise_1"},
          {2, 7, "axe_raise_2", "axe_raise_2"},
          {3, 7, "axe_raise_3", "axe_raise_3"},
          {4, 7, "axe_strike", "axe_strike"},
          {0, 8, "axe_rest", "axe_rest"},
          {0, 10, "grinder_ready", "grinder_ready"},
          {1, 10, "grinder_1", "grinder_1"},
          {2, 10, "grinder_2", "grinder_2"},
          {3, 10, "grinder_3", "grinder_3"},
          {4, 10, "grinder_cut", "grinder_cut"},
          {5, 10, "grinder_down", "grinder_down"},
          {6, 10, "grinder_1_again", "grinder_1"},
          {7, 10, "grinder_2_again", "grinder_2"},
          {8, 10, "grinder_3_again", "grinder_3"},
          {9, 10, "grinder_cut_again", "grinder_cut"},
          {0, 11, "watch", "hands_clasped"},
          {1, 11, "walk", "walk"},
          {0, 12, "grinder_ready_street", "grinder_ready"},
          {1, 12, "grinder_street_1", "grinder_1"},
          {2, 12, "grinder_street_2", "grinder_3"},
          {3, 12, "grinder_street_cut", "grinder_cut"},
          {0, 13, "laugh", "laugh"}}},
        {"anim_vedez_scavenger",
         "vedez_scavenger",
         false,
         "sit_floor_hug_knees",
         {{0, -1, "sit_floor_hug_knees", "sit_floor_hug_knees"},
          {1, -1, "stand", "idle"},
          {2, -1, "drink", "drink"},
          {3, -1, "sit_floor", "sit_floor"},
          {4, -1, "eat", "eat"},
          {5, -1, "kneel_plead", "kneel_plead"},
          {6, -1, "walk", "walk"},
          {7, -1, "curled_in_the_sack", "lie_curled"}}},
        {"anim_vedez_stitched",
         "vedez_stitched",
         false,
         "sit_floor",
         {{0, -1, "sit_floor", "sit_floor"},
          {1, -1, "drink_reach", "drink_reach"},
          {2, -1, "drink", "drink"},
          {3, -1, "lower_the_can", "sit_floor"},
          {4, -1, "drink_deep", "drink_deep"},
          {5, -1, "head_bowed", "sit_floor_bowed"},
          {6, -1, "lie", "lie"},
          {7, -1, "offer", "offer"}}},
        {"anim_vedez",
         "vedez_new_hands",
         false,
         "stand",
         {{0, -1, "stand", "idle"},
          {1, -1, "hands_behind", "hands_behind"},
          {2, -1, "talk", "talk"},
          {3, -1, "look_at_hands", "look_at_hands"},
          {4, -1, "raise_hands", "raise_hands"},
          {5, -1, "walk", "walk"}}},
        {"anim_sister",
         "sister",
         false,
         "stand",
         {{0, -1, "stand", "hands_clasped"}, {1, -1, "walk", "walk"}, {2, -1, "talk", "talk"}}},
        {"anim_passerby",
         "passerby",
         false,
         "stand",
         // 1 is what the school sets as he comes over to the boy: by the time the screen clears he
         // is there, talking to him, not walking on the spot.
         {{0, -1, "stand", "idle"},
          {1, -1, "talk", "talk"},
          {2, -1, "run", "run"},
          {3, -1, "point", "point"},
          {4, -1, "phone_photo", "phone_photo"},
          {5, -1, "walk", "walk"},
          {6, -1, "sit_chair", "sit_chair"},
          {7, -1, "kneel", "kneel"}}},
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return list;
}

// Declared here because make_motions needs it; the definition is elsewhere.
std::string controller_tables();

// Puts the generated texts into files under their paths; nothing is written to disk here. The
// README tables go in under a key with a "#cast tables" suffix, the controllers under plain paths.
// Two specs with the same name would share a key, and the later text would replace the earlier
// one.
void make_motions(Files& files) {
    files["content/controllers/README.md#cast tables"] = controller_tables();
    for (auto& c : controller_specs()) files["content/controllers/" + c.name + ".json"] = controller(c);
}

}  // namespace kit
