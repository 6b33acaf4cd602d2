// Lighting presets: a scene's atmosphere (ambient, fog) and its sky light in one prefab. A scene
// takes one; its rooms bring their own lamps. The fog is kept thin enough that a doorway across
// a room or a lamp down the street stays readable.
#include "tools/kit/prop.h"

namespace kit {
namespace {

void preset(Files& f, const std::string& name, const std::string& ambient, bool fog, const std::string& fog_color,
            double density, const std::string& sky, double sky_intensity, vec3 sky_rotation) {
    J settings = {{"type", "RenderSettings"},
                  {"ambient", ambient},
                  {"fog", fog},
                  {"fog_color", fog_color},
                  {"fog_density", density}};
    std::vector<J> objs = {
        object(name, "", {{"components", J::array({settings})}}), J(),
        object("sky_light", name,
               {{"rotation", v3(sky_rotation)},
                {"components",
                 J::array(
                     {J{{"type", "Light"}, {"kind", "directional"}, {"color", sky}, {"intensity", sky_intensity}}})}})};
    f["content/prefabs/" + name + ".json"] = scene_text(objs);
}

}  // namespace

void make_lighting(Files& f) {
    preset(f, "light_day_interior", "#4a4a50", true, "#9aa4ae", 0.02, "#fff0d8", 0.85, {50, -35, 0});
    preset(f, "light_night_interior", "#0c0c14", true, "#040508", 0.07, "#5a6a98", 0.12, {55, 30, 0});
    preset(f, "light_street_night", "#0a0c14", true, "#05070c", 0.05, "#6070a0", 0.18, {60, -20, 0});
    preset(f, "light_care_home_night", "#0e0e16", true, "#080a10", 0.045, "#7080b0", 0.22, {45, 160, 0});
}

}  // namespace kit
