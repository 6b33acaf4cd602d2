// Conversation lines that stage the story: timed steps that outlive their line, once-only
// sounds, and the care home's last line that closes the panel itself.
#include <gtest/gtest.h>

#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

using test::probe;

using test::StoryScene;

TEST(DialogStaging, TimedStepsRunAtTheirTimesAfterTheLineIsLeft) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    Animator& nurse = s.animator("Suster");
    s.open(54);
    s.dialog->dialog_ke = 4;  // the door opens; the nurse comes and goes over 7 s
    const double opened = s.t.engine.clock().time;
    s.director->isi_dialognya();
    s.seconds(1.6);
    EXPECT_EQ(nurse.get_integer("aksi"), 1);
    s.advance();  // its next control comes after 4 s, before its last step
    ASSERT_EQ(s.dialog->dialog_ke, 5);
    EXPECT_EQ(nurse.get_integer("aksi"), 1);
    s.seconds(opened + 6.9 - s.t.engine.clock().time);
    EXPECT_EQ(nurse.get_integer("aksi"), 1);
    s.seconds(opened + 7.1 - s.t.engine.clock().time);
    EXPECT_EQ(nurse.get_integer("aksi"), 0) << "line 4's last step still ran while line 5 was shown";
}

TEST(DialogStaging, TheScreamOfItHurtsPlaysOnlyTheFirstTime) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    auto& singkat = probe<AudioSource>(s.scene, "audio_singkat");
    EXPECT_FALSE(s.dialog->sekali_t);
    s.open(20);
    EXPECT_TRUE(s.dialog->sekali_t);
    EXPECT_TRUE(singkat.is_playing()) << "clip 18 of the scene's list";
    s.seconds(3);
    ASSERT_FALSE(singkat.is_playing());
    s.open(20);
    EXPECT_FALSE(singkat.is_playing());
}

TEST(DialogStaging, TheCareHomesLastLineClosesThePanelAndNeverEnds) {
    StoryScene s("scene_panti");
    ASSERT_TRUE(s.loaded());
    s.open(54);
    s.dialog->dialog_ke = 27;
    s.director->isi_dialognya();
    EXPECT_FALSE(s.object("Panel_dialog").active_self());
    EXPECT_FALSE(s.dialog->akhir_dialog);
    EXPECT_FLOAT_EQ(s.director->durasi_muncul_tombol_next, 20000);
    s.seconds(30);
    EXPECT_EQ(s.text("Text_next_dialog"), "");
    EXPECT_EQ(s.dialog->dialog_ke, 27);
}

}  // namespace
}  // namespace vid
