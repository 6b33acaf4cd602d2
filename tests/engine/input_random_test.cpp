// Input's per-frame edges and touch phases, the random source's range conventions, and the
// desktop pointer rule.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/input/input.h"
#include "engine/time/random.h"
#include "game/flow/progress.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// press_key sets both the held state and the press edge, and end_frame clears only the edge. That
// is why key() stays true on the next frame while key_down() falls back to false.
TEST(Input, PressAndReleaseLastOneFrameAndTouchesEndAfterTheirLastFrame) {
    Input in;
    in.press_key(Key::E);
    EXPECT_TRUE(in.key(Key::E) && in.key_down(Key::E));
    in.end_frame();
    EXPECT_TRUE(in.key(Key::E));
    EXPECT_FALSE(in.key_down(Key::E));
    in.press_key(Key::E);  // a repeat while held is not a new press
    EXPECT_FALSE(in.key_down(Key::E));
    in.release_key(Key::E);
    EXPECT_TRUE(in.key_up(Key::E) && !in.key(Key::E));

    // The delta is measured from the last position, 140 - 100 = 40 across. Ending a frame without
    // another move turns the touch Stationary, and an Ended touch stays listed until end_frame so
    // that the frame it lifts in can still see it.
    in.touch_down(3, {100, 600});
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.end_frame();
    in.touch_move(3, {140, 600});
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].delta, vec2(40, 0));
    in.end_frame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.touch_up(3);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    in.end_frame();
    EXPECT_TRUE(in.touches().empty());
    EXPECT_EQ(key_from_name("space"), Key::Space);
    EXPECT_EQ(key_from_name("LeftShift"), Key::LeftShift);
    // An unknown name gives an empty result, not some default key.
    EXPECT_FALSE(key_from_name("Hyper"));
    EXPECT_FALSE(key_from_name("\xc3\xa9"));  // a script may name any key, "é" included
}

// With four possible values, 2000 draws leave practically no chance of missing one, and the fixed
// seed makes the outcome repeat.
TEST(Random, IntegerRangesExcludeTheUpperEndUnlessAskedAndFloatsIncludeBoth) {
    Random r(5);
    std::set<int> seen, seen_inclusive;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(r.range(0, 3));
        seen_inclusive.insert(r.range_inclusive(0, 3));
        const float f = r.range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(seen_inclusive, (std::set<int>{0, 1, 2, 3}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(r.range(4, 4), 4);
    for (int i = 0; i < 50; ++i) {  // the widest ranges do not overflow
        const int top = r.range_inclusive(INT_MAX - 1, INT_MAX);
        EXPECT_TRUE(top == INT_MAX - 1 || top == INT_MAX);
        // Any int is a valid result here, so only the call matters: the span holds 2^32 values,
        // one more than 32 bits can count.
        r.range_inclusive(INT_MIN, INT_MAX);
    }
    Random a(9), b(9);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));  // --seed replays
}

TEST(PointerRule, DesktopShowsAndHidesWithTheStoreKeyHandheldIsNeverTouched) {
    {
        // The inner block destroys the desktop engine before the handheld one is made;
        // show_pointer and hide_pointer take no engine argument.
        test::TestEngine t;
        show_pointer();
        EXPECT_TRUE(t.engine.input().pointer_visible);
        EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Confined);
        EXPECT_EQ(t.engine.store().get_int("lg_butuh_cursor"), 1);
        hide_pointer();
        EXPECT_FALSE(t.engine.input().pointer_visible);
        EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Locked);
        EXPECT_EQ(t.engine.store().get_int("lg_butuh_cursor"), 0);
        EXPECT_EQ(device_id(), 1);
    }
    test::TestEngine t({}, DeviceClass::Handheld);
    hide_pointer();
    EXPECT_TRUE(t.engine.input().pointer_visible);
    // A missing key differs from a stored 0, which is what hiding writes on the desktop.
    EXPECT_FALSE(t.engine.store().has_key("lg_butuh_cursor"));
    EXPECT_EQ(device_id(), 0);
}

}  // namespace
}  // namespace vid
