/*
 * Maps each story scene to the function that runs its scenarios, so one id can mean different
 * steps in different scenes. A request looks up the current scene's name and passes the id on.
 */
#include "game/flow/scenarios.h"

#include "engine/core/engine.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"

namespace vid {

std::span<const SceneScenarios> scene_scenarios() {
    // Static, so the returned span stays valid after the call.
    static constexpr SceneScenarios table[] = {
        {scene_names::dibully_di_awal, run_bullied_scenario},
        {scene_names::ditabrak, run_hit_by_car_scenario},
        {scene_names::game_rumah_vidiru, run_house_scenario},
        {scene_names::game_rumah_vidiru_ke_2, run_year_later_scenario},
        {scene_names::rumah_rizud, run_rizud_house_scenario},
        {scene_names::ketemu_gembel, run_dark_street_scenario},
        {scene_names::panti, run_care_home_scenario},
    };
    return table;
}

bool run_scenario(sc_script_utama& u, std::string_view scene, int id) {
    for (const SceneScenarios& s : scene_scenarios())
        if (s.scene == scene) {
            s.run(u, id);
            return true;
        }
    // A scene without an entry runs nothing; the sequence below ignores this result.
    return false;
}

Sequence sc_script_utama::proses_munculkan_skenarionya(int id) {
    run_scenario(*this, scene().name(), id);
    co_return;
}

}  // namespace vid
