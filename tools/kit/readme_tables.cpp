// The per-actor tables of content/controllers/README.md: what each "aksi"/"aksi2" value shows.
#include <map>

#include "tools/kit/motions.h"

namespace kit {
namespace {

const std::map<std::string, std::string>& descriptions() {
    static const std::map<std::string, std::string> d = {
        {"stand", "standing still"},
        {"idle", "standing, breathing, a slight sway"},
        {"walk", "walking (1.2 m/s at animator speed 1)"},
        {"run", "running (3 m/s at animator speed 1)"},
        {"sit_chair", "seated on a chair (seat 0.45 m; root at the seat's middle, on the floor)"},
        {"sit_chair_hands_on_table", "seated at the table, hands on it"},
        {"sit_sofa", "seated on the sofa, leaning back"},
        {"sit_wheelchair", "seated in the wheelchair (seat 0.5 m), hands on the rims"},
        {"push_wheelchair", "seated, pushing the wheels round (loop)"},
        {"lie", "lying on the back (root on the mattress, head toward the root's -Z)"},
        {"lie_asleep", "lying asleep, head turned aside"},
        {"lie_awake", "lying, head raised, looking down the body"},
        {"lie_curled", "curled up on the side on the ground"},
        {"sit_bed_edge", "seated on the edge of the bed (0.5 m)"},
        {"sit_up_in_bed", "sitting up on the mattress, legs out in front"},
        {"kneel", "kneeling upright"},
        {"kneel_plead", "kneeling, hands held out, begging"},
        {"cower", "crouched on the knees, arms over the head"},
        {"get_up", "getting up: one knee down, one foot planted"},
        {"sit_floor", "sitting on the floor, legs out, leaning on the hands"},
        {"sit_floor_hug_knees", "sitting on the floor hugging the knees"},
        {"phone_photo", "holding a phone up with both hands, taking a photo"},
        {"phone_photo_crouch", "crouched, photographing downward"},
        {"point", "pointing ahead with the right arm"},
        {"laugh_point", "pointing and laughing (loop)"},
        {"arms_crossed", "arms crossed, smug"},
        {"hands_clasped", "hands clasped in front"},
        {"hands_to_chest", "hands pressed to the chest, head tilted"},
        {"cry", "hands over the face, crying"},
        {"stand_limp", "standing weakly, head hanging, knees soft"},
        {"work_at_counter", "busy at a counter, hands working (loop)"},
        {"set_down", "leaning forward, setting something down"},
        {"dance", "dancing, arms up, hips swaying (loop)"},
        {"throw", "throwing overarm (once)"},
        {"throw_seated", "throwing overarm from the wheelchair (once)"},
        {"kick", "kicking at someone on the ground (loop)"},
        {"axe_raise_0", "holding the axe low in both hands"},
        {"axe_raise_1", "axe raised to the chest"},
        {"axe_raise_2", "axe raised over the head"},
        {"axe_raise_3", "axe drawn right back, ready"},
        {"axe_strike", "the axe comes down (once)"},
        {"axe_rest", "axe hanging at the side, looking down"},
        {"grinder_ready", "holding the grinder in front"},
        {"grinder_1", "grinder pushed in a little, shaking (loop)"},
        {"grinder_2", "grinder pushed in further, shaking harder (loop)"},
        {"grinder_3", "grinder pushed in hard, leaning over (loop)"},
        {"grinder_cut", "grinding, leaning right in, shaking hardest (loop)"},
        {"grinder_down", "grinder lowered, looking down"},
        {"lower_sack", "lowering the sack from the shoulder to the floor (once)"},
        {"bend_down", "bending down to reach the floor"},
        {"lift", "lifting something in front with both arms"},
        {"hold_up", "holding something high with both arms"},
        {"laugh", "laughing, head thrown back (loop)"},
        {"hold_in_front", "seated, holding something out in front in both hands"},
        {"seated_head_bowed", "seated, head bowed"},
        {"seated_shout", "seated, arms up, shouting"},
        {"seated_raise_stone", "seated, right arm raised to strike"},
        {"seated_scream", "seated, screaming and shaking (loop)"},
        {"seated_slumped", "seated, slumped, head hanging"},
        {"drink_reach", "sitting on the floor, reaching out"},
        {"drink", "sitting on the floor, drinking from a can"},
        {"drink_deep", "sitting on the floor, drinking, head far back"},
        {"sit_floor_bowed", "sitting on the floor, head bowed"},
        {"offer", "sitting on the floor, holding something out"},
        {"eat", "sitting on the floor, eating by hand (loop)"},
        {"talk", "talking with one hand (loop)"},
        {"hands_behind", "standing, hands behind the back"},
        {"look_at_hands", "looking down at the hands held out"},
        {"raise_hands", "both hands raised high"},
        {"fall_side_left", "falling to the left and lying there (once)"},
        {"fall_side_right", "falling to the right and lying there (once)"},
        {"fall_forward", "falling forward onto the face (once)"},
        {"balance_stand", "standing unsteadily, arms out for balance (loop)"},
        {"learn_walk_wobble", "wobbling on the spot, arms out (loop)"},
        {"learn_walk_steps", "first small, unsure steps, arms out (0.3 m/s)"},
        {"learn_walk_steadier", "steadier steps, arms out (0.5 m/s)"},
        {"learn_walk_almost", "walking almost normally (0.7 m/s)"},
    };
    return d;
}

}  // namespace

std::string controller_tables() {
    std::string out;
    for (const ControllerSpec& c : controller_specs()) {
        const Actor& a = actor(c.actor);
        out += "### `" + c.name + "` (" + a.title + ")\n\n";
        out += c.two ? "| aksi | aksi2 | state | shows |\n|---|---|---|---|\n" : "| aksi | state | shows |\n|---|---|---|\n";
        for (const Entry& e : c.entries) {
            auto it = descriptions().find(e.motion);
            const std::string what = it == descriptions().end() ? e.motion : it->second;
            std::string state = e.state;  // a bar inside a table cell is written \|
            for (std::size_t at = state.find('|'); at != std::string::npos; at = state.find('|', at + 2))
                state.replace(at, 1, "\\|");
            out += "| " + std::to_string(e.aksi) + (c.two ? " | " + std::to_string(e.aksi2) : "") + " | `" + state +
                   "` | " + what + " |\n";
        }
        out += "\n";
    }
    return out;
}

}  // namespace kit
