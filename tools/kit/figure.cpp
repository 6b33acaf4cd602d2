/*
 * Builds the people of the story as scene files: one neutral figure prefab and one prefab for each
 * cast member. A build's few numbers first become body lengths, and both the joint offsets and the
 * shapes riding on the joints are computed from those lengths, so the two agree. The cast is a
 * table made once, on first use, and only read afterwards. make_figures drives the rest: materials
 * first, then the neutral figure, then each actor, either as an instance with overrides or written
 * out whole when the actor renames joints. Joints are looked up by plain name, and an actor's own
 * names go in only on output.
 */
#include "tools/kit/figure.h"

#include <cmath>
#include <stdexcept>

namespace kit {

// The order must match the Slot enum, since a slot's number is the index here. A name too many
// does not compile, but a name too few leaves a null pointer at the end.
const char* const slot_names[slot_count] = {"clothes", "leg_r", "leg_l", "stump_r",  "stump_l", "skin",
                                            "face",    "eyes",  "hair",  "trousers", "shoes",   "hands"};

Body measure(const Build& b) {
    const double s = b.height / 1.7;
    Body m{};
    m.girth = b.girth * s;
    m.width = b.width * s;
    // Head height is taken as given, not scaled, so a short build keeps a large head: 0.225 of
    // 1.45 m is about 16 percent of the height, against 14 percent for the default 0.23 of 1.7 m.
    m.head = b.head;
    m.foot_h = 0.07 * s;
    m.hip_y = 0.52 * b.height;
    m.hip_x = 0.09 * m.width;
    // Thigh and shin share equally what lies between the ankle and a point 0.04 * s under the hip
    // joint. At the defaults that is (0.884 - 0.04 - 0.07) / 2 = 0.387 m.
    m.upper_leg = (m.hip_y - 0.04 * s - m.foot_h) * 0.5;
    m.lower_leg = m.upper_leg;
    m.neck = 0.07 * s;
    // Shoulders are found from the top down and hips from the ground up, so the trunk takes
    // whatever is left between them. At the defaults the shoulders are at 1.7 - 0.23 - 0.07 = 1.4
    // m.
    m.shoulder_y = b.height - b.head - m.neck;
    m.spine_y = m.hip_y + 0.08 * s;
    // The chest joint sits halfway up the trunk. It has to stay above spine_y, because
    // figure_parts uses the difference as the height of the belly.
    m.chest_y = m.hip_y + 0.5 * (m.shoulder_y - m.hip_y);
    m.shoulder_x = 0.18 * m.width;
    m.upper_arm = 0.175 * b.height;
    m.lower_arm = 0.15 * b.height;
    m.hand = 0.08 * b.height;
    return m;
}

// A function-local static, so the references find_joint hands out stay valid. Each parent is
// listed before its children, and figure_objects writes the objects in this order. Every build
// gets the same tree: a legless actor still has shin and foot joints, only without shapes on them.
const std::vector<Joint>& joints() {
    static const std::vector<Joint> list = {
        {"hips", ""},
        {"spine", "hips"},
        {"chest", "spine"},
        {"neck", "chest"},
        {"head", "neck"},
        {"upper_arm_r", "chest"},
        {"lower_arm_r", "upper_arm_r"},
        {"hand_r", "lower_arm_r"},
        {"upper_arm_l", "chest"},
        {"lower_arm_l", "upper_arm_l"},
        {"hand_l", "lower_arm_l"},
        {"upper_leg_r", "hips"},
        {"lower_leg_r", "upper_leg_r"},
        {"foot_r", "lower_leg_r"},
        {"upper_leg_l", "hips"},
        {"lower_leg_l", "upper_leg_l"},
        {"foot_l", "lower_leg_l"},
    };
    return list;
}

namespace {

// The map is keyed by the plain joint name, and a joint without an entry keeps that name.
std::string own_name(const Actor& a, const std::string& joint) {
    auto it = a.renames.find(joint);
    return it == a.renames.end() ? joint : it->second;
}

// Searches by plain name only, so passing an actor's renamed joint throws just as a misspelt one
// does.
const Joint& find_joint(const std::string& name) {
    for (auto& j : joints())
        if (j.name == name) return j;
    throw std::runtime_error("no joint " + name);
}

}  // namespace

// Climbs by recursion to the hips, whose parent is empty, and joins the names on the way back, so
// the root itself is not in the path. For Vidiru, foot_r gives
// hips/upper_leg_r/mixamorig_RightLeg_vidiru/foot_r.
std::string joint_path(const Actor& a, const std::string& joint) {
    const Joint& j = find_joint(joint);
    const std::string mine = own_name(a, joint);
    return j.parent.empty() ? mine : joint_path(a, j.parent) + "/" + mine;
}

// Gives the offset from the parent joint, not from the ground, so the offsets add up along a
// chain: hips, spine, chest and neck together reach shoulder_y, and the head joint lies one neck
// length higher, at the base of the head. It takes plain names, and a joint added to the list
// needs a case here or this throws.
vec3 joint_position(const Body& m, const std::string& joint) {
    const double s = m.width / 1;  // sideways offsets follow the width
    (void)s;
    if (joint == "hips") return {0, m.hip_y, 0};
    if (joint == "spine") return {0, m.spine_y - m.hip_y, 0};
    if (joint == "chest") return {0, m.chest_y - m.spine_y, 0};
    if (joint == "neck") return {0, m.shoulder_y - m.chest_y, 0};
    if (joint == "head") return {0, m.neck, 0};
    // The arms hang a little under the shoulder line, lower for a thicker build. The right side is
    // positive x and the left side negative.
    const double arm_y = m.shoulder_y - m.chest_y - 0.035 * m.girth;
    if (joint == "upper_arm_r") return {m.shoulder_x, arm_y, 0};
    if (joint == "upper_arm_l") return {-m.shoulder_x, arm_y, 0};
    if (joint == "lower_arm_r" || joint == "lower_arm_l") return {0, -m.upper_arm, 0};
    if (joint == "hand_r" || joint == "hand_l") return {0, -m.lower_arm, 0};
    // Works out to -0.04 * s, the gap measure left under the hip joint. Deriving it from the
    // lengths keeps the ankle at foot_h above the ground even if the proportions in measure
    // change.
    const double leg_y = -(m.hip_y - m.foot_h - 2 * m.upper_leg);
    if (joint == "upper_leg_r") return {m.hip_x, leg_y, 0};
    if (joint == "upper_leg_l") return {-m.hip_x, leg_y, 0};
    if (joint == "lower_leg_r" || joint == "lower_leg_l") return {0, -m.upper_leg, 0};
    if (joint == "foot_r" || joint == "foot_l") return {0, -m.lower_leg, 0};
    throw std::runtime_error("no joint " + joint);
}

namespace {

// The front of the head's ellipsoid at (x, y) from its centre, for the face's features.
double face_z(const Body& m, double x, double y) {
    // These are half the sizes of the skull sphere in figure_parts, and the 0.01 * head is its
    // forward shift, so a change to the skull must be made here too. For an eye at x = 0.165 and y
    // = 0.06 head heights, t is about 0.824 and the surface lies about 0.43 head heights forward.
    const double a = 0.41 * m.head, b = 0.5 * m.head, c = 0.46 * m.head;
    const double t = 1 - (x / a) * (x / a) - (y / b) * (y / b);
    // Outside the skull's outline t is negative. Clamping it to zero gives the depth of the
    // skull's centre instead of a NaN.
    return 0.01 * m.head + c * std::sqrt(std::max(t, 0.0));
}

// Lists the shapes of one person, each tied to a joint and a slot, with positions relative to that
// joint. Sizes come from measure, and the build's flags decide which parts exist and which slots
// they use, so both the part list and the meaning of a slot can differ between actors.
J figure_parts(const Actor& a) {
    const Build& b = a.build;
    const Body m = measure(b);
    const double g = m.girth, w = m.width, h = m.head, s = b.height / 1.7;
    // Parts refer to a joint by the actor's own name for it, without a path, so a rename has to
    // reach the parts as well as the joint objects.
    auto at = [&](const std::string& joint) { return own_name(a, joint); };
    J parts = J::array();
    auto add = [&](J p) { parts.push_back(std::move(p)); };

    // Trunk: pelvis in the trousers, belly and chest in the clothes, rounded shoulders.
    add(part("pelvis", "box", slot_trousers, at("hips"), {0, -0.02 * s, 0}, {0.3 * w, 0.17 * s, 0.19 * g}));
    const double belly = m.chest_y - m.spine_y;
    // Centred halfway between the spine and chest joints and 0.02 * s taller than the gap, so it
    // overlaps the boxes above and below.
    add(part("belly", "box", slot_clothes, at("spine"), {0, belly * 0.5, 0}, {0.28 * w, belly + 0.02 * s, 0.18 * g}));
    const double chest = m.shoulder_y - m.chest_y;
    add(part("chest", "box", slot_clothes, at("chest"), {0, chest * 0.45, 0}, {0.33 * w, chest * 0.9, 0.2 * g}));
    // The 90 degree turn about z lays the capsule across the body, so its y size, which follows
    // width, runs from shoulder to shoulder.
    add(part("shoulders", "capsule", slot_clothes, at("chest"), {0, chest - 0.05 * g, 0},
             {0.11 * g, 0.19 * w, 0.13 * g}, {0, 0, 90}));
    if (b.skirt)
        add(part("skirt", "cylinder", slot_trousers, at("hips"), {0, -0.2 * s, 0}, {0.36 * w, 0.2 * s, 0.27 * g}));

    // Neck and head with a face: nose, eyes with pupils, brows, mouth; hair or none.
    add(part("neck", "cylinder", slot_skin, at("neck"), {0, m.neck * 0.5, 0}, {0.075 * g, m.neck * 0.6, 0.075 * g}));
    // The head joint is at the bottom of the head, so the skull's centre is half a head above it.
    // face_z measures from that centre, which is why cy appears in the positions below but not in
    // the calls.
    const double cy = 0.5 * h;
    add(part("skull", "sphere", slot_skin, at("head"), {0, cy, 0.01 * h}, {0.82 * h, h, 0.92 * h}));
    add(part("nose", "sphere", slot_skin, at("head"), {0, cy - 0.06 * h, face_z(m, 0, -0.06 * h) - 0.02 * h},
             {0.12 * h, 0.17 * h, 0.16 * h}));
    const double ex = 0.165 * h, ey = 0.06 * h;
    for (int side : {1, -1}) {
        const std::string tag = side > 0 ? "_r" : "_l";
        const double x = side * ex;
        // One depth serves both sides, since face_z squares x and gives the same result for either
        // sign.
        const double z = face_z(m, ex, ey);
        // The eye's centre is sunk 0.035 and its half depth is 0.045, so it stands 0.01 head
        // heights out of the skull. The pupil reaches 0.022 out and therefore stays visible in
        // front of the eye.
        add(part("eye" + tag, "sphere", slot_eyes, at("head"), {x, cy + ey, z - 0.035 * h},
                 {0.17 * h, 0.11 * h, 0.09 * h}));
        add(part("pupil" + tag, "sphere", slot_face, at("head"), {x, cy + ey, z + 0.002 * h},
                 {0.075 * h, 0.075 * h, 0.04 * h}));
        // The tilt changes sign with the side, so the two brows mirror each other.
        add(part("brow" + tag, "box", slot_face, at("head"), {x, cy + 0.19 * h, face_z(m, ex, 0.19 * h) - 0.005 * h},
                 {0.19 * h, 0.035 * h, 0.04 * h}, {0, 0, side * -7.0}));
    }
    add(part("mouth", "box", slot_face, at("head"), {0, cy - 0.25 * h, face_z(m, 0, -0.25 * h) - 0.012 * h},
             {0.26 * h, 0.045 * h, 0.04 * h}));
    if (!b.bald) {
        // Set back so that it covers the crown and the back but not the face: along z it runs from
        // -0.55 to 0.41 head heights, while the skull runs from -0.45 to 0.47. Long hair is added
        // only on top of this, so bald overrides long_hair.
        add(part("hair", "sphere", slot_hair, at("head"), {0, cy + 0.17 * h, -0.07 * h},
                 {0.88 * h, 0.72 * h, 0.96 * h}));
        if (b.long_hair)
            add(part("hair_long", "box", slot_hair, at("head"), {0, cy - 0.2 * h, -0.3 * h},
                     {0.72 * h, 0.95 * h, 0.28 * h}));
    }
    if (b.nurse_cap)
        add(part("cap", "box", slot_clothes, at("head"), {0, h * 1.02, -0.04 * h}, {0.55 * h, 0.14 * h, 0.42 * h},
                 {-12, 0, 0}));

    // Arms: sleeves, forearms (sleeved or bare), hands.
    for (const char* side : {"_r", "_l"}) {
        const std::string sd = side;
        // Limb capsules are centred half a limb below their joint, and their y size is about half
        // the limb's length, unlike the boxes, whose y size is the full extent. The small extra
        // makes neighbouring parts overlap at the joint.
        add(part("upper_arm" + sd, "capsule", slot_clothes, at("upper_arm" + sd), {0, -m.upper_arm * 0.5, 0},
                 {0.1 * g, m.upper_arm * 0.5 + 0.02 * s, 0.1 * g}));
        add(part("lower_arm" + sd, "capsule", b.long_sleeves ? slot_clothes : slot_skin, at("lower_arm" + sd),
                 {0, -m.lower_arm * 0.5, 0}, {0.082 * g, m.lower_arm * 0.5 + 0.01 * s, 0.082 * g}));
        // Rizud without legs has no shins, so his hands take the leg slots (right 1, left 2): the
        // grinder's damage swaps them, and a wound at the left wrist (slot 3) shows once that hand
        // is gone.
        const int hand_slot = !b.legless ? slot_hands : sd == "_r" ? slot_leg_r : slot_leg_l;
        add(part("hand" + sd, "sphere", hand_slot, at("hand" + sd), {0, -m.hand * 0.45, 0.005 * s},
                 {0.065 * s, m.hand, 0.038 * s}));
        // The part is there from the start and hidden by the invisible material that rizud_legless
        // has in this slot. At 0.085 it is slightly thicker than the forearm's 0.082.
        if (b.legless && sd == "_l")
            add(part("wrist_wound_l", "sphere", slot_stump_r, at("hand" + sd), {0, 0, 0},
                     {0.085 * g, 0.03 * s, 0.085 * g}));
    }

    // Legs: thighs in the trousers, shins in the leg slots, feet in the shoes (or the legs);
    // a stump at each knee that shows only when its slot has a material.
    for (const char* side : {"_r", "_l"}) {
        const std::string sd = side;
        const int leg = sd == "_r" ? slot_leg_r : slot_leg_l;
        const int stump = sd == "_r" ? slot_stump_r : slot_stump_l;
        if (b.legless) {
            add(part("thigh" + sd, "capsule", slot_trousers, at("upper_leg" + sd), {0, -0.09 * s, 0},
                     {0.15 * g, 0.12 * s, 0.15 * g}));
            // The bandaged ends of the thighs wear the shoe slot: slots 3 and 4 belong to the hands.
            add(part("stump" + sd, "sphere", slot_shoes, at("upper_leg" + sd), {0, -0.19 * s, 0},
                     {0.14 * g, 0.07 * s, 0.14 * g}));
            // Skipping the shins and feet is what frees the leg slots for the hands and the shoe
            // slot for the bandaged ends.
            continue;
        }
        add(part("thigh" + sd, "capsule", slot_trousers, at("upper_leg" + sd), {0, -m.upper_leg * 0.5, 0},
                 {0.15 * g, m.upper_leg * 0.5 + 0.03 * s, 0.15 * g}));
        // Thickness lies between the thigh's 0.15 and the shin's 0.115, so with a visible material
        // it shows as a band around the knee.
        add(part("stump" + sd, "sphere", stump, at("lower_leg" + sd), {0, 0, 0}, {0.13 * g, 0.05 * s, 0.13 * g}));
        add(part("shin" + sd, "capsule", leg, at("lower_leg" + sd), {0, -m.lower_leg * 0.5, 0},
                 {0.115 * g, m.lower_leg * 0.5 + 0.02 * s, 0.115 * g}));
        // The ankle is foot_h above the ground and the box hangs down by exactly that much, so the
        // sole rests at y = 0. With feet_in_legs, one material change on a leg slot affects shin
        // and foot together.
        add(part("foot" + sd, "box", b.feet_in_legs ? leg : slot_shoes, at("foot" + sd), {0, -m.foot_h * 0.5, 0.05 * s},
                 {0.1 * s, m.foot_h, 0.25 * s}));
    }
    return parts;
}

// Fills the table in gallery order. Builds are passed by value, so one can be copied and adjusted
// for the next person without changing those already added.
std::vector<Actor> make_cast() {
    std::vector<Actor> c;
    // The address of v is used again after the next person is pushed, so the vector must not grow
    // past this capacity while such pointers are in use.
    c.reserve(32);  // the pointers handed out below stay valid
    auto person = [&](std::string id, std::string title, Build b, std::vector<std::string> mats, std::string controller,
                      int looks) {
        Actor a;
        a.id = std::move(id);
        a.title = std::move(title);
        a.build = b;
        // Materials are matched to slots by position alone, so all twelve are listed even where a
        // build has no part for a slot, such as hair on a bald head.
        a.materials = std::move(mats);
        a.controller = std::move(controller);
        a.look_count = looks;
        c.push_back(std::move(a));
        return &c.back();
    };
    // Slots: clothes, leg_r, leg_l, stump_r, stump_l, skin, face, eyes, hair, trousers, shoes, hands.
    Build boy;
    boy.height = 1.45;
    boy.head = 0.225;
    boy.width = 0.92;
    boy.girth = 0.95;
    boy.long_sleeves = false;
    boy.feet_in_legs = true;
    Actor* v = person("vidiru", "Vidiru, about twelve: white school shirt, navy trousers", boy,
                      {"cloth_shirt_white", "cloth_navy", "cloth_navy", "invisible", "invisible", "skin_vidiru",
                       "face_features", "eyes", "hair_black", "cloth_navy", "cloth_navy", "skin_vidiru"},
                      "anim_vidiru", 3);
    // Keys are plain joint names. A non-empty map also makes make_figures write this actor out
    // whole instead of as an instance.
    v->renames = {{"lower_leg_r", "mixamorig_RightLeg_vidiru"}, {"lower_leg_l", "mixamorig_LeftLeg_vidiru"}};
    // The build is the same as before, and only materials tell the two apart: the leg slots
    // recolour shins and feet, the stump slots turn from invisible to a seam, and the trouser slot
    // becomes shorts that end at the knee.
    Actor* vs =
        person("vidiru_stitched", "Vidiru a year later: sewn-on legs of another skin below a seam at the knee", boy,
               {"cloth_shirt_white", "skin_sewn_legs", "skin_sewn_legs", "stitch_seam", "stitch_seam", "skin_vidiru",
                "face_features", "eyes", "hair_black", "cloth_shorts_grey", "cloth_navy", "skin_vidiru"},
               "anim_vidiru", 3);
    vs->renames = v->renames;

    Build woman;
    woman.height = 1.6;
    woman.head = 0.225;
    woman.width = 0.9;
    woman.girth = 0.92;
    woman.skirt = true;
    woman.long_hair = true;
    person("mother", "Vidiru's mother: plum blouse, long dark skirt, long hair", woman,
           {"cloth_plum", "skin_mother", "skin_mother", "invisible", "invisible", "skin_mother", "face_features",
            "eyes", "hair_black", "cloth_skirt_dark", "cloth_shoes_dark", "skin_mother"},
           "anim_mother", 4);
    Build man;
    man.height = 1.74;
    person("father", "Vidiru's father: olive shirt, brown trousers", man,
           {"cloth_olive", "cloth_brown", "cloth_brown", "invisible", "invisible", "skin_father", "face_features",
            "eyes", "hair_black", "cloth_brown", "cloth_shoes_dark", "skin_father"},
           "anim_passerby", 3);

    // Starts from the boy, so the head height and short sleeves carry over. Clearing feet_in_legs
    // moves the feet to the shoe slot, where the trainers are.
    Build bully = boy;
    bully.height = 1.52;
    bully.width = 1.0;
    bully.girth = 1.05;
    bully.feet_in_legs = false;
    person("rizud", "Rizud, the bully: red T-shirt, jeans, white trainers; a little taller and broader than Vidiru",
           bully,
           {"cloth_red", "cloth_jeans", "cloth_jeans", "invisible", "invisible", "skin_rizud", "face_features", "eyes",
            "hair_brown", "cloth_jeans", "cloth_trainers", "skin_rizud"},
           "anim_rizud", 3);
    Build legless = bully;
    legless.legless = true;
    // Here the leg slots colour the hands and the shoe slot the bandaged thigh ends, as
    // figure_parts assigns them for a legless build. The last entry, for the hands slot, colours
    // nothing.
    person("rizud_legless", "Rizud without legs (bandaged stumps), for the wheelchair", legless,
           {"cloth_red", "skin_rizud", "skin_rizud", "invisible", "invisible", "skin_rizud", "face_features", "eyes",
            "hair_brown", "cloth_jeans", "bandage", "skin_rizud"},
           "anim_rizud_legless", 3);
    person("rizud_mother", "Rizud's mother: green blouse, black skirt, long hair", woman,
           {"cloth_green", "skin_rizud_mother", "skin_rizud_mother", "invisible", "invisible", "skin_rizud_mother",
            "face_features", "eyes", "hair_dark_brown", "cloth_skirt_black", "cloth_shoes_dark", "skin_rizud_mother"},
           "anim_rizud_mother", 3);

    Build tall;
    // Width and girth are multiplied by the height factor of about 1.26, so these low values are
    // needed for him to come out thinner than a default adult.
    tall.height = 2.15;
    tall.head = 0.25;
    tall.width = 0.74;
    tall.girth = 0.68;
    tall.bald = true;
    // The face slot also gets the eyes' black, so pupils, brows and mouth share one flat colour.
    person("antagonist",
           "The tall one: the tallest and thinnest, all in black, grey-black skin, empty black eyes, a sack", tall,
           {"cloth_black", "cloth_black", "cloth_black", "invisible", "invisible", "skin_antagonist", "eyes_empty",
            "eyes_empty", "hair_black", "cloth_black", "cloth_black", "skin_antagonist"},
           "anim_antagonist", 2);

    Build scav = boy;
    scav.height = 1.4;
    scav.girth = 0.85;
    scav.feet_in_legs = false;
    // His bare feet are the ordinary foot boxes, with a skin material in the shoe slot.
    person("vedez_scavenger", "Vedez the scavenger boy: torn brown shirt, patched shorts, bare dirty feet", scav,
           {"cloth_rag_brown", "skin_vedez", "skin_vedez", "invisible", "invisible", "skin_vedez", "face_features",
            "eyes", "hair_black", "cloth_rag_dark", "skin_dirty_feet", "skin_vedez"},
           "anim_vedez_scavenger", 3);
    person("vedez_stitched", "Vedez after the grinder: crushed, bandaged hands, stitched", scav,
           {"cloth_rag_brown", "skin_vedez", "skin_vedez", "invisible", "invisible", "skin_vedez", "face_features",
            "eyes", "hair_black", "cloth_rag_dark", "skin_dirty_feet", "hands_crushed"},
           "anim_vedez_stitched", 2);
    Build clean = scav;
    clean.long_sleeves = true;
    person("vedez_new_hands", "Vedez at the care home: clean blue jumper, new hands of a paler skin", clean,
           {"cloth_blue", "cloth_grey", "cloth_grey", "invisible", "invisible", "skin_vedez", "face_features", "eyes",
            "hair_black", "cloth_grey", "cloth_shoes_dark", "skin_new_hands"},
           "anim_vedez", 2);

    Build nurse = woman;
    nurse.long_hair = false;
    nurse.nurse_cap = true;
    person("sister", "The Sister of the care home: white uniform and cap", nurse,
           {"cloth_white_uniform", "skin_sister", "skin_sister", "invisible", "invisible", "skin_sister",
            "face_features", "eyes", "hair_dark_brown", "cloth_white_uniform", "cloth_white_uniform", "skin_sister"},
           "anim_sister", 3);
    Build passer = man;
    passer.height = 1.7;
    passer.girth = 1.08;
    person("passerby", "A passer-by: grey-blue jacket, dark trousers, grey hair", passer,
           {"cloth_jacket", "cloth_dark_grey", "cloth_dark_grey", "invisible", "invisible", "skin_passerby",
            "face_features", "eyes", "hair_grey", "cloth_dark_grey", "cloth_shoes_dark", "skin_passerby"},
           "anim_passerby", 2);
    // Props are attached by id once everyone is in the table. An id that matches no branch leaves
    // held empty without any error, so renaming an actor means changing it here too.
    for (Actor& a : c) {
        if (a.id == "antagonist")
            a.held = {{"kantong_1", "prop_sack", "chest", {0.1, -0.05, -0.2}, {0, 0, -12}, true, {}},
                      {"kapak_di_tangan",
                       "prop_axe",
                       "hand_r",
                       {0, -0.06, 0.01},
                       {180, 0, 0},
                       false,
                       {"axe_raise_0", "axe_raise_1", "axe_raise_2", "axe_raise_3", "axe_strike", "axe_rest"}},
                      {"gerinda_di_tangan_the_prayer",
                       "prop_grinder",
                       "hand_r",
                       {0, -0.07, 0.02},
                       {90, 0, 0},
                       false,
                       {"grinder_ready", "grinder_1", "grinder_2", "grinder_3", "grinder_cut", "grinder_down"}}};
        if (a.id == "rizud")
            a.held = {{"iphone_rizud",
                       "prop_phone",
                       "hand_r",
                       {0, -0.08, 0.03},
                       {-90, 0, 180},
                       false,
                       {"phone_photo", "phone_photo_crouch"}}};
        if (a.id == "rizud_legless")
            a.held = {{"kotak_kado_natal_di_tangan_rizud_buntung",
                       "prop_gift_red",
                       "chest",
                       {0, -0.2, 0.33},
                       {},
                       false,
                       {"hold_in_front"}}};
        if (a.id == "vedez_stitched")
            a.held = {{"soda_can",
                       "prop_soda_can",
                       "hand_r",
                       {0, -0.09, 0.03},
                       {},
                       false,
                       {"drink_reach", "drink", "drink_deep"}}};
    }
    return c;
}

// Every colour the figures use.
void figure_materials(Files& f) {
    // Material names here are what the slot lists in make_cast and the neutral figure refer to, as
    // plain strings. A name used there needs an entry here.
    const J eye = {{"shader", "eye"}, {"floats", {{"_BlinkSpeed", 1}, {"_BlinkAmount", 1}}}};
    // Marks a slot whose parts exist but should not be seen, so a story step can reveal them by
    // changing the material.
    material(f, "invisible", "#00000000", {{"transparent", true}});
    material(f, "eyes", "#e6e2da", eye);
    material(f, "eyes_empty", "#000000", {{"shader", "unlit"}});
    material(f, "face_features", "#1c1412");
    material(f, "skin_vidiru", "#c08a64");
    material(f, "skin_sewn_legs", "#8f9a72");
    material(f, "stitch_seam", "#5a1010");
    material(f, "skin_mother", "#b98562");
    material(f, "skin_father", "#a87654");
    material(f, "skin_rizud", "#c8946c");
    material(f, "skin_rizud_mother", "#c29070");
    material(f, "skin_antagonist", "#24201f");
    material(f, "skin_vedez", "#8a6040");
    material(f, "skin_dirty_feet", "#5e4330");
    material(f, "skin_new_hands", "#e0bc9c");
    material(f, "skin_sister", "#c89874");
    material(f, "skin_passerby", "#b07a58");
    material(f, "hands_crushed", "#7a2020");
    material(f, "bandage", "#d8d2c4");
    material(f, "hair_black", "#141010");
    material(f, "hair_brown", "#3a2414");
    material(f, "hair_dark_brown", "#261810");
    material(f, "hair_grey", "#6a6a66");
    material(f, "cloth_shirt_white", "#dcdcd4");
    material(f, "cloth_navy", "#1e2a4a");
    material(f, "cloth_shorts_grey", "#4a4a52");
    material(f, "cloth_plum", "#6b3a5a");
    material(f, "cloth_skirt_dark", "#2e2838");
    material(f, "cloth_shoes_dark", "#1a1616");
    material(f, "cloth_olive", "#4a5a40");
    material(f, "cloth_brown", "#3a2e24");
    material(f, "cloth_red", "#9a2a20");
    material(f, "cloth_jeans", "#2c3e5c");
    material(f, "cloth_trainers", "#d0d0cc");
    material(f, "cloth_green", "#3f6b5e");
    material(f, "cloth_skirt_black", "#1e1e1e");
    material(f, "cloth_black", "#070708");
    material(f, "cloth_rag_brown", "#5a4a32");
    material(f, "cloth_rag_dark", "#3a3226");
    material(f, "cloth_blue", "#34507a");
    material(f, "cloth_grey", "#55555a");
    material(f, "cloth_white_uniform", "#ecece8");
    material(f, "cloth_jacket", "#4e5a6a");
    material(f, "cloth_dark_grey", "#333336");
}

// The joints, the renderer, the animator and the head-aim constraints of one person.
std::vector<J> figure_objects(const Actor& a, const std::string& root) {
    // Order of the result: the root with its components, the joints from parent to child, then the
    // look objects, with a null entry between the groups.
    std::vector<J> out;
    const Body m = measure(a.build);
    J materials = J::array();
    for (auto& s : a.materials) materials.push_back(s);
    out.push_back(
        object(root, "",
               {{"components",
                 J::array({J{{"type", "Animator"}, {"controller", a.controller}},
                           J{{"type", "MultiPartRenderer"}, {"materials", materials}, {"parts", figure_parts(a)}}})}}));
    out.push_back(J());
    for (auto& j : joints()) {
        const std::string parent = j.parent.empty() ? root : root + "/" + joint_path(a, j.parent);
        // Keeps only the last part of the path, which is the actor's own joint name. For the hips
        // there is no slash, so rfind returns npos, adding 1 wraps it to 0 and the whole string is
        // kept. The position is still looked up by plain name.
        out.push_back(object(joint_path(a, j.name).substr(joint_path(a, j.name).rfind('/') + 1), parent,
                             {{"position", v3(joint_position(m, j.name))}}));
    }
    out.push_back(J());
    // One head-aim constraint an object, so an actor's list of them can name each.
    for (int i = 1; i <= a.look_count; ++i)
        out.push_back(object("look_" + std::to_string(i), root,
                             {{"components", J::array({J{{"type", "HeadAim"}, {"head", "head"}}})}}));
    return out;
}

}  // namespace

// Built on the first call and never changed, so references returned by actor stay valid.
const std::vector<Actor>& cast() {
    static const std::vector<Actor> list = make_cast();
    return list;
}

const Actor& actor(const std::string& id) {
    for (auto& a : cast())
        if (a.id == id) return a;
    throw std::runtime_error("no actor " + id);
}

void make_cat(Files& files);

// The props a person carries, as objects under their joints.
std::vector<J> held_objects(const Actor& a, const std::string& root) {
    // The result starts with a null entry to set the props apart from what they are appended to,
    // and is empty when the actor holds nothing.
    std::vector<J> out;
    if (!a.held.empty()) out.push_back(J());
    for (const Held& h : a.held) {
        J o = {{"prefab", h.prefab},
               {"name", h.name},
               {"parent", root + "/" + joint_path(a, h.joint)},
               {"position", v3(h.position)},
               {"rotation", v3(h.rotation)}};
        // The flag is written only for props that start hidden. The sack is the one prop in the
        // cast that starts visible.
        if (!h.active) o["active"] = false;
        out.push_back(o);
    }
    return out;
}

void make_figures(Files& files) {
    figure_materials(files);
    make_cat(files);
    // The neutral figure: an adult in plain clothes, the one every person is an instance of.
    Actor neutral;
    neutral.id = "figure";
    neutral.materials = {"cloth_grey", "cloth_dark_grey", "cloth_dark_grey",  "invisible",
                         "invisible",  "skin_passerby",   "face_features",    "eyes",
                         "hair_black", "cloth_dark_grey", "cloth_shoes_dark", "skin_passerby"};
    neutral.controller = "anim_passerby";
    // The neutral figure carries the highest look count in the cast, since instances below only
    // switch extra look objects off and never add any. An actor with more than 4 needs this number
    // and the loop's limit raised together.
    neutral.look_count = 4;
    files["content/prefabs/figure.json"] = scene_text(figure_objects(neutral, "figure"));

    for (const Actor& a : cast()) {
        const std::string name = "cast_" + a.id;
        // Decides how the actor is written. Past this branch no joint is renamed, so every joint
        // path matches one in the neutral figure and can be overridden by path.
        if (!a.renames.empty()) {
            // Joints that carry the story's own names cannot be renamed on an instance (the
            // figure's parts name them), so this person is written out whole.
            std::vector<J> objs = figure_objects(a, name);
            for (auto& o : held_objects(a, name)) objs.push_back(o);
            files["content/prefabs/" + name + ".json"] = scene_text(objs);
            continue;
        }
        const Body m = measure(a.build);
        J materials = J::array();
        for (auto& s : a.materials) materials.push_back(s);
        J overrides = J::array();
        // The empty object path stands for the instance's root. The whole part list is written
        // again, because sizes, slots and even the set of parts depend on the build.
        overrides.push_back(
            {{"object", ""},
             {"components",
              J::array({J{{"type", "Animator"}, {"controller", a.controller}},
                        J{{"type", "MultiPartRenderer"}, {"materials", materials}, {"parts", figure_parts(a)}}})}});
        for (auto& j : joints())
            overrides.push_back({{"object", joint_path(a, j.name)}, {"position", v3(joint_position(m, j.name))}});
        // Switches off the look objects this actor does not use: a count of 3 disables look_4, a
        // count of 2 disables look_3 and look_4, and a count of 4 disables none.
        for (int i = a.look_count + 1; i <= 4; ++i)
            overrides.push_back({{"object", "look_" + std::to_string(i)}, {"active", false}});
        std::vector<J> objs = {J{{"prefab", "figure"}, {"name", name}, {"overrides", overrides}}};
        for (auto& o : held_objects(a, name)) objs.push_back(o);
        files["content/prefabs/" + name + ".json"] = scene_text(objs);
    }
}

}  // namespace kit
