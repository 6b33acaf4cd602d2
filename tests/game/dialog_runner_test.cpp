// The dialog runner: the typewriter, the next control, Space and the next button, the end of a
// conversation and the two-choice panel, through the shared HUD of the story scenes.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/dialog/text_tables.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

using test::StoryScene;

// A conversation id without lines keeps the text it had, so a test can type any text with the
// line's default timing.
void type_text(StoryScene& s, const std::string& text) {
    // The text must be in place before open(), which starts typing whatever dialognya holds by
    // then.
    s.dialog->dialognya = text;
    s.open(99);
}

TEST(DialogRunner, TypesOneCharacterAtMostPerFrameAndShowsTheHintHalfASecondLater) {
    struct Case {
        float fps;
        int min_frames, max_frames;
    };
    // The first character shows at once, the tenth nine intervals later (about 0.32 s at 0.035 s
    // each, whatever the frame rate); at 20 fps every frame is longer than
    // a character, so typing is held to one character a frame.
    for (Case c : {Case{60, 19, 22}, Case{20, 10, 10}, Case{240, 75, 85}}) {
        // Nine intervals of 0.035 s make 0.315 s: about 18.9 frames at 60 fps and 75.6 at 240 fps,
        // hence the lower bounds 19 and 75. At 20 fps a frame lasts 0.05 s, so ten characters take
        // exactly ten frames.
        StoryScene s;
        ASSERT_TRUE(s.loaded());
        type_text(s, "0123456789");
        EXPECT_FLOAT_EQ(s.director->time_perkata, 0.035f);
        int frames = 0;
        // The cap of 1000 frames ends the loop if typing stalls, and the upper bound below then
        // fails.
        while (s.text("Text_dialognya") != "0123456789" && frames < 1000) {
            s.t.engine.frame(1.0f / c.fps);
            ++frames;
        }
        EXPECT_GE(frames, c.min_frames) << c.fps << " fps";
        EXPECT_LE(frames, c.max_frames) << c.fps << " fps";
        int hint_frames = 0;
        while (!s.hint_shown() && hint_frames < 1000) {
            s.t.engine.frame(1.0f / c.fps);
            ++hint_frames;
        }
        // The hint can be seen only on whole frames, so the tolerance is one and a half frames: 25
        // ms at 60 fps, 75 ms at 20 fps.
        EXPECT_NEAR(hint_frames / c.fps, 0.5, 1.5 / c.fps) << c.fps << " fps";
    }
}

TEST(DialogRunner, CountsCharactersNotBytes) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    type_text(s, "Привет, 你好");
    // After three frames the text is still partly typed, so the comparison below catches a
    // character cut in the middle of its bytes.
    s.frames(3);
    const std::string shown = s.text("Text_dialognya");
    EXPECT_EQ(shown, utf8_substr("Привет, 你好", 0, utf8_length(shown)));
    ASSERT_GE(s.frames_until([&] { return s.line_typed(); }), 0);
    EXPECT_EQ(s.text("Text_dialognya"), "Привет, 你好");
    // Six Cyrillic letters, a comma, a space and two Chinese characters make 10, although the
    // string takes 20 bytes in UTF-8.
    EXPECT_EQ(s.director->jumlah_kata, 10);
}

TEST(DialogRunner, ALineCanSetItsOwnNextDelay) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(0);  // its first line waits 1.5 s for the next control
    ASSERT_GE(s.frames_until([&] { return s.line_typed(); }), 0);
    // Counting starts on the frame where typing was found complete, so typing time is not part of
    // the 1.5 s.
    const int frames = s.frames_until([&] { return s.hint_shown(); });
    EXPECT_NEAR(frames / 60.0, 1.5, 2 / 60.0);
}

TEST(DialogRunner, TheCountdownCarriesOverFromLineToLine) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(45);
    s.advance();
    // The next line starts with whatever was left of the countdown, not a fresh one.
    const float left = s.director->timer;
    // Calling isi_dialognya() directly loads the line without running a frame, so a change in the
    // timer could come only from the call itself.
    s.director->isi_dialognya();
    EXPECT_FLOAT_EQ(s.director->timer, left);
}

TEST(DialogRunner, SpaceDoesNothingWhileTypingAndOnePressAdvancesOneLine) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(45);
    // Two frames leave the line partly typed; the assertion below makes sure the press really
    // falls within the typing.
    s.frames(2);
    ASSERT_FALSE(s.line_typed());
    s.press(Key::Space);
    EXPECT_EQ(s.dialog->dialog_ke, 0);
    ASSERT_GE(s.frames_until([&] { return s.hint_shown(); }), 0);
    s.press(Key::Space);
    EXPECT_EQ(s.dialog->dialog_ke, 1);
    EXPECT_EQ(s.text("Text_next_dialog"), "");
    s.press(Key::Space);
    EXPECT_EQ(s.dialog->dialog_ke, 1) << "a second tap before the next hint does nothing";
}

TEST(DialogRunner, HoldingSpaceAdvancesEachLineAsSoonAsItsHintShows) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(46);
    // The key is never released in this test, so a single hold has to carry the conversation
    // through all the lines.
    s.t.engine.input().press_key(Key::Space);
    int last_line = 0;
    for (int frame = 0; frame < 60 * 60 && s.dialog->dialog_ke < 4; ++frame) {
        // The hint is read before the frame runs, because advancing clears it and a later read
        // would find it blank.
        const bool hint = s.hint_shown();
        s.frames(1);
        if (s.dialog->dialog_ke != last_line) {
            EXPECT_TRUE(hint) << "line " << last_line << " was skipped before its hint";
            EXPECT_EQ(s.dialog->dialog_ke, last_line + 1);
            last_line = s.dialog->dialog_ke;
        }
    }
    EXPECT_EQ(last_line, 4);
}

TEST(DialogRunner, SpaceIsIgnoredWhenNotAllowed) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(45);
    s.director->bisa_tekan_space = false;
    // The hint appears even with the flag off. Waiting for it matters, since Space before the hint
    // does nothing anyway and would prove nothing about the flag.
    ASSERT_GE(s.frames_until([&] { return s.hint_shown(); }), 0);
    s.press(Key::Space);
    EXPECT_EQ(s.dialog->dialog_ke, 0);
}

TEST(DialogRunner, TheLastLineClosesThePanelAndRunsItsEndActionOnce) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(45);
    EXPECT_TRUE(s.object("Panel_dialog").active_self());
    // Three taps lead from index 0 to index 3, where akhir_dialog is set. The panel stays open
    // until the fourth tap.
    for (int line = 0; line < 3; ++line) s.advance();
    EXPECT_TRUE(s.dialog->akhir_dialog);
    s.advance();
    EXPECT_FALSE(s.object("Panel_dialog").active_self());
    EXPECT_FALSE(s.director->ada_dialog);
    // Conversation 45 ends with a task, the bedroom door made usable and the first balance stage.
    EXPECT_EQ(s.text("Text_task"), "Put the bag in the room first");
    EXPECT_TRUE(s.object("tasknya").active_self());
    EXPECT_EQ(s.object("pintu_kamar").tag, "pintu");
    EXPECT_EQ(s.director->level_bola_balance, 1);
    EXPECT_EQ(s.dialog->id_dialog, 45) << "the id stays after the conversation ends";

    // Both results of the end action are overwritten with other values, so a second run would
    // show. Space is then held for two seconds to check that it does not start the action again.
    s.label("Text_task").text = "changed";
    s.director->level_bola_balance = 7;
    s.t.engine.input().press_key(Key::Space);
    s.seconds(2);
    EXPECT_EQ(s.text("Text_task"), "changed");
    EXPECT_EQ(s.director->level_bola_balance, 7);
}

TEST(DialogRunner, ConversationSixteenGetsItsEndFlagTwoSecondsIntoItsSecondLine) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(16);
    s.advance();
    ASSERT_EQ(s.dialog->dialog_ke, 1);
    EXPECT_FALSE(s.dialog->akhir_dialog);
    // The tap in advance() has already run a frame or two of this line, so 1.9 s more still falls
    // short of 2 s, and the next 0.2 s passes it.
    s.seconds(1.9);
    EXPECT_FALSE(s.dialog->akhir_dialog);
    s.seconds(0.2);
    EXPECT_TRUE(s.dialog->akhir_dialog);
    s.advance();  // the hint waits 6 s after typing; then one press ends the conversation
    EXPECT_FALSE(s.director->ada_dialog);
    EXPECT_FALSE(s.object("Panel_dialog").active_self());
}

TEST(DialogRunner, SpeakerLabelsAreLocalisedAndColoured) {
    struct Case {
        int language;
        const char* label;
    };
    const Color yellow{1, 0.98039216f, 0, 1};
    for (Case c : {Case{0, "Someone:"}, Case{1, "Warga:"}}) {
        StoryScene s("story_scene", DeviceClass::Desktop, c.language);
        ASSERT_TRUE(s.loaded());
        s.open(41);
        // Setting the index and calling isi_dialognya() goes straight to the line without typing
        // the earlier ones.
        s.dialog->dialog_ke = 5;  // a line of a passer-by
        s.director->isi_dialognya();
        // nama_orang holds the same key in both languages; the translation happens on the way to
        // the label.
        EXPECT_EQ(s.dialog->nama_orang, "Warga:");
        EXPECT_EQ(s.text("Text_nama_orang"), c.label);
        EXPECT_EQ(s.label("Text_nama_orang").color, yellow);
        EXPECT_EQ(s.label("Text_dialognya").color, yellow);
        // Once the line shows characters the label is left alone.
        s.frames(5);
        // A marker text shows whether the next frame writes the label again.
        s.label("Text_nama_orang").text = "kept";
        s.frames(1);
        EXPECT_EQ(s.text("Text_nama_orang"), "kept");
    }
}

TEST(DialogRunner, EllipsisLinesShowTheSameDotsInEveryLanguageTypedSlowly) {
    for (int language = 0; language <= 6; ++language) {
        StoryScene s("story_scene", DeviceClass::Desktop, language);
        ASSERT_TRUE(s.loaded());
        s.open(9);
        s.dialog->dialog_ke = 5;
        s.director->isi_dialognya();
        EXPECT_EQ(s.dialog->dialognya, ".......") << "language " << language;
        EXPECT_FLOAT_EQ(s.director->time_perkata, 0.5f);
        EXPECT_FLOAT_EQ(s.director->durasi_muncul_tombol_next, 1.5f);
        // The first character shows at once and the others follow every 0.5 s, so by 1.2 s there
        // are at most three: at 0, 0.5 and 1.0 s.
        s.seconds(1.2);
        EXPECT_LE(s.director->jumlah_kata, 3) << "language " << language;
    }
}

TEST(DialogRunner, AnIdWithoutLinesLeavesTheSpeakerAndTextAsTheyWere) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    s.open(45);
    const std::string speaker = s.dialog->nama_orang;
    const std::string line = s.dialog->dialognya;
    // Conversation 25 has no lines, so what conversation 45 put in both fields must survive, while
    // the typing speed is the default 0.035 s.
    s.open(25);
    EXPECT_EQ(s.dialog->nama_orang, speaker);
    EXPECT_EQ(s.dialog->dialognya, line);
    EXPECT_FLOAT_EQ(s.director->durasi_perkata, 0.035f);
}

TEST(DialogRunner, TheDemoEditionOpensConversationEighteenWithAnotherLine) {
    const TextTables& tables = text_tables();
    struct Case {
        const char* edition;
        int language;
        std::string expected;
    };
    const std::string earlier = "left from before";
    // With "ya" conversation 18 opens on conversation 17's first line, or on translation 129 in
    // language 4. With "no" it opens on its own first line, or on translation 131. Any other
    // value, such as "maybe", matches neither and the earlier text stays.
    for (const Case& c :
         {Case{"ya", 0, tables.line_text(*tables.line(17, 0), 0, false)},
          Case{"no", 0, tables.line_text(*tables.line(18, 0), 0, false)}, Case{"ya", 4, tables.translation(4, 129)},
          Case{"no", 4, tables.translation(4, 131)}, Case{"maybe", 0, earlier}}) {
        StoryScene s("story_scene", DeviceClass::Desktop, c.language);
        ASSERT_TRUE(s.loaded());
        // The edition is set after construction because the StoryScene constructor writes "no",
        // and before open(), which picks the line.
        s.t.engine.store().set_string("demo", c.edition);
        s.dialog->dialognya = earlier;
        s.open(18);
        EXPECT_EQ(s.dialog->dialognya, c.expected) << c.edition << ", language " << c.language;
    }
}

TEST(DialogRunner, HandheldShowsTheNextButtonAndIgnoresTheKeys) {
    StoryScene s("story_scene", DeviceClass::Handheld);
    ASSERT_TRUE(s.loaded());
    s.open(45);
    // advance() cannot be used here: it waits for the Space hint, which stays empty on a handheld,
    // so the test waits for the button.
    ASSERT_GE(s.frames_until([&] { return s.object("Button_next_dialog").active_self(); }), 0);
    EXPECT_EQ(s.text("Text_next_dialog"), "");
    s.press(Key::Space);
    EXPECT_EQ(s.dialog->dialog_ke, 0);
    s.object("Button_next_dialog").get_component<Button>()->click();
    EXPECT_EQ(s.dialog->dialog_ke, 1);
    EXPECT_FALSE(s.object("Button_next_dialog").active_self());

    // The flags are raised by hand so that G, J and P each have something to act on. On desktop an
    // answer clears bisa_tekan_G and starting a stage clears bisa_tekan_P, so flags still set mean
    // the keys were ignored.
    s.director->bisa_tekan_G = true;
    s.director->ada_bola_balance = s.director->bisa_tekan_P = true;
    s.press(Key::G);
    s.press(Key::J);
    s.press(Key::P);
    EXPECT_TRUE(s.director->bisa_tekan_G);
    EXPECT_TRUE(s.director->bisa_tekan_P);
}

}  // namespace
}  // namespace vid
