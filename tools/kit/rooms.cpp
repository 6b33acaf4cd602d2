// Room shells (floor, walls with openings, ceiling), hinged doors, and the sets: the rooms of the
// houses, the school, the street and the care home's front, furnished with the props.
#include <algorithm>
#include <cmath>

#include "tools/kit/prop.h"

namespace kit {
namespace {

// An opening in a wall: a door (sill 0, gets a hinged door) or a window (glass in a frame).
struct Opening {
    // The letter is compared as is in opening_wall_pieces, so an opening with any other letter
    // matches no wall and leaves no trace.
    char wall;      // 'n' (+Z), 's' (-Z), 'e' (+X), 'w' (-X)
    double offset;  // along the wall from its middle (towards +X or +Z)
    // The sill is the height of the lower edge above the floor, and the opening reaches up to sill
    // + height. That sum must stay below the shell's height, because the wall piece above fills
    // the rest: with 0.9 + 1.1 in a 2.7 high room it is 0.7 high.
    double width, height, sill;
    // Used as the name of the door instance. Windows leave it empty and it is not read for them.
    std::string door;  // the door's object name for doors
};

// The measures and looks of one box-shaped room, centred on the origin with its floor surface at y
// 0. Width runs along X and depth along Z, measured between the middles of opposite walls, so the
// clear space is 0.1 less each way. The string members are material names. A room sets only those
// that differ from the defaults.
struct Shell {
    Shell(double width, double depth, double height) : w(width), d(depth), h(height) {}
    double w, d, h;
    std::string floor = "floor_tiles", walls = "wall_cream", ceiling = "ceiling_white";
    std::string glass = "glass_window_night";
    bool ceiling_on = true;
    // May be listed in any order, since each wall picks out and sorts its own. Openings in one
    // wall must not overlap.
    std::vector<Opening> openings;
};

// Registers the materials that the shells and sets refer to by name. The names are plain strings,
// so a renamed material has to be renamed in the Shell defaults and in the rooms below as well.
void room_materials(Files& f) {
    material(f, "floor_tiles", "#8a8478");
    material(f, "floor_wood", "#5a4030");
    material(f, "floor_bathroom", "#6a7a80");
    material(f, "floor_school", "#7a7a70");
    material(f, "wall_cream", "#b8ac94");
    material(f, "wall_blue", "#7a8aa0");
    material(f, "wall_green", "#7a9080");
    material(f, "wall_school", "#c8c0a8");
    material(f, "wall_tiles", "#8aa0a8");
    material(f, "wall_care_home", "#a89a88");
    material(f, "ceiling_white", "#c8c8c0");
    material(f, "frame_white", "#e0e0d8");
    material(f, "asphalt", "#262628");
    material(f, "road_line", "#c8c0a0");
    material(f, "pavement", "#5a5a58");
    material(f, "grass_dark", "#1e2e1a");
    material(f, "concrete", "#7a7872");
    material(f, "sign_board", "#2a4a3a");
    // Unlit, so the lettering keeps its colour whatever light falls on the sign.
    material(f, "sign_text", "#e0e0d0", {{"shader", "unlit"}});
    material(f, "blackboard", "#1e3a2a");
}

// The door: a frame and a leaf on a hinge at its left edge. Its animator "aksi": 1 opens it,
// 2 closes it, 0 rests (closing it if it was open). The handle is tagged "pintu" for the
// interaction ray.
void door_prefab(Files& f) {
    // The origin is the middle of the doorway at floor level, with +Z as the room side. The size
    // is fixed: 1.0 wide and 2.12 high outside the frame. In a 0.9 by 2.1 opening the frame thus
    // overlaps the wall by 0.05 at each side and 0.02 at the top, and its 0.14 depth stands out
    // from the 0.1 thick wall on both faces.
    Prop p("door");
    p.root_components.push_back({{"type", "Animator"}, {"controller", "anim_door"}});
    p.root_components.push_back({{"type", "AudioSource"}});
    p.box("frame_l", "frame_white", {-0.47, 1.03, 0}, {0.06, 2.06, 0.14});
    p.box("frame_r", "frame_white", {0.47, 1.03, 0}, {0.06, 2.06, 0.14});
    p.box("frame_top", "frame_white", {0, 2.09, 0}, {1.0, 0.06, 0.14});
    // The animation turns this object, so it has to sit exactly on the leaf's left edge, at half
    // the 0.86 leaf width. Its name must match the "hinge" in the anim_door tracks.
    p.child(object("hinge", "door", {{"position", v3(-0.43, 0, 0)}}));
    // Shifted back by the 0.43 of the hinge, so the closed leaf is centred at x 0 and stays 0.01
    // clear of each post. The collider is on the leaf and therefore swings along with it.
    p.child(object("leaf", "door/hinge",
                   {{"position", v3(0.43, 1.02, 0)},
                    {"components", J::array({J{{"type", "BoxCollider"}, {"size", v3(0.86, 2.04, 0.05)}}})}}));
    p.box("leaf", "wood_dark", {0, 0, 0}, {0.86, 2.04, 0.045}, {}, "hinge/leaf");
    p.box("panel", "wood_light", {0, 0.45, 0.024}, {0.6, 0.7, 0.005}, {}, "hinge/leaf");
    p.box("panel_low", "wood_light", {0, -0.45, 0.024}, {0.6, 0.8, 0.005}, {}, "hinge/leaf");
    // Near the free edge, 0.1 in from it. Its collider is 0.16 deep against 0.05 for the leaf, so
    // it stands out by 0.055 on both faces and a ray from either side can meet the handle before
    // the leaf.
    p.child(object("handle", "door/hinge/leaf",
                   {{"tag", "pintu"},
                    {"position", v3(0.33, -0.05, 0)},
                    {"components", J::array({J{{"type", "BoxCollider"}, {"size", v3(0.12, 0.12, 0.16)}}})}}));
    for (double z : {0.045, -0.045}) p.box("knob", "chrome", {0, 0, z}, {0.05, 0.05, 0.05}, {}, "hinge/leaf/handle");
    add_prop(f, p, 1.2, 0.4);
}

// Builds one wall by moving a cursor from its negative to its positive end, adding full-height
// pieces between openings and the parts around each opening. Pieces go into p, while doors are
// only collected in doors, because they are prefab instances that room() must still give a parent.
void opening_wall_pieces(Prop& p, const Shell& s, char wall, std::vector<J>& doors) {
    const double t = 0.1;
    const bool along_x = wall == 'n' || wall == 's';
    const double len = along_x ? s.w : s.d;
    const double fixed = wall == 'n' ? s.d / 2 : wall == 's' ? -s.d / 2 : wall == 'e' ? s.w / 2 : -s.w / 2;
    std::vector<Opening> ops;
    for (auto& o : s.openings)
        if (o.wall == wall) ops.push_back(o);
    // The cursor only suits openings in ascending order. If the living room's south window at 1.2
    // came before its door at -1.5, the cursor would fall back to the door's edge at -1.025 and
    // the last piece would cover the window.
    std::sort(ops.begin(), ops.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
    // Lets the code below think in "along the wall" and "up" only; this turns them into X or Z.
    // The material also decides about collision: pieces in the wall material get a matching
    // collider here, glass and frame parts do not.
    auto place = [&](double along, double y, double size_along, double size_y, const std::string& mat,
                     const std::string& name, double thick) {
        const vec3 c = along_x ? vec3{along, y, fixed} : vec3{fixed, y, along};
        const vec3 sz = along_x ? vec3{size_along, size_y, thick} : vec3{thick, size_y, size_along};
        p.box(name, mat, c, sz);
        if (mat == s.walls) p.collider("wall_" + std::string(1, wall) + std::to_string(p.children.size()), c, sz);
    };
    // Bedroom south wall, 3.6 long, door 0.9 wide at 1.0: the cursor starts at -1.8, the opening
    // runs from 0.55 to 1.45, so the first piece is 2.35 long, centred at -0.625. The cursor moves
    // to 1.45 and the closing piece is 0.35 long.
    double cursor = -len / 2;
    for (auto& o : ops) {
        const double a = o.offset - o.width / 2, b = o.offset + o.width / 2;
        // Skipped when the opening starts at the wall's end or right at the previous opening,
        // which would give a piece of no length.
        if (a > cursor) place((cursor + a) / 2, s.h / 2, a - cursor, s.h, s.walls, "wall", t);
        place(o.offset, (o.sill + o.height + s.h) / 2, o.width, s.h - o.sill - o.height, s.walls, "wall_above", t);
        // The sill alone tells windows from doors, so a window that reaches the floor cannot be
        // expressed: with sill 0 it becomes a door.
        if (o.sill > 0) {
            place(o.offset, o.sill / 2, o.width, o.sill, s.walls, "wall_below", t);
            place(o.offset, o.sill + o.height / 2, o.width, o.height, s.glass, "glass", 0.02);
            place(o.offset, o.sill + o.height / 2, 0.05, o.height, "frame_white", "window_bar", 0.06);
            // The sill and top boards are 0.05 wider than the opening on each side and deeper than
            // the wall, so they cover the edges of the cut.
            place(o.offset, o.sill, o.width + 0.1, 0.05, "frame_white", "window_sill", 0.16);
            place(o.offset, o.sill + o.height, o.width + 0.1, 0.05, "frame_white", "window_top", 0.14);
        } else {
            // The door faces into the room.
            const double yaw = wall == 'n' ? 180 : wall == 's' ? 0 : wall == 'e' ? -90 : 90;
            const vec3 at = along_x ? vec3{o.offset, 0, fixed} : vec3{fixed, 0, o.offset};
            doors.push_back({{"prefab", "door"}, {"name", o.door}, {"position", v3(at)}, {"rotation", v3(0, yaw, 0)}});
        }
        cursor = b;
    }
    // Fills up to the far end. On a wall without openings the cursor has not moved, so this is the
    // whole wall in one piece.
    if (cursor < len / 2) place((cursor + len / 2) / 2, s.h / 2, len / 2 - cursor, s.h, s.walls, "wall", t);
}

// A room's own objects: its shell on the root, then doors, then the furnishings given.
std::vector<J> room(const std::string& name, const Shell& s, const std::vector<J>& furnishing) {
    Prop p(name);
    // The slab is 0.1 thick and centred at -0.05, which puts its top at y 0. The extra 0.2 carries
    // it past the outer faces of the walls.
    p.box("floor", s.floor, {0, -0.05, 0}, {s.w + 0.2, 0.1, s.d + 0.2});
    p.collider("floor_collider", {0, -0.05, 0}, {s.w + 0.2, 0.1, s.d + 0.2});
    if (s.ceiling_on) p.box("ceiling", s.ceiling, {0, s.h + 0.05, 0}, {s.w + 0.2, 0.1, s.d + 0.2});
    std::vector<J> doors;
    for (char wall : {'n', 's', 'e', 'w'}) opening_wall_pieces(p, s, wall, doors);
    std::vector<J> out = p.objects();
    // A default-constructed J separates the shell's own objects from the instances placed in it;
    // the hand-built sets below do the same.
    out.push_back(J());
    for (auto& d : doors) {
        // The parent is given by name and must be the root's name, the one passed to Prop above.
        d["parent"] = name;
        out.push_back(d);
    }
    for (auto f : furnishing) {
        f["parent"] = name;
        out.push_back(f);
    }
    return out;
}

// Places a prefab, turned about Y only. A yaw of 0 leaves the rotation key out altogether.
// Anything needing another axis has to be written out, as the street's car is.
J put(const std::string& prefab, const std::string& name, vec3 at, double yaw = 0) {
    J o = {{"prefab", prefab}, {"name", name}, {"position", v3(at)}};
    if (yaw != 0) o["rotation"] = v3(0, yaw, 0);
    return o;
}

}  // namespace

// Adds the materials, the door with its controller, and then the rooms and sets to f. Each room
// has its own block, so the short local names can be reused. For the rooms made from a Shell, the
// last two numbers given to add_room equal the floor slab, width and depth plus 0.2.
void make_rooms(Files& f) {
    room_materials(f);
    door_prefab(f);
    // The file name must match the "anim_door" that door_prefab gives its Animator. Opening turns
    // the hinge from 0 to 95 degrees about Y, swinging the leaf to -Z, away from the room; closing
    // starts at the same 95, so a fully opened door does not jump. The aksi == 0 transition leaves
    // only from "opening", so a door that was never opened stays still at the default 0.
    f["content/controllers/anim_door.json"] = controller_text(
        J{{"parameters", {{"aksi", 0}}},
          {"default_state", "closed"},
          {"states",
           J::array(
               {J{{"name", "closed"},
                  {"tracks", J::array({J{{"object", "hinge"},
                                         {"property", "rotation"},
                                         {"keys", J::array({J::array({0, v3(0, 0, 0)})})}}})}},
                J{{"name", "opening"},
                  {"tracks",
                   J::array({J{{"object", "hinge"},
                               {"property", "rotation"},
                               {"keys", J::array({J::array({0, v3(0, 0, 0)}), J::array({1.0, v3(0, 95, 0)})})}}})}},
                J{{"name", "closing"},
                  {"tracks",
                   J::array({J{{"object", "hinge"},
                               {"property", "rotation"},
                               {"keys", J::array({J::array({0, v3(0, 95, 0)}), J::array({1.0, v3(0, 0, 0)})})}}})}}})},
          {"transitions", J::array({J{{"from", "any"}, {"to", "opening"}, {"when", J::array({"aksi == 1"})}},
                                    J{{"from", "any"}, {"to", "closing"}, {"when", J::array({"aksi == 2"})}},
                                    J{{"from", "opening"}, {"to", "closing"}, {"when", J::array({"aksi == 0"})}}})}});
    {
        Shell s(3.6, 4.2, 2.7);
        s.floor = "floor_wood";
        s.walls = "wall_blue";
        s.openings = {{'s', 1.0, 0.9, 2.1, 0, "door"}, {'e', 0.3, 1.2, 1.1, 0.9, ""}};
        // The lamp's y is the shell's height, here and in the other rooms, so a change of height
        // must be repeated there.
        add_room(f, "room_bedroom",
                 room("room_bedroom", s,
                      {put("prop_bed", "bed", {-1.2, 0, 0.95}, 180),
                       put("prop_study_desk", "study_desk", {1.2, 0, 1.75}, 180),
                       put("prop_chair", "desk_chair", {1.2, 0, 1.2}),
                       put("prop_wardrobe", "wardrobe", {-1.5, 0, -0.9}, 90),
                       put("prop_folding_chair", "folding_chair", {-0.6, 0, -1.7}),
                       put("prop_shoe_box", "shoe_box", {0.3, 0, 1.6}), put("prop_ceiling_lamp", "lamp", {0, 2.7, 0})}),
                 3.8, 4.4);
    }
    {
        Shell s(5.0, 4.5, 2.7);
        s.openings = {{'w', 0.8, 0.9, 2.1, 0, "door"},
                      {'n', -1.0, 1.4, 1.0, 1.0, ""},
                      {'s', 1.2, 0.9, 2.1, 0, "door_back"}};
        // Things on the table stand at y 0.75 and the rice cooker, above the stove, at 0.92. The
        // chairs are 0.6 in front of and behind the table's middle at z -0.2, the far pair turned
        // by 180 to face it.
        add_room(
            f, "room_kitchen",
            room("room_kitchen", s,
                 {put("prop_dining_table", "dining_table", {0.6, 0, -0.2}),
                  put("prop_chair", "chair_1", {0.1, 0, -0.8}), put("prop_chair", "chair_2", {1.1, 0, -0.8}),
                  put("prop_chair", "chair_3", {0.1, 0, 0.4}, 180), put("prop_chair", "chair_4", {1.1, 0, 0.4}, 180),
                  put("prop_sink", "sink", {-1.5, 0, 1.9}, 180), put("prop_stove", "stove", {-0.3, 0, 1.9}, 180),
                  put("prop_rice_cooker", "rice_cooker", {-0.3, 0.92, 1.85}),
                  put("prop_food_cover", "food_cover", {0.6, 0.75, -0.2}),
                  put("prop_plate_rice", "plate", {0.2, 0.75, -0.45}),
                  put("prop_plate_soup", "plate_2", {1.0, 0.75, -0.45}), put("prop_spoon", "spoon", {0.35, 0.75, -0.5}),
                  put("prop_fork", "fork", {0.05, 0.75, -0.5}), put("prop_ceiling_lamp", "lamp", {0.5, 2.7, 0}),
                  put("prop_ceiling_lamp", "lamp_counter", {-1.0, 2.7, 1.5})}),
            5.2, 4.7);
    }
    {
        Shell s(2.0, 2.2, 2.5);
        s.floor = "floor_bathroom";
        s.walls = "wall_tiles";
        s.openings = {{'s', 0.3, 0.8, 2.05, 0, "door"}};
        add_room(f, "room_bathroom",
                 room("room_bathroom", s,
                      {put("prop_toilet", "toilet", {-0.5, 0, 0.7}, 180),
                       put("prop_water_tub", "water_tub", {0.45, 0, 0.65}),
                       put("prop_ceiling_lamp", "lamp", {0, 2.5, 0})}),
                 2.2, 2.4);
    }
    {
        Shell s(5.5, 4.8, 2.8);
        s.walls = "wall_green";
        s.floor = "floor_tiles";
        // Two openings share the south wall, which leaves wall pieces 0.775, 1.425 and 0.75 long.
        s.openings = {{'s', -1.5, 0.95, 2.1, 0, "front_door"},
                      {'s', 1.2, 1.6, 1.1, 0.9, ""},
                      {'e', 0.8, 0.9, 2.1, 0, "door"}};
        add_room(f, "room_living",
                 room("room_living", s,
                      {put("prop_sofa", "sofa", {0, 0, -1.4}), put("prop_television", "television", {0, 0, 2.0}, 180),
                       put("prop_christmas_tree", "christmas_tree", {-2.1, 0, 1.8}),
                       put("prop_gift_red", "gift", {-1.75, 0, 1.35}),
                       put("prop_gift_green", "gift_2", {-2.2, 0, 1.25}),
                       put("prop_ceiling_lamp", "lamp", {0, 2.8, 0})}),
                 5.7, 5.0);
    }
    {
        Shell s(3.2, 14.0, 3.0);
        s.floor = "floor_school";
        s.walls = "wall_school";
        s.glass = "glass_window_day";
        // The east windows are 3.0 apart and 1.6 wide, leaving 1.4 of wall between them.
        // "corridor_end" has sill 0 and so gets a door too.
        s.openings = {{'w', -4.0, 0.95, 2.1, 0, "classroom_door_1"},
                      {'w', 2.5, 0.95, 2.1, 0, "classroom_door_2"},
                      {'e', -4.5, 1.6, 1.2, 1.0, ""},
                      {'e', -1.5, 1.6, 1.2, 1.0, ""},
                      {'e', 1.5, 1.6, 1.2, 1.0, ""},
                      {'e', 4.5, 1.6, 1.2, 1.0, ""},
                      {'n', 0, 1.6, 2.4, 0, "corridor_end"}};
        add_room(f, "set_school_corridor",
                 room("set_school_corridor", s,
                      {put("prop_ceiling_lamp", "lamp_1", {0, 3.0, -4}),
                       put("prop_ceiling_lamp", "lamp_2", {0, 3.0, 2})}),
                 3.4, 14.2);
    }
    {
        Prop yard("set_school_yard");
        yard.box("ground", "concrete", {0, -0.05, 0}, {16, 0.1, 14});
        yard.collider("ground_collider", {0, -0.05, 0}, {16, 0.1, 14});
        yard.box("building", "wall_school", {0, 2.0, -6}, {16, 4, 2});
        yard.box("roof", "wood_dark", {0, 4.2, -6}, {16.6, 0.4, 2.6});
        // Windows fall at x -6, -3, 3 and 6; the middle one at 0 is left out for the entrance. At
        // z -4.99 they stand 0.02 proud of the building's front at -5.
        for (int i = 0; i < 5; ++i)
            if (i != 2) yard.box("window", "glass_window_day", {-6 + i * 3.0, 2.2, -4.99}, {1.6, 1.2, 0.02});
        yard.box("entrance", "wood_dark", {0, 1.1, -4.99}, {1.6, 2.2, 0.02});
        yard.box("flag_pole", "chrome", {4, 3, -2}, {0.06, 6, 0.06});
        yard.box("flag_red", "plastic_red", {4.45, 5.6, -2}, {0.9, 0.3, 0.01});
        yard.box("flag_white", "plastic_white", {4.45, 5.3, -2}, {0.9, 0.3, 0.01});
        yard.shape("cylinder", "tree_trunk", "wood_dark", {-6, 1.2, -2.5}, {0.3, 1.2, 0.3});
        yard.shape("sphere", "tree_crown", "tree_green", {-6, 3.2, -2.5}, {3, 2.4, 3});
        yard.collider("building_collider", {0, 2, -6}, {16, 4, 2});
        std::vector<J> objs = yard.objects();
        objs.push_back(J());
        for (double x : {-6.0, -2.0, 2.0, 6.0}) {
            // Adding 10 before the cast keeps the names free of a minus sign: fence_4, fence_8,
            // fence_12 and fence_16.
            J fnc = put("prop_fence", "fence_" + std::to_string(int(x + 10)), {x, 0, 6.9});
            fnc["parent"] = "set_school_yard";
            objs.push_back(fnc);
        }
        add_room(f, "set_school_yard", objs, 16.2, 14.2);
    }
    {
        Prop st("set_street");
        st.box("road", "asphalt", {0, -0.05, 0}, {6, 0.1, 40});
        // Dashes 2 long every 4, from z -18 to 18, raised to 0.008 above the asphalt so the
        // surfaces do not coincide.
        for (int i = 0; i < 10; ++i) st.box("line", "road_line", {0, 0.003, -18 + i * 4.0}, {0.15, 0.01, 2});
        // The top lies at 0.15, the height at which the vending machine is placed.
        for (double x : {-4.0, 4.0}) st.box("sidewalk", "pavement", {x, 0.05, 0}, {2, 0.2, 40});
        st.box("verge", "grass_dark", {-8, -0.02, 0}, {6, 0.1, 40});
        st.collider("ground_collider", {0, -0.05, 0}, {20, 0.1, 40});
        std::vector<J> objs = st.objects();
        objs.push_back(J());
        auto add = [&](J o) {
            o["parent"] = "set_street";
            objs.push_back(o);
        };
        add(put("prop_house", "house_1", {-9, 0, -10}, 90));
        add(put("prop_house", "house_2", {-9, 0, 0}, 90));
        add(put("prop_house", "house_3", {-9, 0, 10}, 90));
        for (double z : {-15.0, -5.0, 5.0, 15.0})
            add(put("prop_fence", "fence_" + std::to_string(int(z + 20)), {-5.2, 0, z}, 90));
        add(put("prop_street_lamp", "street_lamp_1", {4.6, 0, -8}, -90));
        add(put("prop_street_lamp", "street_lamp_2", {4.6, 0, 8}, -90));
        add(put("prop_vending_machine", "vending_machine", {4.3, 0.15, 2}, -90));
        // Written out because put() turns only about Y. The -90 about X makes the prop's own Z
        // axis point up.
        J car = {{"prefab", "prop_car"}, {"name", "car"}, {"position", v3(1.5, 0, -4)}, {"rotation", v3(-90, 0, 0)}};
        add(car);
        add_room(f, "set_street", objs, 20, 40);
    }
    {
        Prop ch("set_care_home_front");
        ch.box("ground", "pavement", {0, -0.05, 0}, {14, 0.1, 12});
        ch.collider("ground_collider", {0, -0.05, 0}, {14, 0.1, 12});
        ch.box("building_l", "wall_care_home", {-3.75, 3, -4}, {6.5, 6, 3});
        ch.box("building_r", "wall_care_home", {3.75, 3, -4}, {6.5, 6, 3});
        // Closes the 1.0 wide gap between the halves from y 2.28 upward. That is the top of the
        // 2.12 high door standing on the 0.16 step, so the three numbers belong together.
        ch.box("building_top", "wall_care_home", {0, 4.14, -4}, {1.0, 3.72, 3});
        ch.box("roof", "wood_dark", {0, 6.2, -4}, {14.6, 0.4, 3.6});
        for (int i = 0; i < 4; ++i)
            for (int floor = 0; floor < 2; ++floor) {
                // Gives x -5.5, -3.1, 3.1 and 5.5, keeping the middle free for the door; the two
                // rows are at y 1.6 and 4.4.
                const double x = i < 2 ? -5.5 + i * 2.4 : 3.1 + (i - 2) * 2.4;
                ch.box("window", "bulb_warm", {x, 1.6 + floor * 2.8, -2.49}, {1.2, 1.1, 0.02});
            }
        ch.box("step", "concrete", {0, 0.08, -2.2}, {2.4, 0.16, 0.6});
        ch.box("porch_roof", "wood_dark", {0, 2.7, -2.0}, {2.2, 0.1, 1.1});
        ch.box("sign", "sign_board", {0, 3.3, -2.49}, {3.0, 0.5, 0.04});
        ch.box("sign_line", "sign_text", {0, 3.3, -2.465}, {2.4, 0.08, 0.01});
        // Two colliders instead of one, so that the doorway between x -0.5 and 0.5 is not blocked
        // by the building.
        ch.collider("building_collider_l", {-3.75, 3, -4}, {6.5, 6, 3});
        ch.collider("building_collider_r", {3.75, 3, -4}, {6.5, 6, 3});
        std::vector<J> objs = ch.objects();
        objs.push_back(J());
        auto add = [&](J o) {
            o["parent"] = "set_care_home_front";
            objs.push_back(o);
        };
        add(put("door", "door", {0, 0.16, -2.5}));
        // Hangs at 2.65, the underside of the porch roof.
        add(put("prop_ceiling_lamp", "porch_lamp", {0, 2.65, -1.8}));
        add(put("prop_street_lamp", "street_lamp", {5, 0, 3}, 180));
        for (double x : {-5.0, 5.0}) add(put("prop_fence", "fence_" + std::to_string(int(x + 10)), {x, 0, 5.5}));
        add_room(f, "set_care_home_front", objs, 14.2, 12.2);
    }
}

}  // namespace kit
