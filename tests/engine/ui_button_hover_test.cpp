// A button lights up under the visible mouse pointer, shows its pressed look while held, and
// nothing lights up under a locked pointer or before the mouse has moved.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

TEST(ButtonHover, HighlightFollowsTheVisibleMouse) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectLayout"}]},
      {"name": "Button_play", "parent": "Canvas", "components": [{"type": "RectLayout", "size_delta": [400, 100]},
        {"type": "Image"}, {"type": "Button"}]},
      {"name": "Label", "parent": "Canvas/Button_play", "components": [{"type": "RectLayout", "size_delta": [300, 80]}, {"type": "Text", "text": "Play"}]}
    ]})");
    ASSERT_TRUE(scene);
    auto* button = scene->find("Button_play")->get_component<Button>();
    Input& in = t.engine.input();
    t.frames(1);
    EXPECT_EQ(button->tint(), button->normal_color);  // the mouse has not moved yet

    in.set_mouse_position({640, 360});  // over the label on the button
    in.add_mouse_delta({3, 0});
    t.frames(1);
    EXPECT_EQ(button->tint(), button->highlighted_color);

    in.press_mouse(0);
    t.frames(1);
    EXPECT_EQ(button->tint(), button->pressed_color);
    in.release_mouse(0);

    in.set_mouse_position({20, 20});
    in.add_mouse_delta({-3, 0});
    t.frames(1);
    EXPECT_EQ(button->tint(), button->normal_color);

    in.set_mouse_position({640, 360});
    in.pointer_lock = PointerLock::Locked;
    t.frames(1);
    EXPECT_EQ(button->tint(), button->normal_color);
}

}  // namespace
}  // namespace vid
