// Christmas night in Vidiru's house on a handheld, the real scene from checkpoint 3, with the
// player put at a spot a restless player reaches: the walk commands go on from there as a player
// would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/script/script_runner.h"
#include "game/flow/scene_names.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

// Played by the handheld checkpoint-3 script up to the line `until`.
struct HouseNightStanding : ::testing::Test {
    test::TestEngine t{{}, DeviceClass::Handheld};
    std::ostringstream out;

    void play_to(const std::string& until) {
        std::ifstream file(std::string(VIDIRU_TEST_DIR) + "/scripts/house_night_checkpoint3_handheld.txt");
        ASSERT_TRUE(file) << "the checkpoint-3 script";
        std::string route, line;
        bool found = false;
        while (!found && std::getline(file, line)) {
            route += line + "\n";
            found = line == until;
        }
        ASSERT_TRUE(found) << until;
        ASSERT_EQ(play(route), 0) << out.str();
    }
    int play(const std::string& script) {
        std::istringstream in(script);
        return run_script(t.engine, in, "house night", out);
    }
    GameObject& rig() { return probe(t.engine.scenes().active(), "PlayerGame_HP"); }
};

// Placed by the right leg once both are off (half a metre up, right at the foot of the bed), a
// player who pushes on steps up onto the bed. Its top is left out of the navigation mesh (he lies
// on it), and the nearest part of the mesh is the yard behind the bedroom wall: a player steps
// down into the room and walks on to the sack.
TEST_F(HouseNightStanding, AWalkStartsFromOnTopOfTheBed) {
    play_to("until tag kantong_3 == benda within 12");
    ASSERT_EQ(play("until anim sc_script_utama.anim_cc_panel_hitam aksi == 1 within 3\n"), 0) << out.str();
    rig().transform.set_position(vec3(8.85f, 0.65f, -5.48f));
    t.frames(2);
    ASSERT_GT(rig().transform.position().y, 0.5f) << "on the bed";
    EXPECT_EQ(play("walk to kantong_3 within 0.7\n"), 0) << out.str();
    EXPECT_LT(rig().transform.position().y, 0.1f) << "down in the room";
}

}  // namespace
}  // namespace vid
