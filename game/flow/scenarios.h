#pragma once
// The scenarios of each story scene. A scenario number belongs to a scene: the director's
// `proses_munculkan_skenarionya` looks the active scene up in `scene_scenarios` and hands the
// number to that scene's runner, which starts the scenario's coroutine (its steps up to the first
// wait run inside the call). A number the scene does not have does nothing.
#include <span>
#include <string_view>

namespace vid {

class sc_script_utama;

using ScenarioRunner = void (*)(sc_script_utama& u, int id);

struct SceneScenarios {
    std::string_view scene;
    ScenarioRunner run;
};

// One runner per scene, each in its own file game/flow/scenarios_SCENE.cpp.
void run_house_scenario(sc_script_utama& u, int id);
void run_rizud_house_scenario(sc_script_utama& u, int id);
void run_dark_street_scenario(sc_script_utama& u, int id);
void run_bullied_scenario(sc_script_utama& u, int id);
void run_hit_by_car_scenario(sc_script_utama& u, int id);
void run_year_later_scenario(sc_script_utama& u, int id);
void run_care_home_scenario(sc_script_utama& u, int id);

// Vidiru's house after dark: the day's light goes out and the bedroom's lamp, the Christmas
// lights and Vidiru in his bed appear. The bedtime, midnight and the axe set-up call it.
void house_at_night(sc_script_utama& u);

// The scenes that have scenarios, in the story's order.
std::span<const SceneScenarios> scene_scenarios();

// Starts scenario `id` of `scene`; false when the scene has no scenarios.
bool run_scenario(sc_script_utama& u, std::string_view scene, int id);

}  // namespace vid
