// Pointer down, drag and up reaching a component that handles the pointer (the joystick and the
// look field), with the screen position and the point in the widget's own rectangle.
#include <gtest/gtest.h>

#include "engine/ui/ui_events.h"
#include "tests/engine/ui_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

const char* pad_scene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}]},
  {"name": "analog", "parent": "Canvas", "components": [
    {"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0.5, 0.5], "anchored_position": [300, 300], "size_delta": [300, 300]},
    {"type": "Image", "color": [1, 1, 1, 0.3]}, {"type": "pointer_probe"}]},
  {"name": "handle", "parent": "Canvas/analog", "components": [{"type": "RectLayout", "size_delta": [100, 100]}, {"type": "Image"}]}
]})";

TEST(UiPointer, DownDragUpReachTheHandlerWithScreenAndLocalPositions) {
    test::TestEngine t;
    Scene* s = t.load_text(pad_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    auto* pad = s->find_component<test::pointer_probe>();
    Input& in = t.engine.input();
    // The pad's centre is canvas (300, 300): screen (200, 520). Pressing on its handle child
    // reaches the pad, which handles the pointer.
    in.set_mouse_position(vec2(200, 520));
    in.press_mouse(0);
    t.frames(1);
    in.set_mouse_position(vec2(230, 500));
    t.frames(1);
    t.frames(1);                            // no movement, no drag
    in.set_mouse_position(vec2(400, 300));  // off the pad: drags still come
    t.frames(1);
    in.release_mouse(0);
    t.frames(1);
    ASSERT_EQ(pad->kinds(), "down drag drag up");
    const auto& seen = pad->seen;
    EXPECT_EQ(seen[0].event.pointer_id, -1);
    EXPECT_EQ(seen[0].event.position, vec2(200, 520));
    EXPECT_NEAR(seen[0].local.x, 0, 1e-3f);
    EXPECT_EQ(seen[1].event.delta, vec2(30, -20));
    EXPECT_NEAR(seen[1].local.x, 45, 1e-3f);  // 30 px right, 20 px up: 45 and 30 units
    EXPECT_NEAR(seen[1].local.y, 30, 1e-3f);
    EXPECT_EQ(seen[2].event.press_position, vec2(200, 520));
    EXPECT_EQ(seen[3].event.position, vec2(400, 300));
}

TEST(UiPointer, TouchesAreSeparatePointersWithTheirOwnIds) {
    test::TestEngine t({}, DeviceClass::Handheld);
    Scene* s = t.load_text(pad_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    auto* pad = s->find_component<test::pointer_probe>();
    Input& in = t.engine.input();
    in.touch_down(0, vec2(900, 300));  // off the pad: nothing
    in.touch_down(1, vec2(200, 520));
    t.frames(1);
    in.touch_move(1, vec2(210, 520));
    in.touch_move(0, vec2(950, 300));
    t.frames(1);
    in.touch_up(1);
    t.frames(1);
    ASSERT_EQ(pad->kinds(), "down drag up click");
    for (const auto& e : pad->seen) EXPECT_EQ(e.event.pointer_id, 1);
    EXPECT_TRUE(s->service<UiEvents>().hit_test(vec2(200, 520)) == s->find("Canvas/analog/handle"));
    EXPECT_EQ(s->service<UiEvents>().hit_test(vec2(900, 300)), nullptr);
}

TEST(UiPointer, AHandlerDisabledOrDestroyedMidPressGetsNothingMore) {
    test::TestEngine t;
    Scene* s = t.load_text(pad_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    auto* pad = s->find_component<test::pointer_probe>();
    Input& in = t.engine.input();
    in.set_mouse_position(vec2(200, 520));
    in.press_mouse(0);
    t.frames(1);
    pad->set_enabled(false);
    in.set_mouse_position(vec2(220, 520));
    t.frames(1);
    EXPECT_EQ(pad->kinds(), "down");
    pad->set_enabled(true);
    s->destroy(*s->find("Canvas/analog"));
    t.frames(1);
    in.set_mouse_position(vec2(240, 520));
    t.frames(1);
    in.release_mouse(0);
    t.frames(1);  // the pointer comes up on a handler that is gone: nothing breaks
    EXPECT_EQ(s->find("Canvas/analog"), nullptr);
}

}  // namespace
}  // namespace vid
