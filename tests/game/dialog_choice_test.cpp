// The two-choice panel after conversation 18 and the conversations its answers open.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/dialog/text_tables.h"
#include "game/player/sc_camera_bergetar.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

using test::probe;

using test::StoryScene;

// Leaves conversation 18 closed and the two-choice panel waiting for an answer, the state each
// test here starts from. A hint that never shows fails inside advance(), but its ASSERT returns
// from advance() alone, so the loop and the calling test carry on.
void finish_question(StoryScene& s) {
    s.open(18);
    for (int line = 0; line < 6; ++line) s.advance();
}

TEST(DialogChoice, ConversationEighteenEndsInTheTwoChoicePanel) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    finish_question(s);
    EXPECT_FALSE(s.director->ada_dialog);
    EXPECT_TRUE(s.director->bisa_tekan_G);
    EXPECT_TRUE(s.object("Panel_pilihan_2").active_self());
    // The texts are English because StoryScene starts in language 0 unless told otherwise.
    EXPECT_EQ(s.text("Text_pertanyaan_terima_kasih"), "What are you going to say?");
    EXPECT_EQ(s.text("Text_button_pilihan_1"), "Thank you");
    EXPECT_EQ(s.text("Text_button_pilihan_2"), "It hurts");
    EXPECT_TRUE(s.t.engine.input().pointer_visible);
    EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), 1);
}

TEST(DialogChoice, ItHurtsPlaysTwentyThenTheThanksFromItsThirdLine) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    finish_question(s);
    // J gives the second answer, which opens conversation 20.
    s.press(Key::J);
    EXPECT_FALSE(s.object("Panel_pilihan_2").active_self());
    EXPECT_FALSE(s.director->bisa_tekan_G);
    EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), 0);
    EXPECT_EQ(s.dialog->id_dialog, 20);
    // press() has already run two frames here, so a lower bound leaves room for a duration that
    // counts down.
    EXPECT_GT(s.object("Camera_scene_habis_jalan").get_component<sc_camera_bergetar>()->shakeDuration, 2.5f);
    for (int line = 1; line <= 2; ++line) {
        s.advance();
        EXPECT_EQ(s.dialog->dialog_ke, line);
    }
    // Line 3 hands the conversation over: the next advance shows conversation 19's third line.
    s.advance();
    EXPECT_EQ(s.dialog->dialognya, text_tables().line_text(*text_tables().line(20, 3), 0, false));
    EXPECT_EQ(s.dialog->id_dialog, 19);
    EXPECT_EQ(s.dialog->dialog_ke, 1);
    s.advance();
    EXPECT_EQ(s.dialog->id_dialog, 19);
    EXPECT_EQ(s.dialog->dialog_ke, 2);
    const TextTables& tables = text_tables();
    EXPECT_EQ(s.dialog->dialognya, tables.line_text(*tables.line(19, 2), 0, false));
    const int lines = tables.line_count(19);
    // Index 2 is already showing, so the loop starts at 3 and stops on the last line. One more
    // advance is needed to close the conversation.
    for (int line = 3; line < lines; ++line) s.advance();
    EXPECT_TRUE(s.dialog->akhir_dialog);
    s.advance();
    EXPECT_FALSE(s.director->ada_dialog);
    EXPECT_EQ(s.dialog->id_dialog, 19);
    // G and J do nothing once the answer is given.
    s.press(Key::G);
    EXPECT_FALSE(s.director->ada_dialog);
}

TEST(DialogChoice, ThankYouOpensNineteenFromTheStart) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    finish_question(s);
    // No frame runs between the click and the checks, so the click itself must open the
    // conversation, here at index 0.
    s.object("Button_pilihan_1").get_component<Button>()->click();
    EXPECT_EQ(s.dialog->id_dialog, 19);
    EXPECT_EQ(s.dialog->dialog_ke, 0);
    EXPECT_TRUE(s.director->ada_dialog);
    EXPECT_FALSE(s.director->bisa_tekan_G);
    EXPECT_FLOAT_EQ(s.director->durasi_muncul_tombol_next, 7);
    // 2.5 s into the line the mother is asked to look at the boy.
    auto& mother = probe<sc_gerakan_ibu>(s.scene, "Ibu");
    // The two waits bracket the step: still off at 2.4 s, on by 2.6 s.
    s.seconds(2.4);
    EXPECT_FALSE(mother.gantikan_arah_kepala);
    s.seconds(0.2);
    EXPECT_TRUE(mother.gantikan_arah_kepala);
    EXPECT_EQ(mother.id_arah_kepala, 4);
}

}  // namespace
}  // namespace vid
