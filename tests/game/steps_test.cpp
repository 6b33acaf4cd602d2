// The step verbs, as a scenario strings them together: the steps before the first wait run in
// the call, the rest as game time passes.
#include <gtest/gtest.h>

#include "game/flow/steps.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

using namespace steps;

Sequence sample_scenario(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    black(u);
    instant_black(u, true);
    co_await wait(1.5);
    fade_in(u);
    instant_black(u, false);
    conversation(u, 1);
}

TEST(Steps, AScenarioRunsItsStepsInOrderOnGameTime) {
    test::StoryScene s;
    ASSERT_TRUE(s.loaded());
    Animator& panel = s.animator("Panel_hitam");
    sample_scenario(*s.director);
    EXPECT_EQ(panel.get_integer("aksi"), 2) << "the fade-out starts inside the call";
    s.seconds(0.5);
    EXPECT_EQ(panel.get_integer("aksi"), 2);
    s.seconds(0.5);
    EXPECT_EQ(panel.get_integer("aksi"), 0);
    EXPECT_TRUE(s.object("Panel_hitam_instan").active_self());
    EXPECT_FALSE(s.director->ada_dialog);
    s.seconds(1.5);
    EXPECT_EQ(panel.get_integer("aksi"), 1);
    EXPECT_FALSE(s.object("Panel_hitam_instan").active_self());
    EXPECT_TRUE(s.director->ada_dialog);
    EXPECT_EQ(s.dialog->id_dialog, 1);
    EXPECT_EQ(s.dialog->dialog_ke, 0);
}

}  // namespace
}  // namespace vid
