// The task prompt and the house's switch to its stitching set.
#include <gtest/gtest.h>

#include "game/dialog/text_tables.h"
#include "game/flow/sc_setting_utama_adegan.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

using test::StoryScene;

// One prompt is taken through a chain of calls, each relying on the state the last one left. The
// first argument shows (1) or hides (0) the prompt, the second asks for the pop-in, and the third
// is the text, where an empty one keeps what is there. The pop-in comes in two stages: the call
// itself sets "aksi" to 0, and game time later turns it to 1.
TEST(TaskPrompt, ShowsReshowsAndHides) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    sc_script_utama& d = *s.director;
    Animator& pop = s.animator("tasknya");
    d.muncul_atau_tidak_task(1, 1, "Take a shower");
    EXPECT_TRUE(s.object("tasknya").active_self());
    EXPECT_EQ(s.text("Text_task"), "Take a shower");
    EXPECT_EQ(pop.get_integer("aksi"), 0);
    s.seconds(0.6);
    EXPECT_EQ(pop.get_integer("aksi"), 1);

    d.muncul_atau_tidak_task(1, 1, "");
    EXPECT_EQ(s.text("Text_task"), "Take a shower") << "an empty text keeps the task";
    // Runs past the second call's pop-in delay, so that nothing from it is still due when the
    // prompt is shown again below.
    s.seconds(0.6);

    d.muncul_atau_tidak_task(0, 0, "");
    EXPECT_FALSE(s.object("tasknya").active_self());
    d.muncul_atau_tidak_task(1, 0, "");
    EXPECT_TRUE(s.object("tasknya").active_self());
    EXPECT_EQ(pop.get_integer("aksi"), 0) << "re-shown without playing the pop-in";
    // A full second is longer than the pop-in delay seen above, so a start that was wrongly
    // scheduled would have set "aksi" to 1 by now.
    s.seconds(1);
    EXPECT_EQ(pop.get_integer("aksi"), 0);

    d.muncul_atau_tidak_task(0, 1, "Hidden");
    EXPECT_EQ(s.text("Text_task"), "Take a shower") << "hiding stops before the text";
}

TEST(TaskPrompt, TheSecondOfTwoQuickTasksWins) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    sc_script_utama& d = *s.director;
    Animator& pop = s.animator("tasknya");
    d.muncul_atau_tidak_task(1, 1, "Take a shower");
    s.seconds(0.25);
    d.muncul_atau_tidak_task(1, 1, "Open the shop door");
    EXPECT_EQ(s.text("Text_task"), "Open the shop door");
    EXPECT_EQ(pop.get_integer("aksi"), 0) << "the second task resets the pop-in";
    // This is 0.8 s after the first call and 0.55 s after the second, so the delay has run out for
    // both; the text must still be the second task's.
    s.seconds(0.55);
    EXPECT_EQ(pop.get_integer("aksi"), 1);
    EXPECT_EQ(s.text("Text_task"), "Open the shop door");
}

TEST(TaskPrompt, TasksFollowTheLanguage) {
    struct Case {
        int language;
        std::string expected;
    };
    const TextTables& tables = text_tables();
    // The same entry, 14, is looked up in three ways: a literal for language 0, caller_text for
    // language 1 and ui_table_entry for language 5.
    for (const Case& c :
         {Case{0, "Take a shower"}, Case{1, *tables.caller_text(1, 14)}, Case{5, *tables.ui_table_entry(5, 14)}}) {
        StoryScene s("story_scene", DeviceClass::Desktop, c.language);
        ASSERT_TRUE(s.loaded());
        // The director gets just the entry number and has to find the text for the scene's
        // language itself.
        s.director->show_task(14);
        EXPECT_EQ(s.text("Text_task"), c.expected) << "language " << c.language;
    }
}

// The stitching set, built beside the fixture's HUD; the HUD's task prompt stands in for the
// set's own.
struct StitchingSet {
    // Wires the component's fields by hand, since it is created in code and not from scene data.
    // Its label, animator and translation object are the ones the director's prompt uses, so both
    // draw on the same language.
    explicit StitchingSet(StoryScene& s) {
        main_set = &s.scene->create_object("adegan_utama");
        stitching_set = &s.scene->create_object("adegan_jahit_menjahit");
        label = &s.label("Text_task");
        // No task call is made on the director in this test, so the prompt object is turned on
        // here.
        s.object("tasknya").set_active(true);
        animator = &s.animator("tasknya");
        set = s.scene->create_object("Setting").add_component<sc_setting_utama_adegan>();
        set->adegan_utama = main_set;
        set->adegan_jahit_menjahit = stitching_set;
        set->Text_task = label;
        set->anim_textt_task = animator;
        set->sc_Isi_Dialog_Terjemahan_Lain = s.director->sc_Isi_Dialog_Terjemahan_Lain;
    }
    // These pointers are borrowed from the scene and never freed here, so the StoryScene has to
    // outlive this struct; the test below declares it first for that reason.
    GameObject* main_set;
    GameObject* stitching_set;
    Text* label;
    Animator* animator;
    sc_setting_utama_adegan* set;
};

// Device and language are varied separately: entry 42 is the mouse wording for the desktop and 43
// the one for handhelds, checked as literals in language 0 and through the table in language 3.
TEST(StitchingSet, SwitchesSetsAndShowsItsOwnPrompt) {
    struct Case {
        DeviceClass device;
        int language;
        std::string expected;
    };
    const TextTables& tables = text_tables();
    for (const Case& c : {Case{DeviceClass::Desktop, 0, "Drag using the mouse to sew the foot"},
                          Case{DeviceClass::Handheld, 0, "Drag line to sew the foot"},
                          Case{DeviceClass::Desktop, 3, *tables.ui_table_entry(3, 42)},
                          Case{DeviceClass::Handheld, 3, *tables.ui_table_entry(3, 43)}}) {
        StoryScene s("story_scene", c.device, c.language);
        ASSERT_TRUE(s.loaded());
        StitchingSet stitching(s);
        // With id_pembuka at 0 the call must leave the main set showing, which proves that the
        // switch further down comes from the value 1 and not from the call alone.
        stitching.set->id_pembuka = 0;
        stitching.set->pemunculan_adegan();
        EXPECT_TRUE(stitching.main_set->active_self());
        EXPECT_FALSE(stitching.stitching_set->active_self());

        stitching.set->id_pembuka = 1;
        stitching.set->pemunculan_adegan();
        EXPECT_FALSE(stitching.main_set->active_self());
        EXPECT_TRUE(stitching.stitching_set->active_self());
        EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), c.device == DeviceClass::Desktop ? 1 : 0);
        // The call empties the label at once; the new text has to arrive together with the pop-in,
        // within the next 0.3 s.
        EXPECT_EQ(stitching.label->text, "");
        s.seconds(0.3);
        EXPECT_EQ(stitching.animator->get_integer("aksi"), 1);
        EXPECT_EQ(stitching.label->text, c.expected) << "language " << c.language;
    }
}

}  // namespace
}  // namespace vid
