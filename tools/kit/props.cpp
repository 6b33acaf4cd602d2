// Furniture, household things, the story's tools and the street's pieces. Each prop's root is
// on the floor at the middle of its footprint, its front toward +Z.
#include <cmath>

#include "tools/kit/prop.h"

namespace kit {
namespace {

// Shapes refer to materials by name only, so a new name used by a prop below needs an entry here.
// The name skin_vidiru, passed to severed_leg, is not one of these.
void prop_materials(Files& f) {
    material(f, "wood_dark", "#4a3020");
    material(f, "wood_light", "#8a6440");
    material(f, "wood_painted_white", "#d8d4c8");
    material(f, "metal_grey", "#80848a");
    material(f, "metal_dark", "#2c2e32");
    material(f, "chrome", "#b8bcc2");
    material(f, "rubber_black", "#141414");
    material(f, "plastic_white", "#e4e4e0");
    material(f, "plastic_red", "#a02020");
    material(f, "plastic_blue", "#2a4a8a");
    material(f, "fabric_mattress", "#d8d0c0");
    material(f, "fabric_blanket", "#3a5a7a");
    material(f, "fabric_pillow", "#ece8e0");
    material(f, "fabric_sofa", "#5a3a2c");
    material(f, "fabric_seat_black", "#1a1a1c");
    material(f, "ceramic_white", "#eeeeea");
    material(f, "ceramic_floral", "#d8e0e8");
    material(f, "food_rice", "#f2efe4");
    material(f, "food_soup", "#c89a3a");
    material(f, "glass_mirror", "#9ab0c0");
    // Unlit materials show their own colour whatever light falls on them, so windows, bulbs and
    // running screens stay bright in a dark room. They light nothing themselves; props that should
    // do so add a Light child.
    material(f, "glass_window_night", "#0e1420", {{"shader", "unlit"}});
    material(f, "glass_window_day", "#a8c4dc", {{"shader", "unlit"}});
    material(f, "bulb_warm", "#ffe6b0", {{"shader", "unlit"}});
    material(f, "bulb_cold", "#dde8ff", {{"shader", "unlit"}});
    material(f, "tv_screen_off", "#0a0c0e");
    material(f, "tv_screen_news", "#4a6a9a", {{"shader", "unlit"}});
    material(f, "tv_screen_cartoon", "#c8a040", {{"shader", "unlit"}});
    material(f, "tv_screen_static", "#8a8a8a", {{"shader", "unlit"}});
    material(f, "tree_green", "#1e4a2a");
    material(f, "light_red", "#ff3030", {{"shader", "unlit"}});
    material(f, "light_yellow", "#ffd040", {{"shader", "unlit"}});
    material(f, "light_blue", "#4080ff", {{"shader", "unlit"}});
    material(f, "light_off", "#303030");
    material(f, "gift_red", "#a01c20");
    material(f, "gift_green", "#1c6a34");
    material(f, "gift_ribbon", "#e0c040");
    material(f, "gift_bloody", "#5a0808");
    material(f, "cardboard", "#a07a4c");
    material(f, "shoe_white", "#e0e0dc");
    material(f, "phone_black", "#101012");
    material(f, "phone_screen", "#6a8ab0", {{"shader", "unlit"}});
    material(f, "axe_handle", "#6a4a2a");
    material(f, "axe_blade", "#9aa0a8");
    material(f, "grinder_body", "#2a5a9a");
    material(f, "grinder_disc", "#b0b0b0");
    material(f, "sack_jute", "#8a7650");
    material(f, "sack_stained", "#5a3a26");
    material(f, "blood", "#5c0606");
    // The second colour repeats the first with an alpha of e0, 224 of 255 or about 88%, so a
    // little of the floor shows through.
    material(f, "blood_pool", "#4a0404", {{"transparent", true}, {"color", "#4a0404e0"}});
    material(f, "bandage", "#d8d2c4");
    material(f, "stitches", "#1a0a0a");
    material(f, "flesh_cut", "#8a1a1a");
    material(f, "stone_grey", "#6a6a66");
    material(f, "can_red", "#b01818");
    material(f, "rice_cooker", "#e8e0d0");
    material(f, "stove_top", "#222226");
    material(f, "flame_blue", "#3060ff", {{"shader", "unlit"}});
    material(f, "food_cover", "#b8c8d8");
    material(f, "toilet_white", "#f0f0ec");
    material(f, "water_dark", "#203040");
    material(f, "tile_blue", "#5a7a8a");
}

// Heights stack without gaps: the legs run from 0 to 0.41, the seat from there to 0.45, and the
// back posts from 0.45 to 0.91. Part names may repeat, as the four legs do.
Prop chair() {
    Prop p("prop_chair");
    p.box("seat", "wood_light", {0, 0.43, 0}, {0.42, 0.04, 0.42});
    for (double x : {-0.18, 0.18})
        for (double z : {-0.18, 0.18}) p.box("leg", "wood_dark", {x, 0.205, z}, {0.035, 0.41, 0.035});
    for (double x : {-0.18, 0.18}) p.box("back_post", "wood_dark", {x, 0.68, -0.19}, {0.035, 0.46, 0.035});
    p.box("back", "wood_light", {0, 0.78, -0.19}, {0.4, 0.2, 0.025});
    // Solid where the wood is: over the seat a player sees (and reaches) what is on the table behind it.
    p.collider("collider", {0, 0.235, 0}, {0.44, 0.47, 0.44});
    // Starts at 0.45, slightly below the top of the seat's collider at 0.47, so no gap is left
    // between the two solids.
    p.collider("collider_back", {0, 0.675, -0.19}, {0.44, 0.45, 0.06});
    return p;
}

// The legs are thin boxes tilted about X, the front pair by -18 degrees and the back pair by 16,
// so each side crosses like scissors. The backrest takes the same 16 degrees as the back legs to
// lie in line with them.
Prop folding_chair() {
    Prop p("prop_folding_chair");
    p.box("seat", "metal_dark", {0, 0.44, 0.02}, {0.4, 0.03, 0.38});
    p.box("leg_front", "metal_grey", {0.18, 0.22, 0}, {0.025, 0.5, 0.025}, {-18, 0, 0});
    p.box("leg_front_l", "metal_grey", {-0.18, 0.22, 0}, {0.025, 0.5, 0.025}, {-18, 0, 0});
    p.box("leg_back", "metal_grey", {0.18, 0.36, -0.02}, {0.025, 0.76, 0.025}, {16, 0, 0});
    p.box("leg_back_l", "metal_grey", {-0.18, 0.36, -0.02}, {0.025, 0.76, 0.025}, {16, 0, 0});
    p.box("back", "metal_dark", {0, 0.72, -0.1}, {0.38, 0.16, 0.025}, {16, 0, 0});
    // One box up to 0.8 is solid above the seat too, unlike the pair that chair() uses.
    p.collider("collider", {0, 0.4, 0}, {0.42, 0.8, 0.42});
    return p;
}

// Head toward -Z: a figure in a lying pose placed at the mattress's top, at "lie_here", fits.
Prop bed() {
    // The mattress is centred at 0.44 and 0.18 thick, so its top is at 0.53, the height of
    // lie_here. Change one and the other has to follow, or a lying figure floats or sinks.
    Prop p("prop_bed");
    p.box("frame", "wood_dark", {0, 0.2, 0}, {1.0, 0.3, 2.05});
    p.box("mattress", "fabric_mattress", {0, 0.44, 0.02}, {0.94, 0.18, 1.98});
    p.box("headboard", "wood_dark", {0, 0.55, -1.02}, {1.0, 0.9, 0.06});
    p.box("footboard", "wood_dark", {0, 0.4, 1.02}, {1.0, 0.45, 0.05});
    p.box("pillow", "fabric_pillow", {0, 0.57, -0.82}, {0.6, 0.1, 0.32});
    p.box("blanket", "fabric_blanket", {0, 0.545, 0.72}, {0.96, 0.05, 0.55});
    p.box("blanket_fold", "fabric_blanket", {0, 0.58, 0.5}, {0.96, 0.06, 0.1});
    for (double x : {-0.45, 0.45})
        for (double z : {-0.98, 0.98}) p.box("leg", "wood_dark", {x, 0.03, z}, {0.07, 0.06, 0.07});
    p.child(object("lie_here", p.name, {{"position", v3(0, 0.53, -0.15)}}));
    // Just outside the bed's edge, which is at x 0.5, and at floor height. The turn of 90 degrees
    // about Y points a figure's front from +Z to +X, away from the bed.
    p.child(object("sit_here", p.name, {{"position", v3(0.55, 0, 0.2)}, {"rotation", v3(0, 90, 0)}}));
    p.collider("collider", {0, 0.3, 0}, {1.0, 0.6, 2.05});
    return p;
}

// Width, depth and height are outer measurements, and h is the surface things stand on. With h
// 0.75 the top is centred at 0.725 and the legs are 0.70 tall, centred at 0.35, so they end at the
// underside of the top.
Prop table(const std::string& name, double w, double d, double h, const std::string& top) {
    Prop p(name);
    p.box("top", top, {0, h - 0.025, 0}, {w, 0.05, d});
    // Leg centres sit 0.05 in from the edges. For a width of 1.4 they are at -0.65 and 0.65, which
    // leaves 0.025 of the top overhanging each 0.05 wide leg.
    for (double x : {-w / 2 + 0.05, w / 2 - 0.05})
        for (double z : {-d / 2 + 0.05, d / 2 - 0.05})
            p.box("leg", "wood_dark", {x, (h - 0.05) / 2, z}, {0.05, h - 0.05, 0.05});
    // The space between the legs is solid as well, so nothing can walk under the table.
    p.collider("collider", {0, h / 2, 0}, {w, h, d});
    return p;
}

// Starts from a finished table, so the legs, the collider and the first two material slots
// (wood_light 0, wood_dark 1) are already there, and the shapes added here continue from slot 2.
Prop study_desk() {
    Prop p = table("prop_study_desk", 1.0, 0.55, 0.74, "wood_light");
    p.box("drawers", "wood_light", {0.32, 0.37, 0}, {0.32, 0.66, 0.5});
    for (double y : {0.2, 0.42, 0.62}) p.box("handle", "chrome", {0.32, y, 0.255}, {0.1, 0.02, 0.02});
    p.box("book", "plastic_red", {-0.25, 0.765, 0.05}, {0.2, 0.03, 0.27}, {0, 12, 0});
    // Rests on the first book: that one ends at 0.78, where this one, 0.03 thick and centred at
    // 0.795, begins. The opposite turns keep the pile from looking like one block.
    p.box("book_2", "plastic_blue", {-0.22, 0.795, 0.04}, {0.19, 0.03, 0.26}, {0, -6, 0});
    p.box("pencil", "light_yellow", {0.05, 0.755, 0.1}, {0.15, 0.01, 0.01}, {0, 30, 0});
    return p;
}

// The body is one solid block with its front face at z 0.275. The doors are only suggested, by a
// dark line down the middle and a handle on each side of it.
Prop wardrobe() {
    Prop p("prop_wardrobe");
    p.box("body", "wood_dark", {0, 1.0, 0}, {1.0, 2.0, 0.55});
    p.box("door_line", "metal_dark", {0, 1.0, 0.276}, {0.01, 1.9, 0.005});
    // Its front is at 0.2805, about 5 mm ahead of the body's face, so the two surfaces don't
    // flicker against each other. It covers part of the +X door only.
    p.box("mirror", "glass_mirror", {0.25, 1.15, 0.278}, {0.34, 1.2, 0.005});
    for (double x : {-0.05, 0.05}) p.box("handle", "chrome", {x, 1.0, 0.29}, {0.02, 0.14, 0.02});
    p.collider("collider", {0, 1.0, 0}, {1.0, 2.0, 0.55});
    return p;
}

// Everything that comes in pairs is placed by multiplying x, which is -0.25 or 0.25, so a factor
// moves both sides symmetrically: 1.08 gives 0.27, outside the wheel, and 0.5 gives 0.125 for the
// footrests.
Prop wheelchair() {
    Prop p("prop_wheelchair");
    p.box("seat", "fabric_seat_black", {0, 0.5, 0}, {0.44, 0.04, 0.44});
    p.box("back", "fabric_seat_black", {0, 0.78, -0.22}, {0.44, 0.5, 0.03}, {-8, 0, 0});
    for (double x : {-0.25, 0.25}) {
        // A cylinder's axis is Y, so 90 degrees about Z lays it along X as an axle. The diameter
        // of 0.6 and the centre at 0.3 make the wheel touch the floor; the casters do the same
        // with 0.14 and 0.07.
        p.shape("cylinder", "wheel", "rubber_black", {x, 0.3, -0.05}, {0.6, 0.015, 0.6}, {0, 0, 90});
        // A cylinder's middle size is half its length. The rim therefore spans 0.264 to 0.276 and
        // shows outside the tyre, which ends at 0.265, while the hub reaches 0.28 and stands out
        // from both.
        p.shape("cylinder", "rim", "chrome", {x * 1.08, 0.3, -0.05}, {0.5, 0.006, 0.5}, {0, 0, 90});
        p.shape("cylinder", "hub", "chrome", {x, 0.3, -0.05}, {0.08, 0.03, 0.08}, {0, 0, 90});
        p.box("side_frame", "chrome", {x * 0.92, 0.45, 0.02}, {0.025, 0.025, 0.5});
        p.box("armrest", "fabric_seat_black", {x * 0.92, 0.68, 0.0}, {0.05, 0.03, 0.34});
        p.box("arm_post", "chrome", {x * 0.92, 0.58, 0.12}, {0.02, 0.2, 0.02});
        // Leans back by the same 8 degrees as the backrest. Its upper end comes to about y 1.0 and
        // z -0.29, where the push handle begins.
        p.box("back_post", "chrome", {x * 0.9, 0.72, -0.25}, {0.025, 0.56, 0.025}, {-8, 0, 0});
        p.shape("capsule", "handle", "rubber_black", {x * 0.9, 1.0, -0.34}, {0.035, 0.06, 0.035}, {90, 0, 0});
        p.shape("cylinder", "caster", "rubber_black", {x * 0.85, 0.07, 0.26}, {0.14, 0.015, 0.14}, {0, 0, 90});
        p.box("caster_fork", "chrome", {x * 0.85, 0.28, 0.26}, {0.02, 0.38, 0.02});
        p.box("footrest", "metal_dark", {x * 0.5, 0.12, 0.36}, {0.18, 0.02, 0.12});
    }
    p.collider("collider", {0, 0.5, 0}, {0.62, 1.0, 0.75});
    return p;
}

// The root belongs at the ceiling, not on the floor: everything hangs below it at negative y. The
// cord runs from 0 to -0.3 and ends inside the shade.
Prop ceiling_lamp(const std::string& name, const std::string& color, double intensity, double range) {
    Prop p(name);
    p.shape("cylinder", "cord", "metal_dark", {0, -0.15, 0}, {0.015, 0.15, 0.015});
    p.shape("cylinder", "shade", "plastic_white", {0, -0.34, 0}, {0.34, 0.06, 0.34});
    p.shape("sphere", "bulb", "bulb_warm", {0, -0.42, 0}, {0.11, 0.13, 0.11});
    // The bulb's lowest point is at -0.485, so the light at -0.5 is just outside it and not
    // enclosed by the bulb and shade.
    p.child(object("light", p.name,
                   {{"position", v3(0, -0.5, 0)},
                    {"components",
                     J::array({J{{"type", "Light"}, {"color", color}, {"intensity", intensity}, {"range", range}}})}}));
    return p;
}

// The pole's size of 2.4 is half its length: centred at 2.4 it stands on the floor and reaches
// 4.8, the same as the collider. The arm carries the head 0.8 forward of the pole.
Prop street_lamp() {
    Prop p("prop_street_lamp");
    p.shape("cylinder", "pole", "metal_dark", {0, 2.4, 0}, {0.1, 2.4, 0.1});
    p.box("arm", "metal_dark", {0, 4.7, 0.4}, {0.06, 0.06, 0.8});
    p.box("head", "metal_dark", {0, 4.65, 0.8}, {0.3, 0.1, 0.4});
    // Lies against the underside of the head, which is at 4.6. It only looks bright; the Light
    // child below it at 4.3 does the lighting.
    p.box("glow", "bulb_cold", {0, 4.59, 0.8}, {0.24, 0.02, 0.32});
    p.child(object("light", p.name,
                   {{"position", v3(0, 4.3, 0.8)},
                    {"components",
                     J::array({J{{"type", "Light"}, {"color", "#c8d4ff"}, {"intensity", 3.5}, {"range", 12}}})}}));
    // Covers the pole alone, a little wider than its 0.1, so one can walk under the arm and the
    // head.
    p.collider("collider", {0, 2.4, 0}, {0.15, 4.8, 0.15});
    return p;
}

Prop kitchen_sink() {
    Prop p("prop_sink");
    p.box("cabinet", "wood_painted_white", {0, 0.42, 0}, {1.0, 0.84, 0.55});
    p.box("counter", "stone_grey", {0, 0.86, 0}, {1.04, 0.04, 0.58});
    p.box("basin", "chrome", {0, 0.85, 0.02}, {0.5, 0.05, 0.38});
    // There is no real opening. This dark slab ends at 0.881, 1 mm above the counter's top at
    // 0.88, and that millimetre is what keeps it visible.
    p.box("basin_hole", "water_dark", {0, 0.876, 0.02}, {0.44, 0.01, 0.32});
    p.shape("cylinder", "tap", "chrome", {0, 0.98, -0.22}, {0.03, 0.1, 0.03});
    // Starts at the tap, near its top, and reaches forward over the basin from z -0.23 to -0.07.
    p.box("spout", "chrome", {0, 1.07, -0.15}, {0.03, 0.03, 0.16});
    p.collider("collider", {0, 0.44, 0}, {1.04, 0.88, 0.58});
    return p;
}

// Stacked from the floor: the table ends at 0.8, the stove at 0.92 and the burners at 0.94. The
// collider stops at 0.92, so the burners and the pan stand above the solid part.
Prop stove() {
    Prop p("prop_stove");
    p.box("table", "wood_painted_white", {0, 0.4, 0}, {0.9, 0.8, 0.55});
    p.box("stove", "stove_top", {0, 0.86, 0}, {0.7, 0.12, 0.42});
    for (double x : {-0.18, 0.18}) {
        p.shape("cylinder", "burner", "metal_grey", {x, 0.93, 0}, {0.18, 0.01, 0.18});
        // Turned about X so that the round face looks toward +Z, with the knob half sunk in the
        // stove's front at z 0.21.
        p.shape("cylinder", "knob", "metal_grey", {x, 0.86, 0.22}, {0.04, 0.015, 0.04}, {90, 0, 0});
    }
    // Shares x 0.18 with the second burner, so moving the burners means moving the pan.
    p.shape("cylinder", "pan", "metal_dark", {0.18, 0.97, 0}, {0.26, 0.04, 0.26});
    p.collider("collider", {0, 0.46, 0}, {0.9, 0.92, 0.55});
    return p;
}

Prop rice_cooker() {
    Prop p("prop_rice_cooker");
    p.shape("cylinder", "body", "rice_cooker", {0, 0.12, 0}, {0.28, 0.12, 0.28});
    // Centred on the body's top edge at 0.24, so only the upper half of the sphere shows, as a
    // dome 0.04 high.
    p.shape("sphere", "lid", "rice_cooker", {0, 0.24, 0}, {0.28, 0.08, 0.28});
    p.box("handle", "plastic_white", {0, 0.29, 0}, {0.12, 0.03, 0.03});
    p.box("button", "plastic_red", {0, 0.12, 0.14}, {0.05, 0.03, 0.01});
    return p;
}

// food is a material name, not a kind of dish; an empty one gives a bare plate with a single
// material slot.
Prop plate(const std::string& name, const std::string& food) {
    Prop p(name);
    p.shape("cylinder", "plate", "ceramic_white", {0, 0.01, 0}, {0.24, 0.01, 0.24});
    // The sphere spans 0 to 0.05 and the plate's top is at 0.02, so the lower part is hidden and a
    // mound of 0.03 remains.
    if (!food.empty()) p.shape("sphere", "food", food, {0, 0.025, 0}, {0.14, 0.05, 0.14});
    return p;
}

// The root is at the middle of a whole sphere, not at its lower edge. Set at the height of a
// table's surface, the lower 0.14 disappears into the table and the upper half forms the cover.
Prop food_cover() {
    Prop p("prop_food_cover");
    p.shape("sphere", "dome", "food_cover", {0, 0, 0}, {0.42, 0.28, 0.42});
    p.shape("sphere", "knob", "plastic_red", {0, 0.14, 0}, {0.04, 0.03, 0.04});
    return p;
}

// Handle and head meet at z 0.02. The tines and the bowl both run from there to 0.07, so the fork
// and the spoon have the same length of 0.17.
Prop spoon(const std::string& name, bool fork) {
    Prop p(name);
    p.box("handle", "chrome", {0, 0.005, -0.04}, {0.012, 0.006, 0.12});
    if (fork)
        for (double x : {-0.008, 0.0, 0.008}) p.box("tine", "chrome", {x, 0.005, 0.045}, {0.003, 0.004, 0.05});
    else
        p.shape("sphere", "bowl", "chrome", {0, 0.006, 0.045}, {0.035, 0.01, 0.05});
    return p;
}

// The base begins at 0.07, leaving a shadow gap above the floor. The cushion overlaps it slightly,
// from 0.36 to 0.48, which makes 0.48 the sitting height.
Prop sofa() {
    Prop p("prop_sofa");
    p.box("base", "fabric_sofa", {0, 0.22, 0}, {1.9, 0.3, 0.85});
    p.box("cushion", "fabric_sofa", {0, 0.42, 0.06}, {1.7, 0.12, 0.7});
    p.box("back", "fabric_sofa", {0, 0.65, -0.34}, {1.9, 0.6, 0.2});
    for (double x : {-0.88, 0.88}) p.box("arm", "fabric_sofa", {x, 0.5, 0}, {0.18, 0.36, 0.85});
    // One box up to 0.9 takes in the space above the cushion as well, so a body that collides
    // can't enter the seat.
    p.collider("collider", {0, 0.45, 0}, {1.9, 0.9, 0.85});
    return p;
}

// Slot 1 is the screen: sc_televisi puts its pictures there.
Prop television() {
    // These two calls must come before the first shape. Without them the cabinet would take slot
    // 0, the black body slot 1 and the screen slot 2. No shape uses plastic_blue; it holds slot 0
    // so that the screen gets 1.
    Prop p("prop_television");
    p.slot("plastic_blue");
    p.slot("tv_screen_off");
    p.box("cabinet", "wood_dark", {0, 0.25, 0}, {1.2, 0.5, 0.45});
    p.box("body", "phone_black", {0, 0.85, -0.05}, {0.9, 0.55, 0.1});
    // Finds tv_screen_off in slot 1 and reuses it. The body's front is at z 0 and the screen's at
    // 0.007, so the picture is not buried in the casing.
    p.box("screen", "tv_screen_off", {0, 0.85, 0.002}, {0.82, 0.48, 0.01});
    p.box("stand", "phone_black", {0, 0.54, -0.05}, {0.2, 0.08, 0.15});
    // Placed 0.6 in front of the screen so that its glow falls into the room.
    p.child(object("light", p.name,
                   {{"position", v3(0, 0.85, 0.6)},
                    {"components",
                     J::array({J{{"type", "Light"}, {"color", "#7890c0"}, {"intensity", 0.9}, {"range", 4}}})}}));
    p.collider("collider", {0, 0.55, 0}, {1.2, 1.1, 0.45});
    return p;
}

// Slots 1, 2 and 3 are the strings of lights that sc_gerakan_lampu_natal blinks.
Prop christmas_tree() {
    // Reserves the slots in a fixed order before the pot and trunk, which then get 4 and 5. Moving
    // a shape above these calls would shift the numbers of the light strings.
    Prop p("prop_christmas_tree");
    p.slot("tree_green");
    p.slot("light_red");
    p.slot("light_yellow");
    p.slot("light_blue");
    p.shape("cylinder", "pot", "plastic_red", {0, 0.12, 0}, {0.3, 0.12, 0.3});
    p.shape("cylinder", "trunk", "wood_dark", {0, 0.3, 0}, {0.06, 0.1, 0.06});
    // Each row is a height, a width and a thickness. Neighbours overlap: the lowest tier ends at
    // 0.775 and the next starts at 0.7, so the trunk doesn't show between them.
    const double tiers[][3] = {{0.55, 0.9, 0.45}, {0.9, 0.7, 0.4}, {1.22, 0.5, 0.35}, {1.5, 0.28, 0.28}};
    for (auto& t : tiers) p.shape("sphere", "tier", "tree_green", {0, t[0], 0}, {t[1], t[2], t[1]});
    // Shares slot 2 with the yellow bulbs, so whatever changes that slot's material changes the
    // star too.
    p.shape("sphere", "star", "light_yellow", {0, 1.7, 0}, {0.1, 0.1, 0.1});
    const char* strings[] = {"light_red", "light_yellow", "light_blue"};
    // Six levels of three bulbs, narrowing upward with the tree. Bulb 7 is on level 1: y is 0.67,
    // the radius 0.365 and the colour yellow. Since 6 is a multiple of 3, a level has one colour,
    // and each string has six bulbs on two levels.
    for (int i = 0; i < 18; ++i) {
        // The angle is in radians: 2.4 is about 137.5 degrees, a step that spreads the bulbs round
        // the tree instead of lining them up in columns.
        const double a = i * 2.4, y = 0.5 + (i % 6) * 0.17;
        const double r = 0.42 - (i % 6) * 0.055;
        p.shape("sphere", "bulb", strings[i % 3], {r * std::cos(a), y, r * std::sin(a)}, {0.05, 0.05, 0.05});
    }
    return p;
}

// All measurements follow from size, so one shape serves every gift. The paper is in slot 0 and
// the ribbon in slot 1, whichever paper is passed.
Prop gift(const std::string& name, const std::string& paper, double size) {
    Prop p(name);
    p.slot(paper);
    p.slot("gift_ribbon");
    p.box("box", paper, {0, size / 2, 0}, {size, size, size});
    // Made 2% larger than the box so that it shows on the faces: for a size of 0.35 it stands out
    // 3.5 mm on each side. The second band crosses it at a right angle.
    p.box("ribbon_front", "gift_ribbon", {0, size / 2, 0}, {size * 1.02, size * 1.02, size * 0.14});
    p.box("ribbon_side", "gift_ribbon", {0, size / 2, 0}, {size * 0.14, size * 1.02, size * 1.02});
    p.shape("sphere", "bow", "gift_ribbon", {0, size * 1.04, 0}, {size * 0.3, size * 0.14, size * 0.3});
    return p;
}

// The box is a solid block with its top at 0.12, open or not; only the lid and the shoes differ.
Prop shoe_box(const std::string& name, bool open) {
    Prop p(name);
    p.box("box", "cardboard", {0, 0.06, 0}, {0.34, 0.12, 0.2});
    if (open) {
        p.box("lid", "cardboard", {0, 0.16, -0.14}, {0.35, 0.02, 0.21}, {-70, 0, 0});
        // Raised to end at 0.145, because the part below 0.12 is hidden inside the block.
        for (double x : {-0.07, 0.07}) p.box("shoe", "shoe_white", {x, 0.11, 0}, {0.1, 0.07, 0.17});
    } else {
        // Wider than the box by 5 mm on each side and lowered 1 cm over its upper edge, like a
        // real lid.
        p.box("lid", "cardboard", {0, 0.125, 0}, {0.35, 0.03, 0.21});
    }
    return p;
}

// The root is at the middle of the phone, not at its lower edge, so it turns about its centre. The
// screen is on the +Z face and the camera on the back.
Prop phone() {
    Prop p("prop_phone");
    p.box("body", "phone_black", {0, 0, 0}, {0.07, 0.14, 0.008});
    p.box("screen", "phone_screen", {0, 0.003, 0.0045}, {0.062, 0.12, 0.001});
    p.shape("cylinder", "camera", "chrome", {0.02, 0.05, -0.005}, {0.012, 0.002, 0.012}, {90, 0, 0});
    return p;
}

// Held at the handle's lower end: the prop's root goes in the hand.
Prop axe() {
    // The handle runs from -0.05 to 0.75, so the root is 5 cm above its lower end and the hand
    // closes round wood. The blade points toward +Z.
    Prop p("prop_axe");
    p.shape("cylinder", "handle", "axe_handle", {0, 0.35, 0}, {0.04, 0.4, 0.04});
    p.box("head", "metal_dark", {0, 0.7, 0.02}, {0.05, 0.1, 0.1});
    p.box("blade", "axe_blade", {0, 0.7, 0.11}, {0.02, 0.2, 0.12});
    return p;
}

// The root is in the middle of the body, whose axis is turned along Z with the working end toward
// +Z. The side handle sticks out along +X.
Prop grinder() {
    Prop p("prop_grinder");
    p.shape("cylinder", "body", "grinder_body", {0, 0, 0}, {0.07, 0.14, 0.07}, {90, 0, 0});
    p.shape("cylinder", "handle", "rubber_black", {0.09, 0, 0.05}, {0.035, 0.06, 0.035}, {0, 0, 90});
    p.box("head", "metal_grey", {0, 0, 0.16}, {0.09, 0.07, 0.07});
    p.box("guard", "metal_grey", {0, 0.05, 0.19}, {0.14, 0.01, 0.1});
    // Left unturned, so the disc lies flat just under the head, while the guard covers it from
    // above.
    p.shape("cylinder", "disc", "grinder_disc", {0, -0.04, 0.2}, {0.12, 0.004, 0.12});
    return p;
}

// Proportions of size, which is the full height: the body fills the lower 0.9 and the neck runs
// from 0.84 to 1.0, overlapping it. A sack of 0.7 has a body 0.63 tall.
Prop sack(const std::string& name, const std::string& cloth, double size) {
    Prop p(name);
    p.shape("sphere", "body", cloth, {0, size * 0.45, 0}, {size * 0.75, size * 0.9, size * 0.6});
    p.shape("cylinder", "neck", cloth, {0, size * 0.92, 0}, {size * 0.18, size * 0.08, size * 0.18});
    p.shape("sphere", "tie", "axe_handle", {0, size * 0.98, 0}, {size * 0.2, size * 0.05, size * 0.2});
    return p;
}

Prop blood_pool(const std::string& name, double size) {
    Prop p(name);
    // Turned 90 degrees about X to lie flat. The heights of 4 and 5 mm keep the two discs from
    // flickering against the floor and each other; on the same plane they would.
    p.shape("disc", "pool", "blood_pool", {0, 0.004, 0}, {size, size, 1}, {90, 0, 0});
    p.shape("disc", "pool_2", "blood_pool", {size * 0.3, 0.005, size * 0.2}, {size * 0.5, size * 0.4, 1}, {90, 0, 0});
    return p;
}

// Lies along Z, with the shin's half length of 0.2 reaching from -0.2 to 0.2. The foot overlaps
// its +Z end and the cut surface closes the other.
Prop severed_leg(const std::string& name, const std::string& skin) {
    Prop p(name);
    p.shape("capsule", "shin", skin, {0, 0.05, 0}, {0.1, 0.2, 0.1}, {90, 0, 0});
    p.box("foot", skin, {0, 0.035, 0.26}, {0.09, 0.07, 0.2});
    p.shape("sphere", "cut", "flesh_cut", {0, 0.05, -0.2}, {0.1, 0.1, 0.03});
    return p;
}

Prop bandage_roll() {
    Prop p("prop_bandage");
    p.shape("cylinder", "roll", "bandage", {0, 0.04, 0}, {0.08, 0.04, 0.08});
    // Starts at x 0.02, inside the roll's radius of 0.04, so the loose end looks joined to it.
    p.box("strip", "bandage", {0.1, 0.002, 0}, {0.16, 0.003, 0.06});
    return p;
}

// The root is at the stone's centre; to rest on a surface it has to be placed about 0.035 above
// it.
Prop stone() {
    Prop p("prop_stone");
    p.shape("sphere", "stone", "stone_grey", {0, 0, 0}, {0.09, 0.07, 0.08}, {10, 30, 0});
    return p;
}

Prop soda_can() {
    Prop p("prop_soda_can");
    p.shape("cylinder", "can", "can_red", {0, 0.06, 0}, {0.065, 0.06, 0.065});
    // Sits on the can's upper end at 0.12 and is slightly narrower, which leaves a red edge round
    // the metal.
    p.shape("cylinder", "top", "chrome", {0, 0.122, 0}, {0.06, 0.003, 0.06});
    return p;
}

Prop toilet() {
    Prop p("prop_toilet");
    p.shape("cylinder", "base", "toilet_white", {0, 0.2, 0.05}, {0.3, 0.2, 0.4});
    p.shape("cylinder", "bowl", "toilet_white", {0, 0.38, 0.08}, {0.38, 0.03, 0.48});
    // Begins at 0.4, where the base ends, and stands behind the bowl. Its top at 0.8 sets the
    // height of the collider.
    p.box("tank", "toilet_white", {0, 0.6, -0.2}, {0.42, 0.4, 0.18});
    p.collider("collider", {0, 0.4, 0}, {0.44, 0.8, 0.65});
    return p;
}

Prop water_tub() {
    Prop p("prop_water_tub");
    // Open at the top: four tiled walls round the water.
    for (double x : {-0.42, 0.42}) p.box("wall", "tile_blue", {x, 0.4, 0}, {0.06, 0.8, 0.7});
    for (double z : {-0.32, 0.32}) p.box("wall", "tile_blue", {0, 0.4, z}, {0.9, 0.8, 0.06});
    // The surface is at 0.7, 0.1 below the rim. The block reaches 1 cm into each wall so that no
    // gap shows at the edge.
    p.box("water", "water_dark", {0, 0.35, 0}, {0.8, 0.7, 0.6});
    p.shape("cylinder", "dipper", "plastic_blue", {0.2, 0.72, 0.1}, {0.14, 0.04, 0.14});
    // A full box, although the tub looks open: things that collide rest on top at 0.8 and don't
    // fall into the water.
    p.collider("collider", {0, 0.4, 0}, {0.9, 0.8, 0.7});
    return p;
}

Prop vending_machine() {
    Prop p("prop_vending_machine");
    p.box("body", "plastic_red", {0, 0.95, 0}, {0.9, 1.9, 0.75});
    p.box("window", "bulb_cold", {-0.12, 1.25, 0.376}, {0.56, 0.9, 0.01});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.shape("cylinder", "can", "can_red", {-0.33 + c * 0.14, 0.95 + r * 0.28, 0.35}, {0.06, 0.06, 0.06});
    p.box("slot", "phone_black", {0, 0.25, 0.376}, {0.5, 0.12, 0.01});
    p.box("buttons", "chrome", {0.3, 1.25, 0.377}, {0.1, 0.5, 0.01});
    // Stands about 0.4 in front of the machine's face, so it lights the ground and whoever is
    // there.
    p.child(object("light", p.name,
                   {{"position", v3(0, 1.3, 0.8)},
                    {"components",
                     J::array({J{{"type", "Light"}, {"color", "#d0e0ff"}, {"intensity", 1.0}, {"range", 3.5}}})}}));
    p.collider("collider", {0, 0.95, 0}, {0.9, 1.9, 0.75});
    return p;
}

// Built inside "body", turned a quarter about X, because sc_move_ke_target lays what it moves
// at (-90, 0, heading): place this prefab at rotation [-90, 0, HEADING] and it stands upright.
Prop car() {
    // Every shape below must name "body" as its object. One left on the root would miss the
    // quarter turn and lie on its side while the rest stands upright.
    Prop p("prop_car");
    p.child(object("body", p.name, {{"rotation", v3(90, 0, 0)}}));
    p.box("chassis", "can_red", {0, 0.55, 0}, {1.75, 0.6, 4.2}, {}, "body");
    p.box("cabin", "can_red", {0, 1.1, -0.3}, {1.6, 0.55, 2.2}, {}, "body");
    p.box("windscreen", "glass_window_night", {0, 1.1, 0.81}, {1.5, 0.48, 0.02}, {-20, 0, 0}, "body");
    p.box("rear_window", "glass_window_night", {0, 1.1, -1.41}, {1.5, 0.45, 0.02}, {20, 0, 0}, "body");
    // The cabin's sides are at 0.8 and these panes reach 0.82, so one pane per side is enough to
    // look like glass set into the metal.
    for (double x : {-0.81, 0.81})
        p.box("side_window", "glass_window_night", {x, 1.12, -0.3}, {0.02, 0.4, 1.9}, {}, "body");
    for (double x : {-0.8, 0.8})
        for (double z : {-1.35, 1.35})
            p.shape("cylinder", "wheel", "rubber_black", {x, 0.33, z}, {0.66, 0.12, 0.66}, {0, 0, 90}, "body");
    for (double x : {-0.6, 0.6}) p.box("headlight", "bulb_warm", {x, 0.62, 2.101}, {0.3, 0.14, 0.01}, {}, "body");
    // The parent is given as a full path here, because object() doesn't add the prop's name as
    // shape() does. At z 2.6 the light is 0.5 ahead of the front of the chassis.
    p.child(object("headlights", p.name + "/body",
                   {{"position", v3(0, 0.7, 2.6)},
                    {"components",
                     J::array({J{{"type", "Light"}, {"color", "#fff0d0"}, {"intensity", 2.5}, {"range", 10}}})}}));
    return p;
}

// Posts stand one metre apart from the left end. A length of 4 gives 5 posts, at -2, -1, 0, 1 and
// 2; only a whole number of metres puts one at both ends. The prefab name is fixed, so fences of
// two lengths would share one file.
Prop fence(double length) {
    Prop p("prop_fence");
    const int posts = int(length / 1.0) + 1;
    for (int i = 0; i < posts; ++i)
        p.box("post", "wood_painted_white", {-length / 2 + i * 1.0, 0.5, 0}, {0.08, 1.0, 0.08});
    for (double y : {0.35, 0.8}) p.box("rail", "wood_painted_white", {0, y, 0}, {length, 0.08, 0.04});
    p.collider("collider", {0, 0.5, 0}, {length, 1.0, 0.1});
    return p;
}

// A solid block with a front and no interior. Door and windows are thin panels that stand 1.5 cm
// out from the wall's face at z 3, and the unlit window material makes the rooms look lit.
Prop house_front(const std::string& name, const std::string& wall) {
    Prop p(name);
    p.box("wall", wall, {0, 1.5, 0}, {7, 3, 6});
    p.box("roof", "wood_dark", {0, 3.5, 0}, {7.6, 1.1, 6.6}, {0, 0, 0});
    p.box("door", "wood_dark", {-1.5, 1.0, 3.005}, {0.9, 2.0, 0.02});
    for (double x : {0.6, 2.2}) p.box("window", "bulb_warm", {x, 1.6, 3.005}, {1.0, 0.9, 0.02});
    // Covers the walls up to 3 and leaves out the roof, which overhangs them by 0.3 on each side.
    p.collider("collider", {0, 1.5, 0}, {7, 3, 6});
    return p;
}

}  // namespace

// The order of these calls is the order of prop_list. Each pair of numbers is the gallery space,
// not the prop's size, and leaves a margin round it: the dining table of 1.4 by 0.85 gets 1.6 by
// 1.0. A second run would append every entry again.
void make_props(Files& f) {
    prop_materials(f);
    add_prop(f, chair(), 0.6, 0.6);
    add_prop(f, folding_chair(), 0.6, 0.6);
    add_prop(f, bed(), 1.2, 2.2);
    add_prop(f, table("prop_dining_table", 1.4, 0.85, 0.75, "wood_light"), 1.6, 1.0);
    add_prop(f, study_desk(), 1.2, 0.7);
    add_prop(f, wardrobe(), 1.2, 0.7);
    add_prop(f, wheelchair(), 0.8, 0.9);
    add_prop(f, sofa(), 2.1, 1.0);
    add_prop(f, television(), 1.4, 0.6);
    add_prop(f, christmas_tree(), 1.1, 1.0);
    add_prop(f, kitchen_sink(), 1.2, 0.7);
    add_prop(f, stove(), 1.1, 0.7);
    add_prop(f, rice_cooker(), 0.5, 0.5);
    add_prop(f, plate("prop_plate", ""), 0.4, 0.4);
    add_prop(f, plate("prop_plate_rice", "food_rice"), 0.4, 0.4);
    add_prop(f, plate("prop_plate_soup", "food_soup"), 0.4, 0.4);
    add_prop(f, food_cover(), 0.5, 0.5);
    add_prop(f, spoon("prop_spoon", false), 0.2, 0.2);
    add_prop(f, spoon("prop_fork", true), 0.2, 0.2);
    add_prop(f, ceiling_lamp("prop_ceiling_lamp", "#ffd8a0", 1.6, 6), 0.5, 0.5);
    add_prop(f, gift("prop_gift_red", "gift_red", 0.35), 0.5, 0.5);
    add_prop(f, gift("prop_gift_green", "gift_green", 0.25), 0.4, 0.4);
    add_prop(f, gift("prop_gift_bloody", "gift_bloody", 0.35), 0.5, 0.5);
    add_prop(f, shoe_box("prop_shoe_box", false), 0.5, 0.4);
    add_prop(f, shoe_box("prop_shoe_box_open", true), 0.5, 0.4);
    add_prop(f, phone(), 0.2, 0.2);
    add_prop(f, axe(), 0.4, 0.4);
    add_prop(f, grinder(), 0.4, 0.4);
    add_prop(f, sack("prop_sack", "sack_jute", 0.7), 0.7, 0.6);
    add_prop(f, sack("prop_sack_stained", "sack_stained", 0.8), 0.8, 0.6);
    // The sack is 0.75 of its size in width, so 1.1 makes it 0.825 wide and the space given has to
    // grow with it.
    add_prop(f, sack("prop_sack_large", "sack_stained", 1.1), 1.0, 0.8);
    add_prop(f, blood_pool("prop_blood_pool", 0.8), 1.0, 1.0);
    add_prop(f, severed_leg("prop_severed_leg", "skin_vidiru"), 0.4, 0.7);
    add_prop(f, bandage_roll(), 0.4, 0.3);
    add_prop(f, stone(), 0.2, 0.2);
    add_prop(f, soda_can(), 0.2, 0.2);
    add_prop(f, toilet(), 0.6, 0.8);
    add_prop(f, water_tub(), 1.0, 0.8);
    add_prop(f, vending_machine(), 1.1, 1.0);
    add_prop(f, street_lamp(), 0.6, 1.2);
    add_prop(f, fence(4), 4.2, 0.3);
    // The space has to hold the roof, 7.6 by 6.6, which is larger than the walls.
    add_prop(f, house_front("prop_house", "wood_painted_white"), 7.8, 6.8);
    add_prop(f, car(), 2.2, 4.6);
}

}  // namespace kit
