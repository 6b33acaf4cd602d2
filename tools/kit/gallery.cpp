// The gallery: a scene outside the story that shows the whole cast standing and in every state
// of their controllers, every prop and every room, each area seen by its own camera. Its play
// scripts pose the figures, pick a camera and leave the frame for a screenshot.
#include <cmath>

#include "tools/kit/motions.h"
#include "tools/kit/prop.h"

namespace kit {
namespace {

// One camera of the gallery. The name serves as scene object, as target of the script's commands
// and as the script's file name, so two views with one name would overwrite each other's script.
// The night flag changes nothing in the scene file; it only adds the darkening lines to the play
// script.
struct View {
    std::string name;
    vec3 at, rotation;
    double fov = 50;
    bool night = false;
};

// The cameras all start at depth -10; a view's play script lifts its own to 5, above the rest,
// which is how one scene serves all the views.
J camera(const View& v) {
    return object(
        v.name, "",
        {{"position", v3(v.at)},
         {"rotation", v3(v.rotation)},
         {"components",
          J::array({J{{"type", "Camera"}, {"depth", -10}, {"field_of_view", v.fov}, {"background", "#202226"}}})}});
}

// Picks the furniture from the motion's name alone; the first match wins and an empty string means
// none is needed. Prefix tests take in variants, so sit_chair_hands_on_table gets a chair, while
// "wheelchair" and "bed" may stand anywhere in the name, as in push_wheelchair or sit_up_in_bed.
// The name given to a new motion therefore decides what the gallery puts under it.
std::string prop_for(const std::string& motion) {
    if (motion.rfind("sit_chair", 0) == 0 || motion == "sit_sofa") return "prop_chair";
    if (motion.find("wheelchair") != std::string::npos || motion.rfind("seated", 0) == 0 || motion == "hold_in_front" ||
        motion == "throw_seated")
        return "prop_wheelchair";
    // lie_curled also starts with lie but is kept out, so it gets no bed and lies at floor height.
    if ((motion.rfind("lie", 0) == 0 && motion != "lie_curled") || motion.find("bed") != std::string::npos)
        return "prop_bed";
    return "";
}

std::string cast_of(const std::string& actor_id) { return "cast_" + actor_id; }

}  // namespace

// Fills four lists side by side: scene objects, views, pose commands and state checks. They are
// tied together only by object names, so a name changed in one must change in the others. The
// scene and the scripts are written at the end, because each script carries the pose commands of
// the whole scene and the cameras come from the finished list of views.
void make_gallery(Files& f) {
    material(f, "gallery_floor", "#3a3a3c");
    std::vector<J> objs;
    std::vector<View> views;
    std::vector<std::string> pose_lines;
    std::vector<std::string> checks;

    objs.push_back(
        object("Gallery", "",
               {{"components", J::array({J{{"type", "RenderSettings"}, {"ambient", "#505058"}, {"fog", false}}})}}));
    objs.push_back(object(
        "Sun", "",
        {{"rotation", v3(40, 20, 0)},
         {"components",
          J::array({J{{"type", "Light"}, {"kind", "directional"}, {"color", "#fff4e8"}, {"intensity", 0.9}}})}}));
    // A centimetre below zero, the height at which figures and rooms are placed, so the plane does
    // not share a surface with things lying at y 0.
    objs.push_back(object(
        "Floor", "",
        {{"position", v3(60, -0.01, 60)},
         {"scale", v3(20, 1, 20)},
         {"components",
          J::array({J{{"type", "MeshRenderer"}, {"shape", "plane"}, {"materials", J::array({"gallery_floor"})}}})}}));
    objs.push_back(J());

    // The lineup: everyone standing side by side, then the same turned to show their profiles.
    const std::vector<std::string> lineup = {"antagonist",      "father",          "mother",          "vidiru",
                                             "rizud",           "passerby",        "rizud_mother",    "sister",
                                             "vedez_scavenger", "vedez_new_hands", "vidiru_stitched", "vedez_stitched"};
    // Both copies use the same index and spacing: twelve figures 0.85 metres apart reach from x 0
    // to 9.35, and their profiles, begun at 16, reach 25.35. The cameras further down are aimed at
    // fixed x values, so they have to be moved when the cast or the spacing changes.
    for (std::size_t i = 0; i < lineup.size(); ++i) {
        objs.push_back({{"prefab", cast_of(lineup[i])},
                        {"name", "lineup_" + lineup[i]},
                        {"position", v3(i * 0.85, 0, 0)},
                        {"rotation", v3(0, 180, 0)}});
        objs.push_back({{"prefab", cast_of(lineup[i])},
                        {"name", "profile_" + lineup[i]},
                        {"position", v3(16 + i * 0.85, 0, 0)},
                        {"rotation", v3(0, 90, 0)}});
    }
    // The wheelchair and the legless figure share one spot so that the figure sits in it: 12 *
    // 0.85 + 0.3 puts both at x 10.5, and the cat a metre on at 11.5.
    objs.push_back({{"prefab", "prop_wheelchair"},
                    {"name", "lineup_wheelchair"},
                    {"position", v3(lineup.size() * 0.85 + 0.3, 0, 0)},
                    {"rotation", v3(0, 180, 0)}});
    objs.push_back({{"prefab", cast_of("rizud_legless")},
                    {"name", "lineup_rizud_legless"},
                    {"position", v3(lineup.size() * 0.85 + 0.3, 0, 0)},
                    {"rotation", v3(0, 180, 0)}});
    objs.push_back({{"prefab", "cast_cat"},
                    {"name", "lineup_cat"},
                    {"position", v3(lineup.size() * 0.85 + 1.3, 0, 0)},
                    {"rotation", v3(0, 150, 0)}});
    objs.push_back(J());
    pose_lines.push_back("call lineup_vedez_stitched.Animator.set_integer aksi 0");
    views.push_back({"view_cast_family", {1.7, 1.2, -4.4}, {6, 0, 0}});
    views.push_back({"view_cast_others", {6.0, 1.1, -4.4}, {6, 0, 0}});
    views.push_back({"view_cast_rest", {9.9, 1.0, -3.8}, {6, 0, 0}});
    views.push_back({"view_cast_profiles_1", {18.1, 1.2, -4.4}, {6, 0, 0}});
    views.push_back({"view_cast_profiles_2", {22.0, 1.1, -4.4}, {6, 0, 0}});
    views.push_back({"view_faces_family", {2.1, 1.45, -1.6}, {8, 0, 0}, 40});
    views.push_back({"view_face_antagonist", {0.15, 1.95, -1.2}, {4, 0, 0}, 40});
    views.push_back({"view_faces_boys", {3.8, 1.25, -1.3}, {6, 0, 0}, 40});

    // Every state of every controller, one row an actor, with the seat or bed the pose needs.
    double row_z = 10;
    for (const ControllerSpec& c : controller_specs()) {
        const Actor& a = actor(c.actor);
        std::vector<std::string> seen;
        int col = 0;
        double x = 0;
        std::vector<double> centres;
        for (const Entry& e : c.entries) {
            // Several entries may lead to one state. Only the first is shown, and its values are
            // the ones the check uses.
            bool dup = false;
            for (auto& s : seen) dup = dup || s == e.state;
            if (dup) continue;
            seen.push_back(e.state);
            // The first five characters of the controller's name are cut off; a shorter name would
            // make substr throw. The number counts kept entries only, so skipped duplicates leave
            // no gaps.
            const std::string name = "pose_" + c.name.substr(5) + "_" + std::to_string(col);
            const std::string seat = prop_for(e.motion);
            const double width = seat == "prop_bed" ? 2.4 : 1.4;
            // Half the width is added before the figure and half after it, so each stands in the
            // middle of its own stretch. A chair followed by a bed gives centres 0.7 and 1.4 + 1.2
            // = 2.6.
            x += width / 2;
            centres.push_back(x);
            J inst = {
                {"prefab", cast_of(a.id)}, {"name", name}, {"position", v3(x, 0, row_z)}, {"rotation", v3(0, 180, 0)}};
            if (seat == "prop_bed") {
                // The bed side-on to the camera, its head to the left.
                objs.push_back({{"prefab", "prop_bed"},
                                {"name", name + "_bed"},
                                {"position", v3(x, 0, row_z + 0.6)},
                                {"rotation", v3(0, 90, 0)}});
                // The root is placed to suit each pose. On the edge, the figure stays at floor
                // height facing the camera, 0.4 metres nearer to it than the bed's middle. The
                // others are raised to 0.53 and turned with the bed; the one sitting up is moved
                // further toward the head end, which leaves room for its outstretched legs.
                if (e.motion.rfind("sit_bed", 0) == 0) {
                    inst["position"] = v3(x, 0, row_z + 0.2);
                } else if (e.motion.rfind("sit_up", 0) == 0) {
                    inst["position"] = v3(x - 0.6, 0.53, row_z + 0.6);
                    inst["rotation"] = v3(0, 90, 0);
                } else {
                    inst["position"] = v3(x - 0.15, 0.53, row_z + 0.6);
                    inst["rotation"] = v3(0, 90, 0);
                }
            } else if (!seat.empty()) {
                objs.push_back({{"prefab", seat},
                                {"name", name + "_seat"},
                                {"position", v3(x, 0, row_z)},
                                {"rotation", v3(0, 180, 0)}});
            }
            // This figure gets a wheelchair whenever its motion asks for no furniture. The branch
            // above adds a _seat object only when seat is set, so the name cannot occur twice.
            if (a.id == "rizud_legless" && seat.empty())
                objs.push_back({{"prefab", "prop_wheelchair"},
                                {"name", name + "_seat"},
                                {"position", v3(x, 0, row_z)},
                                {"rotation", v3(0, 180, 0)}});
            // Held things are switched on only for the motions they list, each addressed by its
            // joint's path and its own name. Without a match the instance gets no overrides.
            J shown = J::array();
            for (const Held& h : a.held)
                for (auto& mo : h.motions)
                    if (mo == e.motion)
                        shown.push_back({{"object", joint_path(a, h.joint) + "/" + h.name}, {"active", true}});
            if (!shown.empty()) inst["overrides"] = shown;
            objs.push_back(inst);
            x += width / 2;
            pose_lines.push_back("call " + name + ".Animator.set_integer aksi " + std::to_string(e.aksi));
            if (c.two) pose_lines.push_back("call " + name + ".Animator.set_integer aksi2 " + std::to_string(e.aksi2));
            checks.push_back("expect state " + name + " == " + e.state);
            ++col;
        }
        // One camera for each stretch of about six metres of the row.
        int view = 1;
        // Takes in figures as long as their centres lie within 6.2 metres of the first one, then
        // aims at the middle of the group. With centres 0.7, 2.1, 3.5, 4.9, 6.3 and 7.7, the first
        // five share a camera at x 3.5 and the sixth gets its own. A row without figures gets no
        // view.
        for (std::size_t first = 0; first < centres.size();) {
            std::size_t last = first;
            while (last + 1 < centres.size() && centres[last + 1] - centres[first] <= 6.2) ++last;
            views.push_back({"view_" + c.name.substr(5) + "_" + std::to_string(view++),
                             {(centres[first] + centres[last]) / 2, 1.45, row_z - 4.4},
                             {9, 0, 0}});
            first = last + 1;
        }
        objs.push_back(J());
        row_z += 7;
    }

    // The props in rows, each with the room it needs.
    double px = 0, pz = row_z + 2;
    std::vector<std::pair<double, double>> prop_row_spans;
    double row_start = 0, row_depth = 0;
    for (const Shown& s : prop_list()) {
        // A prop that would end beyond 12 metres starts a new row: at px 11, one 1.5 wide would
        // reach 12.5 and wraps. The deepest prop of the finished row sets how far back the next
        // one lies.
        if (px + s.width > 12) {
            prop_row_spans.push_back({row_start, pz});
            pz += row_depth + 5;
            px = 0;
            row_depth = 0;
        }
        const double y = s.prefab == "prop_ceiling_lamp" ? 1.6 : 0;
        J inst = {{"prefab", s.prefab},
                  {"name", "show_" + s.prefab},
                  {"position", v3(px + s.width / 2, y, pz)},
                  {"rotation", v3(0, 180, 0)}};
        if (s.prefab == "prop_car") inst["rotation"] = v3(-90, 0, 150);
        objs.push_back(inst);
        px += s.width + 0.3;
        row_depth = std::max(row_depth, s.depth);
    }
    // The loop records a row only when the next one starts, so the last row is added here.
    prop_row_spans.push_back({row_start, pz});
    int prop_view = 1;
    for (auto& [x0, z] : prop_row_spans) {
        (void)x0;
        views.push_back({"view_props_" + std::to_string(prop_view++), {6, 2.2, z - 5.5}, {16, 0, 0}});
    }
    objs.push_back(J());

    // The rooms, side by side, each seen from inside a corner, lit by their own lamps at night.
    double rx = 30;
    for (const Shown& s : room_list()) {
        objs.push_back(
            {{"prefab", s.prefab}, {"name", "room_show_" + s.prefab}, {"position", v3(rx + s.width / 2, 0, 30)}});
        const double cx = rx + s.width / 2, cz = 30;
        // Width and depth are taken as lying evenly around the prefab's origin. For a room 4 by 3
        // metres the camera stands 1.65 to the right of the middle and 1.15 in front of it,
        // looking across to the far side. The corridor is seen along z, and the remaining sets
        // from their far edge, turned almost all the way round.
        if (s.prefab.rfind("room_", 0) == 0)
            views.push_back(
                {"view_" + s.prefab, {cx + s.width / 2 - 0.35, 1.75, cz - s.depth / 2 + 0.35}, {22, -40, 0}, 75, true});
        else if (s.prefab == "set_school_corridor")
            views.push_back({"view_" + s.prefab, {cx + 0.6, 1.7, cz - s.depth / 2 + 0.4}, {6, -4, 0}, 65, true});
        else  // from the open side, looking back at the buildings
            views.push_back({"view_" + s.prefab,
                             {cx + 1.5, 3.0, cz + s.depth / 2 - 1.0},
                             {12, 185, 0},
                             65,
                             s.prefab != "set_school_yard"});  // the school is seen by day
        rx += s.width + 3;
    }
    // The performance room: the kitchen with three people and its two lamps.
    objs.push_back({{"prefab", "room_kitchen"}, {"name", "perf_kitchen"}, {"position", v3(30, 0, 50)}});
    objs.push_back({{"prefab", "cast_mother"}, {"name", "perf_mother"}, {"position", v3(30.1, 0, 49.2)}});
    objs.push_back({{"prefab", "prop_wheelchair"},
                    {"name", "perf_wheelchair"},
                    {"position", v3(31.1, 0, 50.9)},
                    {"rotation", v3(0, 180, 0)}});
    objs.push_back({{"prefab", "cast_vidiru"},
                    {"name", "perf_vidiru"},
                    {"position", v3(31.1, 0, 50.9)},
                    {"rotation", v3(0, 180, 0)}});
    objs.push_back({{"prefab", "cast_rizud"},
                    {"name", "perf_rizud"},
                    {"position", v3(29.0, 0, 50.8)},
                    {"rotation", v3(0, 140, 0)}});
    // These join the shared pose lines, so the kitchen group is posed in each script, the headless
    // one included, though no check names it.
    pose_lines.push_back("call perf_mother.Animator.set_integer aksi 4");
    pose_lines.push_back("call perf_vidiru.Animator.set_integer aksi 1");
    pose_lines.push_back("call perf_vidiru.Animator.set_integer aksi2 1");
    views.push_back({"view_perf_kitchen", {28.0, 1.7, 48.2}, {18, 40, 0}, 70, true});
    objs.push_back(J());

    // The lighting presets, so the gallery loads them too; the gallery's own settings and sun
    // come first, and the first of each is the one that counts.
    for (const char* preset :
         {"light_day_interior", "light_night_interior", "light_street_night", "light_care_home_night"})
        objs.push_back({{"prefab", preset}, {"name", std::string("preset_") + preset}});
    objs.push_back(J());

    for (auto& v : views) objs.push_back(camera(v));
    f["content/scenes/gallery.json"] = scene_text(objs);

    // One play script a view: pose everyone, show that camera, give the motions time.
    std::string poses;
    for (auto& l : pose_lines) poses += l + "\n";
    for (auto& v : views) {
        std::string s =
            "#! --scene gallery\n# The gallery seen by " + v.name + " (tools/gallery_shots takes its picture).\n";
        s += poses;
        // The gallery's own ambient and sun are bright enough to drown the lamps, so a night view
        // dims both for its run.
        if (v.night) {
            s += "set Gallery.RenderSettings.ambient [0.05, 0.05, 0.08]\nset Gallery.RenderSettings.fog true\n";
            s +=
                "set Gallery.RenderSettings.fog_density 0.06\nset Gallery.RenderSettings.fog_color [0.015, 0.02, 0.03]\n";
            s += "set Sun.Light.intensity 0.12\n";
        }
        s += "set " + v.name + ".Camera.depth 5\nwait 2\n";
        f["tests/gallery/" + v.name + ".txt"] = s;
    }
    // The headless check: every figure reaches the state its values name.
    std::string check =
        "#! --scene gallery\n# Every actor's \"aksi\"/\"aksi2\" values lead to the state the controller README names.\n";
    // The wait has to stand between the values and the checks: the controllers need time to change
    // state, and an immediate check could still see the starting one.
    check += poses + "wait 1\n";
    for (auto& c : checks) check += c + "\n";
    f["tests/scripts/gallery_poses.txt"] = check;
}

}  // namespace kit
