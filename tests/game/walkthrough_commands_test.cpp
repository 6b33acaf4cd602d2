// The player-like play-script commands on the story fixture and small UI scenes: they act only
// through keys, the mouse and touches, on whichever device class is played, and fail naming
// what a player would miss.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/script/script_runner.h"
#include "engine/ui/rect_layout.h"
#include "game/walkthrough/story_log.h"
#include "tests/engine/ui_probe.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

// Runs short play scripts against a loaded scene and judges them by exit status, printed output,
// error text and the state the scene is left in. The story tests use StoryScene, where a script
// typically sets id_dialog, opens the conversation by calling munculkan_dialognya and then plays
// it with a command. The pointer tests load a small canvas whose probe components record the
// clicks and pointer events that arrive. Several tests repeat on both device classes, building a
// new engine for each so that nothing carries over.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after the last hit, so overlapping matches count too: "aa"
    // is found twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Keeps the story log on for one scope. The destructor turns it off even when a failed ASSERT
// leaves the test early, so later tests do not get story lines in their output. It sets the log to
// off and does not restore an earlier state, so these should not be nested.
struct StoryLogOn {
    StoryLogOn() { set_story_log(true); }
    ~StoryLogOn() { set_story_log(false); }
};

TEST(WalkthroughCommands, DialogThroughReadsEveryLineAndTheStoryLogPrintsThem) {
    for (DeviceClass device : test::both_devices) {
        test::StoryScene s("story_scene", device);
        ASSERT_TRUE(s.loaded());
        StoryLogOn log;
        // The order matters: id_dialog picks the conversation before munculkan_dialognya opens it,
        // and "dialog through" needs one that is open. The task text is given up to a second to
        // appear after the panel has closed.
        const test::ScriptRun r = test::run_script_text(s.t.engine,
                                                        "set sc_isi_dialog.id_dialog 45\n"
                                                        "call sc_script_utama.munculkan_dialognya\n"
                                                        "dialog through\n"
                                                        "expect active Panel_dialog == false\n"
                                                        "until text Text_task != \"\" within 1\n");
        EXPECT_EQ(r.status, 0) << test::device_name(device) << "\n" << r.err;
        // Every line once, with its speaker, then the task the conversation ends with.
        EXPECT_EQ(r.out,
                  "Mom: You're home early. How was the last day of school?\n"
                  "Me: I won the race in PE. Nobody could catch me.\n"
                  "Mom: ...That's good. Put your bag in your room first, then eat.\n"
                  "Me: You never look at my legs anymore, Mom.\n"
                  "task: Put the bag in the room first\n")
            << test::device_name(device);
        EXPECT_EQ(s.dialog->dialog_ke, 4) << test::device_name(device);
    }
}

// Plays the same conversation 45 with language 1. Only the speaker labels are checked, two lines
// for each of the two speakers, which matches the four lines of the English run.
TEST(WalkthroughCommands, DialogThroughInTheLanguagePlayed) {
    test::StoryScene s("story_scene", DeviceClass::Desktop, 1);
    ASSERT_TRUE(s.loaded());
    StoryLogOn log;
    const test::ScriptRun r =
        test::run_script_text(s.t.engine,
                              "set sc_isi_dialog.id_dialog 45\ncall sc_script_utama.munculkan_dialognya\n"
                              "dialog through\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.out, "Ibu: "), 2) << r.out;
    EXPECT_EQ(count(r.out, "Saya: "), 2) << r.out;
}

TEST(WalkthroughCommands, ChooseAnswersTheTwoChoicePanel) {
    for (DeviceClass device : test::both_devices) {
        test::StoryScene s("story_scene", device);
        ASSERT_TRUE(s.loaded());
        s.t.engine.store().set_string("demo", "no");
        // Here "dialog through" ends with the two-choice panel open, because the conversation
        // waits for an answer. The second answer must close the panel and move id_dialog from 18
        // to 20.
        const test::ScriptRun r = test::run_script_text(s.t.engine,
                                                        "set sc_isi_dialog.id_dialog 18\n"
                                                        "call sc_script_utama.munculkan_dialognya\n"
                                                        "dialog through\n"
                                                        "expect active Panel_pilihan_2 == true\n"
                                                        "choose 2\n"
                                                        "expect active Panel_pilihan_2 == false\n"
                                                        "expect field sc_isi_dialog.id_dialog == 20\n");
        EXPECT_EQ(r.status, 0) << test::device_name(device) << "\n" << r.err;
    }
}

// Every script must end with status 1 and an error containing the given fragment. The cases cover
// waits that run out, names that are not in the scene, objects that exist but are not shown, and
// wrong usage. A prefix such as "walk:2:" gives the script line that failed, counted from 1.
TEST(WalkthroughCommands, FailuresNameTheLineAndWhatIsMissing) {
    struct Case {
        const char* script;
        const char* mentions;
    } cases[] = {
        {"frames 1\nuntil visible Panel_dialog within 2\n",
         "walk:2: until visible Panel_dialog within 2\n  waited 2 s for visible Panel_dialog, but it is still \"false\""},
        {"until text Text_task == Go home within 0.5\n",
         "waited 0.5 s for text Text_task == Go home, but it is still \"\""},
        {"until visible Nobody\n", "no object 'Nobody'"},
        {"click Nobody\n", "no object 'Nobody' in scene \"story_scene\""},
        {"tap Nobody 3\n", "no object 'Nobody'"},
        {"hold Nobody 1\n", "no object 'Nobody'"},
        {"drag through Nobody Button_play\n", "no object 'Nobody'"},
        {"tap Button_play 2\n", "'Canvas_scene/Button_play' is not shown"},
        {"dialog through\n", "no conversation is open"},
        // Space switched off by a scenario: the hint shows, the key does nothing, the run says so.
        {"set sc_script_utama.bisa_tekan_space false\nset sc_isi_dialog.id_dialog 45\n"
         "call sc_script_utama.munculkan_dialognya\ndialog through\n",
         "walk:4: dialog through\n  the line \"Mom: You're home early. How was the last day of school?\" offered "
         "\"Space >>\" but did not move on in 60 s"},
        {"choose 1\n", "the two-choice panel is not shown"},
        {"choose 3\n", "usage: choose 1|2"},
        {"until scene == x within forever\n", "usage: until"},
    };
    for (const auto& c : cases) {
        // A new scene for each case, because some scripts change fields or open a conversation
        // before they fail.
        test::StoryScene s;
        ASSERT_TRUE(s.loaded());
        const test::ScriptRun r = test::run_script_text(s.t.engine, c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.script << "\n" << r.err;
    }
}

TEST(WalkthroughCommands, UntilCountsGameTimeAndStopsAsSoonAsItHolds) {
    test::StoryScene s;
    ASSERT_TRUE(s.loaded());
    const double start = s.t.engine.clock().time;
    const test::ScriptRun r =
        test::run_script_text(s.t.engine,
                              "set sc_isi_dialog.id_dialog 45\ncall sc_script_utama.munculkan_dialognya\n"
                              "until text Text_next_dialog == Space >>\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The first line types out and its hint comes half a second later: a few seconds, not the budget.
    const double took = s.t.engine.clock().time - start;
    // The lower bound rules out a wait that returns before the line has typed out, and the upper
    // one a wait that uses up its time limit although the condition already holds.
    EXPECT_GT(took, 0.5);
    EXPECT_LT(took, 10);
}

// A button bound to a probe, and a stroke surface with three widgets along it.
const char* pointer_scene = R"({
  "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}]},
    {"name": "Button_tebas", "parent": "Canvas", "components": [
      {"type": "RectLayout", "anchored_position": [-300, 0], "size_delta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Papan", "parent": "Canvas", "components": [
      {"type": "RectLayout", "anchored_position": [200, 0], "size_delta": [600, 600]}, {"type": "Image"},
      {"type": "pointer_probe"}]},
    {"name": "Titik_1", "parent": "Canvas/Papan", "components": [{"type": "RectLayout", "anchored_position": [-200, 200], "size_delta": [20, 20]}]},
    {"name": "Titik_2", "parent": "Canvas/Papan", "components": [{"type": "RectLayout", "anchored_position": [0, -200], "size_delta": [20, 20]}]},
    {"name": "Titik_3", "parent": "Canvas/Papan", "components": [{"type": "RectLayout", "anchored_position": [200, 200], "size_delta": [20, 20]}]},
    {"name": "Probe", "components": [{"type": "ui_probe"}]},
    {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Lingkaran_depan", "position": [1, 1, 0]},
    {"name": "Lingkaran_belakang", "position": [0, 0, -20]}
  ],
  "connections": [
    {"widget": "Button_tebas", "event": "on_click", "target": "Probe", "component": "ui_probe", "operation": "hit"}
  ]
})";

TEST(WalkthroughCommands, TapPressesAtAPlayersPaceOnEitherDevice) {
    for (DeviceClass device : test::both_devices) {
        test::TestEngine t({}, device);
        Scene* scene = t.load_text(pointer_scene);
        ASSERT_TRUE(scene);
        const double start = t.engine.clock().time;
        const test::ScriptRun r = test::run_script_text(t.engine, "frames 1\ntap Button_tebas 7\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(scene->find_component<test::ui_probe>()->calls.size(), 7u) << test::device_name(device);
        // Seven presses take about 1.4 s: a player's pace, not seven frames.
        EXPECT_NEAR(t.engine.clock().time - start, 1.4, 0.1);
        // KEY|BUTTON: the key on a desktop, the button on a handheld.
        EXPECT_EQ(test::run_script_text(t.engine, "tap H|Button_tebas 3\n").status, 0);
        // H is not connected to the probe, so on a desktop the count stays at 7. On a handheld the
        // same command presses the button three more times, giving 7 + 3 = 10.
        EXPECT_EQ(scene->find_component<test::ui_probe>()->calls.size(), device == DeviceClass::Desktop ? 7u : 10u);
    }
}

// Frames a script ran with H held, counted by a watch that lives as long as the test binary.
int frames_with_h = 0;
// The initialiser runs once, before main, so the watch is registered a single time however often
// the tests repeat. The bool exists just to make that call happen.
const bool h_watch = [] {
    register_script_frame_watch([](ScriptContext& ctx) { frames_with_h += ctx.engine.input().key(Key::H) ? 1 : 0; });
    return true;
}();

TEST(WalkthroughCommands, HoldKeepsAKeyDownForItsTime) {
    test::TestEngine t;
    ASSERT_TRUE(t.load_text(pointer_scene));
    // The watch counts in every script this binary runs, including the desktop "tap H" above, so
    // the counter has to start from zero here.
    frames_with_h = 0;
    const test::ScriptRun r = test::run_script_text(t.engine, "hold H 0.5\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Half a second at 60 frames a second is exactly 30 frames with the key down; a release one
    // frame early or late would change the count.
    EXPECT_EQ(frames_with_h, 30);
    EXPECT_FALSE(t.engine.input().key(Key::H));
}

TEST(WalkthroughCommands, DragThroughIsOneStrokeThroughEveryPoint) {
    for (DeviceClass device : test::both_devices) {
        test::TestEngine t({}, device);
        Scene* scene = t.load_text(pointer_scene);
        ASSERT_TRUE(scene);
        const test::ScriptRun r = test::run_script_text(t.engine, "frames 1\ndrag through Titik_1 Titik_2 Titik_3\n");
        EXPECT_EQ(r.status, 0) << r.err;
        const auto& seen = scene->find_component<test::pointer_probe>()->seen;
        // Stops the test here if too few events arrived, since front() and back() below must not
        // be called on an empty list.
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen.front().kind, "down");
        // A click may be reported after the release, so either kind is accepted as the last event.
        EXPECT_EQ(seen.back().kind == "up" || seen.back().kind == "click", true);
        // One press and one release; every point of the way in between is a drag, and the stroke
        // turns at the middle point.
        int downs = 0, ups = 0;
        bool reached_middle = false;
        vec2 middle{0};
        bool found = false;
        // The middle point is worked out in screen coordinates, the same space as the event
        // positions, and after the script has run a frame, so the layout is in place.
        middle = object_screen_rect(*scene->find("Titik_2"), found).center();
        for (const auto& e : seen) {
            downs += e.kind == "down";
            ups += e.kind == "up";
            // A stroke that went straight from Titik_1 to Titik_3 would stay at height 200 and
            // never come near Titik_2 at (0, -200). A drag event within half a unit of its centre
            // therefore proves that the stroke turned there.
            if (e.kind == "drag" && glm::length(e.event.position - middle) < 0.5f) reached_middle = true;
        }
        EXPECT_EQ(downs, 1) << test::device_name(device);
        EXPECT_EQ(ups, 1) << test::device_name(device);
        EXPECT_TRUE(reached_middle) << test::device_name(device);
    }
}

// Objects without a RectLayout can be drag points too, through their position in the camera's
// view. The camera stands at z = -10, so Lingkaran_depan at z = 0 lies ahead of it, and
// Lingkaran_belakang at z = -20 lies behind and has no place on the screen to touch.
TEST(WalkthroughCommands, WorldObjectsAreReachedWhereTheCameraShowsThem) {
    test::TestEngine t({}, DeviceClass::Handheld);
    ASSERT_TRUE(t.load_text(pointer_scene));
    const test::ScriptRun front = test::run_script_text(t.engine, "frames 1\ndrag through Lingkaran_depan Titik_1\n");
    EXPECT_EQ(front.status, 0) << front.err;
    // Uses the engine left by the first script, whose opening "frames 1" has already run, so the
    // script can start with the drag.
    const test::ScriptRun behind = test::run_script_text(t.engine, "drag through Lingkaran_belakang Titik_1\n");
    EXPECT_EQ(behind.status, 1);
    EXPECT_NE(behind.err.find("'Lingkaran_belakang' is behind the camera"), std::string::npos) << behind.err;
}

}  // namespace
}  // namespace vid
