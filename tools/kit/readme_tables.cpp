// The per-actor tables of content/controllers/README.md: what each "aksi"/"aksi2" value shows.
#include <map>

#include "tools/kit/motions.h"

namespace kit {
namespace {

// Maps an Entry's motion name to the text of the "shows" column. controller_tables looks up each
// entry's motion here and prints the bare motion name when there is no row for it, so a new motion
// without a text still yields a complete table, only a less readable one. A row whose motion no
// entry uses is never read, and nothing reports it.
const std::map<std::string, std::string>& descriptions() {
    // The static local is built on the first call and shared by later ones. controller_tables
    // calls this function once for find() and again for end(); comparing those two iterators is
    // valid only because both calls refer to this one map, so returning it by value would break
    // the lookup. Keys must be unique, since a std::map keeps one value per key and drops a
    // repeated row without an error. The texts go into a table cell as they stand, so a "|" in one
    // would split the cell.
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
    // Handed out as a const reference, so the table is not copied for each of the lookups made per
    // row.
    return d;
}

// Where the story sets each value pair ("" for the pairs the kit adds for chapter authors).
const std::map<std::string, std::string>& sources() {
    // A key must match, character for character, what controller_tables builds: the controller
    // name, one space, aksi, and for a controller with two parameters a comma and aksi2 with no
    // space between. So "anim_vidiru 1,2" and "anim_mother 3" are found, while "anim_vidiru 1, 2"
    // or "anim_mother 3,0" would not be. A pair with no row here gets one of the two fallback
    // texts there. A row that matches no entry is silently left out of the output.
    static const std::map<std::string, std::string> d = {
        {"anim_vidiru 0,0", "school: scenario 2"},
        {"anim_vidiru 1,0", "school: scenario 2"},
        {"anim_vidiru 2,0", "school: scenario 2"},
        {"anim_vidiru 3,0", "school: conversation 41, line 5"},
        {"anim_vidiru 4,0", "school: scenario 5"},
        {"anim_vidiru 1,1", "the seated body while the wheelchair stands"},
        {"anim_vidiru 2,1", "the seated body while W or S is held"},
        {"anim_vidiru 1,2", "house: scenario 10"},
        {"anim_vidiru 2,2", "house: scenarios 12 (seated) and 13 (the boy)"},
        {"anim_vidiru 3,2", "house: scenario 13"},
        {"anim_vidiru 4,2", "house: scenario 13, checkpoint 3"},
        {"anim_vidiru 5,2", "house: scenario 15"},
        {"anim_vidiru 0,3", "the leg choice; conversation 13, line 13; checkpoint 3"},
        {"anim_vidiru 1,3", "house: scenarios 18, 21, 1001"},
        {"anim_vidiru 2,3", "conversation 15, line 2"},
        {"anim_vidiru 3,3", "conversation 15, line 2 (3.5 s later)"},
        {"anim_vidiru 4,3", "house: scenarios 22, 25"},
        {"anim_vidiru 0,4", "house: scenario 23; learning to walk at 30 s"},
        {"anim_vidiru 1,4", "balance walk: falls off to the left"},
        {"anim_vidiru 2,4", "balance walk: falls off to the right"},
        {"anim_vidiru 3,4", "learning to walk at 20 s"},
        {"anim_vidiru 4,4", "house: scenario 24"},
        {"anim_vidiru 0,5", "learning to walk: falls forward"},
        {"anim_vidiru 2,5", "learning to walk at 20 s, 3 s later"},
        {"anim_vidiru 3,5", "learning to walk at 10 s"},
        {"anim_vidiru 4,5", "learning to walk at 10 s, 3 s later"},
        {"anim_vidiru 0,6", "the seated body at the start in Rizud's house"},
        {"anim_mother 0", "on arriving anywhere; movements 1, 3, 6"},
        {"anim_mother 1", "start in Vidiru's house; movement 2; house scenario 2"},
        {"anim_mother 2", "every walk"},
        {"anim_mother 3", "movement 4 (the medicines)"},
        {"anim_mother 4", "`ibu_duduk` (house scenario 10)"},
        {"anim_mother 5", "`ibu_duduk_di_sofa`"},
        {"anim_mother 6", "conversation 19, line 6"},
        {"anim_mother 7", "conversation 19, line 14"},
        {"anim_mother 8", "start in Rizud's house"},
        {"anim_rizud 0", "start"},
        {"anim_rizud 1", "the gift, photo, stone and run sequences; conversation 40, line 3"},
        {"anim_rizud 2", "walking or chasing to his goal"},
        {"anim_rizud 3", "`proses_rizud_mulai_joget`"},
        {"anim_rizud 4", "`proses_rizud_ngefoto1`"},
        {"anim_rizud 5", "`proses_rizud_lempar_batu`"},
        {"anim_rizud 6", "start at school"},
        {"anim_rizud 7", "school: scenario 2"},
        {"anim_rizud 8", "school: scenario 2; `rizud_membully_vidiru`"},
        {"anim_rizud 9", "`rizud_membully_vidiru_2` (school scenario 3)"},
        {"anim_rizud_legless 0,0", "Rizud's house: scenario 1; conversation 31, line 21"},
        {"anim_rizud_legless 1,1", "start"},
        {"anim_rizud_legless 1,2", "conversation 32, line 5; conversation 35, line 22"},
        {"anim_rizud_legless 1,3", "Rizud's house: scenario 0"},
        {"anim_rizud_legless 2,0", "the gift throw"},
        {"anim_rizud_legless 2,2", "conversation 32, line 14"},
        {"anim_rizud_legless 3,0", "`masuk_ke_kamar_mandi`"},
        {"anim_rizud_legless 4,0", "Rizud's house: scenario 4"},
        {"anim_rizud_legless 4,1", "the first grinder stage"},
        {"anim_rizud_legless 4,2", "Rizud's house: scenario 5"},
        {"anim_rizud_legless 4,3", "conversation 37, line 2"},
        {"anim_rizud_legless 4,4", "the second grinder stage"},
        {"anim_rizud_mother 0", "start"},
        {"anim_rizud_mother 1", "Rizud's house: scenario 2"},
        {"anim_rizud_mother 2", "Rizud's house: scenario 3 (she walks off)"},
        {"anim_antagonist 1,1", "`proses_taroh_kantong_1`; street: scenario 2"},
        {"anim_antagonist 1,2", "after the sack, legs and axe; Rizud's house scenario 3; street scenario 2"},
        {"anim_antagonist 1,3", "`proses_ambil_kaki`, `proses_ambil_kapak`"},
        {"anim_antagonist 1,4",
         "`proses_ambil_kaki`, `proses_ambil_kapak`; conversation 34, line 5; street scenario 2"},
        {"anim_antagonist 1,5", "`proses_ambil_kaki`"},
        {"anim_antagonist 1,6", "`proses_ambil_kapak`"},
        {"anim_antagonist 0,7", "the leg choice"},
        {"anim_antagonist 1,7", "axe bar below 0.25"},
        {"anim_antagonist 2,7", "axe bar 0.25 to 0.5"},
        {"anim_antagonist 3,7", "axe bar 0.5 to 0.75"},
        {"anim_antagonist 4,7", "axe bar full: the strike"},
        {"anim_antagonist 0,8", "the seventh axe hit"},
        {"anim_antagonist 0,10", "conversation 35, line 30; conversation 37, line 1; street scenario 2"},
        {"anim_antagonist 1,10", "grinder bar up to 0.5; Rizud's house scenario 4"},
        {"anim_antagonist 2,10", "grinder bar 0.5 to 0.75"},
        {"anim_antagonist 3,10", "grinder bar 0.75 to 1"},
        {"anim_antagonist 4,10", "`proses_rizud_digerinda`"},
        {"anim_antagonist 5,10", "Rizud's house: scenario 5"},
        {"anim_antagonist 6,10", "second grinder bar up to 0.5; Rizud's house scenario 6"},
        {"anim_antagonist 7,10", "second grinder bar 0.5 to 0.75"},
        {"anim_antagonist 8,10", "second grinder bar 0.75 to 1"},
        {"anim_antagonist 9,10", "`proses_rizud_digerinda_2`"},
        {"anim_antagonist 0,11", "care home: conversation 54, line 15"},
        {"anim_antagonist 1,11", "care home: conversation 54, line 17"},
        {"anim_antagonist 0,12", "street: scenario 7"},
        {"anim_antagonist 1,12", "street grinder bar up to 0.5"},
        {"anim_antagonist 2,12", "street grinder bar 0.5 to 1"},
        {"anim_antagonist 3,12", "`proses_rizud_digerinda_vedez`"},
        {"anim_vedez_scavenger 0", "start"},
        {"anim_vedez_scavenger 1", "conversation 38, line 1"},
        {"anim_vedez_scavenger 2", "the soda from the vending machine; conversation 39, line 10"},
        {"anim_vedez_scavenger 3", "street: scenario 4"},
        {"anim_vedez_scavenger 4", "conversation 39, line 6"},
        {"anim_vedez_scavenger 5", "conversation 39, lines 17 and 26"},
        {"anim_vedez_scavenger 7", "the one in `kantong_2`, street grinder"},
        {"anim_vedez_stitched 0", "drink bar below 0.5; conversation 49, line 3"},
        {"anim_vedez_stitched 1", "drink bar 0.5 to 0.75"},
        {"anim_vedez_stitched 2", "drink bar 0.75 and up; the drink"},
        {"anim_vedez_stitched 3", "the drink; conversation 49, line 3"},
        {"anim_vedez_stitched 4", "the drink (8 s)"},
        {"anim_vedez_stitched 5", "conversation 50, line 1"},
        {"anim_vedez_stitched 6", "street: scenario 5"},
        {"anim_vedez_stitched 7", "conversation 51, line 1"},
        {"anim_vedez 0", "conversation 53, line 8"},
        {"anim_vedez 1", "conversation 53, line 4"},
        {"anim_vedez 2", "conversation 53, line 2"},
        {"anim_vedez 3", "care home: conversation 54, line 14"},
        {"anim_vedez 4", "care home: conversation 54, line 15"},
        {"anim_sister 0", "care home: conversation 54, line 4 (5.5 s later)"},
        {"anim_sister 1", "care home: conversation 54, line 4"},
        {"anim_passerby 1", "school: scenario 5"},
    };
    // As in descriptions(), separate calls give the same map, which the find() and end()
    // comparison in controller_tables relies on.
    return d;
}

}  // namespace

// Builds one Markdown section per controller spec and returns the whole text, leaving the writing
// to the caller. Sections follow the order of controller_specs() and rows the order of each spec's
// entries. The two maps are only searched by key, so rearranging their rows changes nothing in the
// output. With no specs the result is an empty string.
std::string controller_tables() {
    std::string out;
    for (const ControllerSpec& c : controller_specs()) {
        // The actor supplies only the title in the heading. The controller's name does double
        // duty: it is printed here and also starts the sources() key below, so renaming a
        // controller means renaming its keys there, or its rows fall back to the generic texts.
        const Actor& a = actor(c.actor);
        out += "### `" + c.name + "` (" + a.title + ")\n\n";
        // c.two chooses between five and four columns. It is tested again for the lookup key and
        // for the row, and the header and row choices must agree: a GitHub-style table is
        // recognised only when the header and the dash line have equally many cells, and a row
        // with one cell too many loses its last one, here "set by".
        out += c.two ? "| aksi | aksi2 | state | shows | set by |\n|---|---|---|---|---|\n"
                     : "| aksi | state | shows | set by |\n|---|---|---|---|\n";
        // Each entry becomes one row, with nothing filtered or merged. Two entries of one
        // controller with equal values would therefore give two rows with the same "set by" text,
        // since that text depends on the values and not on the state or motion.
        for (const Entry& e : c.entries) {
            auto it = descriptions().find(e.motion);
            const std::string what = it == descriptions().end() ? e.motion : it->second;
            std::string state = e.state;  // a bar inside a table cell is written \|
            // Each "|" grows to two characters, so the bar just handled now sits at at + 1 and the
            // search resumes at at + 2. For "a|b" the bar is found at 1, the text becomes "a\|b"
            // with the bar at 2, and the next search starts at 3. Resuming at at + 1 would find
            // the same bar again and never end. A bar in last place is fine: the search then
            // starts at the end of the string and finds nothing.
            for (std::size_t at = state.find('|'); at != std::string::npos; at = state.find('|', at + 2))
                state.replace(at, 1, "\\|");
            // With two set, "anim_vidiru", 3 and 2 give "anim_vidiru 3,2", which finds "house:
            // scenario 13". Without it aksi2 stays out of the key whatever it holds, as in
            // "anim_mother 7".
            const std::string key =
                c.name + " " + std::to_string(e.aksi) + (c.two ? "," + std::to_string(e.aksi2) : "");
            auto src = sources().find(key);
            // True for aksi 0 with aksi2 at 0 or below. The <= lets an entry of a one-parameter
            // controller count as the start even if its unused aksi2 is negative.
            const bool start = e.aksi == 0 && e.aksi2 <= 0;
            // The order of the tests matters: a row in sources() wins over the starting-values
            // text. "anim_vidiru 0,0" has one, so it shows "school: scenario 2" although start is
            // true. An unlisted 0 or 0,0 is called the starting values, and any other unlisted
            // pair is marked as a kit extra.
            const std::string by = src != sources().end() ? src->second
                                   : start                ? "the animator's starting values"
                                                          : "(kit extra: the story does not set it)";
            // The cells must come in the order of the header chosen above, with the aksi2 cell
            // present only when c.two is set. The state is set in backticks and is the one text
            // escaped for bars; what and by are inserted unchanged.
            out += "| " + std::to_string(e.aksi) + (c.two ? " | " + std::to_string(e.aksi2) : "") + " | `" + state +
                   "` | " + what + " | " + by + " |\n";
        }
        // The empty line ends this table before the next controller's heading.
        out += "\n";
    }
    return out;
}

}  // namespace kit
