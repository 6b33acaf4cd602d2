// The pause pressed just as a chapter hands over to the next (the next scene asked for, the pause
// button pressed before it loads): the next chapter starts with the time running, not standing
// still with no pause menu left to close. A restless player's run found it on a handheld.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

TEST(PauseHandOver, TheNextChapterStartsWithTheTimeRunning) {
    test::TestEngine t({}, DeviceClass::Handheld);
    ASSERT_TRUE(t.engine.scenes().load_now("scene_ketemu_gembel"));
    t.seconds(1);
    // The finger is on the pause button when the story asks for the care home, and lifts (the
    // button's click) in the frame before the care home loads.
    std::ostringstream out;
    std::istringstream down("finger down 5 Button_pause\nframes 1\n");
    ASSERT_EQ(run_script(t.engine, down, "pause", out), 0);
    t.engine.scenes().load("scene_panti");
    std::istringstream up("finger up 5\nframes 1\n");
    ASSERT_EQ(run_script(t.engine, up, "pause", out), 0);
    ASSERT_EQ(t.engine.scenes().active_name(), "scene_panti");
    const double before = t.engine.clock().time;
    t.seconds(1);
    EXPECT_GT(t.engine.clock().time - before, 0.9) << "the care home stands still";
    // A pause in the care home itself still stops it.
    std::istringstream again("frames 30\nclick Button_pause\n");
    ASSERT_EQ(run_script(t.engine, again, "pause", out), 0);
    const double paused = t.engine.clock().time;
    t.seconds(1);
    EXPECT_EQ(t.engine.clock().time, paused);
}

}  // namespace
}  // namespace vid
