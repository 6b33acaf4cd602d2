// The demo's end screen: the menu button appears after 5 s, the pointer is shown on desktop only.
#include <gtest/gtest.h>

#include "tests/game/menu_fixture.h"

namespace vid {
namespace {

// Takes the device as a parameter so that the handheld variant below can share open_ending; the
// default argument lets the test framework construct it without one.
struct EndingDemo : test::MenuFixture {
    explicit EndingDemo(DeviceClass device = DeviceClass::Desktop) : MenuFixture(device) {}
    // Seeds the store with the demo flag, loads the end screen and runs its first frame. A failed
    // load leaves this function but not the test that called it.
    void open_ending() {
        seed_first_run();
        store().set_string("demo", "ya");
        ASSERT_TRUE(t.engine.scenes().load_now("scene_game_over_demo"));
        t.frames(1);
    }
};

TEST_F(EndingDemo, TheMenuButtonIsHiddenForFiveSecondsAndThenLeadsToTheMenu) {
    // The pointer starts out hidden and locked, the opposite of what the end screen must set on a
    // desktop.
    t.engine.input().pointer_visible = false;
    t.engine.input().pointer_lock = PointerLock::Locked;
    open_ending();
    EXPECT_FALSE(visible("button_main_menu"));
    EXPECT_TRUE(t.engine.input().pointer_visible);
    EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Confined);
    EXPECT_EQ(store().get_int("lg_butuh_cursor"), 1);

    t.seconds(4.9);
    EXPECT_FALSE(visible("button_main_menu"));
    click("Button_game_lengkap");
    EXPECT_NE(log_captured().find("link 1 not configured"), std::string::npos);
    // The click above already ran two frames, so this reaches about 4.9 + 0.03 + 0.15 = 5.08 s,
    // just past the button's five seconds.
    t.seconds(0.15);
    EXPECT_TRUE(visible("button_main_menu"));
    EXPECT_EQ(store().get_string("demo"), "ya") << "the end screen leaves the edition flag alone";

    click("button_main_menu");
    EXPECT_EQ(t.engine.scenes().active_name(), "scene_menu_utama");
    // The menu is active after the click, but it takes this frame for its start to write the full
    // edition back.
    t.frames(1);
    EXPECT_EQ(store().get_string("demo"), "no");
}

// The click finds the hidden button's rectangle and presses there all the same, about five seconds
// too early.
TEST_F(EndingDemo, APressWhereTheHiddenButtonWillBeDoesNothing) {
    open_ending();
    click("button_main_menu");
    t.seconds(1);
    EXPECT_EQ(t.engine.scenes().last_requested(), "");
    EXPECT_EQ(t.engine.scenes().active_name(), "scene_game_over_demo");
}

TEST_F(EndingDemo, ThePointerIsShownAgainHalfASecondIn) {
    open_ending();
    // Undoes what the first frame set, so that the checks below can pass through a second write
    // alone.
    t.engine.input().pointer_visible = false;
    t.engine.input().pointer_lock = PointerLock::Locked;
    t.seconds(0.55);
    EXPECT_TRUE(t.engine.input().pointer_visible);
    EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Confined);
}

struct HandheldEndingDemo : EndingDemo {
    HandheldEndingDemo() : EndingDemo(DeviceClass::Handheld) {}
};

TEST_F(HandheldEndingDemo, NeverTouchesThePointer) {
    t.engine.input().pointer_visible = false;
    t.engine.input().pointer_lock = PointerLock::Locked;
    open_ending();
    // Six seconds cover both the half-second pointer step and the button's five seconds; of the
    // two, the button alone may act on a handheld.
    t.seconds(6);
    EXPECT_FALSE(t.engine.input().pointer_visible);
    EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Locked);
    EXPECT_FALSE(store().has_key("lg_butuh_cursor"));
    EXPECT_TRUE(visible("button_main_menu"));
}

}  // namespace
}  // namespace vid
