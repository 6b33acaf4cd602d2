// The homework sheet: answers relabel their question, seven different answers close the sheet
// once, and the sheet speaks the player's language.
#include <gtest/gtest.h>

#include "game/dialog/text_tables.h"
#include "game/minigames/sc_soal_matematika.h"
#include "tests/game/minigames/minigame_scene.h"

namespace vid {
namespace {

using test::MinigameScene;

TEST(HomeworkQuiz, AnAnswerReplacesTheLastOneAndCountsOnce) {
    MinigameScene s("minigame_quiz.json", "quiz");
    auto* quiz = s.get<sc_soal_matematika>();
    ASSERT_TRUE(quiz);
    EXPECT_FALSE(s.active("Panel_pilihan_kertas_PR"));
    EXPECT_FALSE(s.active("button_A"));
    EXPECT_EQ(s.text("text_button_soal3"), "3). The energy that can be obtained from the sun is called:");

    quiz->fungsi_tombol_pilihan(1);  // no question chosen yet: only the click and the count
    EXPECT_EQ(s.text("text_button_soal1"), "1). Which of the following is an example of a physical change?");

    quiz->fungsi_tombol_soal(3);
    EXPECT_TRUE(s.active("button_C"));
    for (int option : {1, 2, 3}) quiz->fungsi_tombol_pilihan(option);
    EXPECT_EQ(s.text("text_button_soal3"), "3). The energy that can be obtained from the sun is called: Solar energy");

    // Five more questions make six answered: not enough.
    for (int q : {1, 2, 4, 5, 6}) {
        quiz->fungsi_tombol_soal(q);
        quiz->fungsi_tombol_pilihan(2);
    }
    s.seconds(1);
    EXPECT_FALSE(quiz->sekali);
    EXPECT_FALSE(s.director->ada_dialog);

    quiz->fungsi_tombol_soal(10);
    quiz->fungsi_tombol_pilihan(2);
    EXPECT_TRUE(quiz->sekali);
    EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), 0);
    s.seconds(0.45);
    EXPECT_FALSE(s.director->ada_dialog);
    s.seconds(0.1);
    EXPECT_TRUE(s.director->ada_dialog);
    EXPECT_EQ(s.dialog->id_dialog, 0);
    EXPECT_EQ(s.dialog->dialog_ke, 0);

    // More answers relabel but never close the sheet a second time.
    s.dialog->id_dialog = 5;
    quiz->fungsi_tombol_soal(7);
    quiz->fungsi_tombol_pilihan(1);
    s.seconds(1);
    EXPECT_EQ(s.dialog->id_dialog, 5);
    EXPECT_EQ(s.text("text_button_soal7"), "7). The process of food digestion starts in the: Stomach");
}

TEST(HomeworkQuiz, TheSheetSpeaksThePlayersLanguage) {
    MinigameScene spanish("minigame_quiz.json", "quiz", DeviceClass::Desktop, 4);
    auto* quiz = spanish.get<sc_soal_matematika>();
    ASSERT_TRUE(quiz);
    EXPECT_EQ(spanish.text("Text_soalnya"), "Haga clic en la pregunta para responder");
    const QuizSheet* sheet = text_tables().quiz(4);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(spanish.text("text_button_soal9"), sheet->questions[8].question);
    EXPECT_EQ(sheet->questions[8].question.rfind("9).", 0), 0u);
    quiz->fungsi_tombol_soal(9);
    EXPECT_EQ(spanish.text("Text_button_pilihan_B"), sheet->questions[8].options[1]);
    EXPECT_NE(spanish.text("Text_button_pilihan_B"), "Vein");
}

}  // namespace
}  // namespace vid
