// Where widgets land on screen, what the renderer is told to draw, and texts counted by
// characters.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/utf8.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// The expected values follow from a reference size of 1920 x 1080. At 2400 x 1080 the width ratio
// is 1.25 and the height ratio 1; a match of 0 takes the first, 1 the second, and 0.5 their
// geometric mean, about 1.118. At 1280 x 720 both ratios are 2/3, so the match makes no difference
// there.
TEST(UiCanvas, ScaleMatchesWidthHeightOrBetween) {
    Canvas c;
    const struct {
        float match;
        vec2 screen;
        float scale;
    } cases[] = {
        {0.5f, {1920, 1080}, 1.0f},
        {0.5f, {1280, 720}, 2.0f / 3.0f},
        {0.0f, {2400, 1080}, 1.25f},             // a wide phone matched by width
        {1.0f, {2400, 1080}, 1.0f},              // ... or by height
        {0.5f, {2400, 1080}, std::sqrt(1.25f)},  // halfway in log space
    };
    for (const auto& k : cases) {
        c.match_width_or_height = k.match;
        EXPECT_NEAR(c.scale_factor(k.screen), k.scale, 1e-5f) << k.match << " " << k.screen.x;
    }
}

// The test screen is 1280 x 720, so a canvas unit is 2/3 of a pixel. Anchors and positions count y
// upwards while screen rectangles count it downwards: Corner, anchored at the bottom left and 192
// x 108 units in size, becomes 128 x 72 pixels and spans y 648 to 720.
TEST(UiLayout, AnchorsPivotSizeAndScalePlaceTheRectangle) {
    test::TestEngine t;
    Scene* s = t.load_text(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}]},
      {"name": "Corner", "parent": "Canvas", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "size_delta": [192, 108]}]},
      {"name": "Bar", "parent": "Canvas", "scale": [0.5, 1, 1], "components": [{"type": "RectLayout", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1], "anchored_position": [30, -30], "size_delta": [600, 60]}]},
      {"name": "Full", "parent": "Canvas", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [-60, -60]}]},
      {"name": "Group", "parent": "Canvas/Full"},
      {"name": "Inner", "parent": "Canvas/Full/Group", "scale": [2, 2, 1], "components": [{"type": "RectLayout", "anchor_min": [1, 0], "anchor_max": [1, 0], "pivot": [1, 0], "size_delta": [150, 150]}]},
      {"name": "Loose", "components": [{"type": "RectLayout"}]}
    ]})");
    ASSERT_TRUE(s);
    // Nothing is checked on the way, so a name passed here must be in the scene and carry a
    // RectLayout; "Group", which has none, would not do.
    auto rect = [&](const char* name) { return s->find(name)->get_component<RectLayout>()->screen_rect(); };
    const struct {
        const char* name;
        // Full stretches between opposite corners, so its size_delta of -60 is a margin: 30 units,
        // or 20 pixels, on each side. Inner is 150 units at scale 2, which makes 200 pixels, and
        // its pivot holds it to Full's bottom right corner at (1260, 700).
        ScreenRect expected;
    } cases[] = {
        {"Corner", {{0, 648}, {128, 720}}},
        {"Bar", {{20, 20}, {220, 60}}},  // half of 400 px wide, grown from its left edge
        {"Full", {{20, 20}, {1260, 700}}},
        {"Inner", {{1060, 500}, {1260, 700}}},  // a plain object between passes the rectangle through
    };
    for (const auto& c : cases) {
        const ScreenRect r = rect(c.name);
        EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.max.x, c.expected.max.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.max.y, c.expected.max.y, 1e-3f) << c.name;
    }
    // Loose has no canvas above it to give it a size, so its rectangle is empty.
    EXPECT_EQ(s->find("Loose")->get_component<RectLayout>()->screen_rect().size(), vec2(0));

    // Screen to local: the bar's pivot (its top left) is at screen (20, 20); local units undo both
    // the canvas scale and the bar's own.
    vec2 local;
    // The point lies (100, 20) pixels from the pivot. Across, 100 / (2/3) / 0.5 gives 300; down,
    // 20 / (2/3) gives 30, negative because local y points up.
    ASSERT_TRUE(s->find("Bar")->get_component<RectLayout>()->screen_to_local(vec2(120, 40), local));
    EXPECT_NEAR(local.x, 300.0f, 1e-3f);
    EXPECT_NEAR(local.y, -30.0f, 1e-3f);
    // A scale of zero flattens the bar to a line and cannot be undone by division, so the
    // conversion must report failure instead of giving a point.
    s->find("Bar")->transform.local_scale.x = 0;
    EXPECT_FALSE(s->find("Bar")->get_component<RectLayout>()->screen_to_local(vec2(120, 40), local));
}

// Padding of 15 units is 10 pixels and spacing of 30 is 20 pixels. The column is 400 pixels wide
// from the left edge, and its children are stretched to fill it: A spans x 10 to 390 although its
// own size_delta asks for 100 units. Heights are kept.
TEST(UiLayout, AColumnStacksItsShownChildrenAndClosesUpOverHiddenOnes) {
    test::TestEngine t;
    Scene* s = t.load_text(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}]},
      {"name": "Column", "parent": "Canvas", "components": [
        {"type": "RectLayout", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1], "size_delta": [600, 600]},
        {"type": "ColumnLayout", "spacing": 30, "padding": 15}]},
      {"name": "A", "parent": "Canvas/Column", "components": [{"type": "RectLayout", "size_delta": [100, 90]}]},
      {"name": "B", "parent": "Canvas/Column", "active": false, "components": [{"type": "RectLayout", "size_delta": [100, 90]}]},
      {"name": "Label", "parent": "Canvas/Column"},
      {"name": "C", "parent": "Canvas/Column", "components": [{"type": "RectLayout", "size_delta": [100, 60]}]}
    ]})");
    ASSERT_TRUE(s);
    // Canvas units are 2/3 of a pixel on the 1280 x 720 test screen.
    auto rect = [&](const char* name) { return s->find(name)->get_component<RectLayout>()->screen_rect(); };
    // No frame is run between the load and these reads, so the column's placing must already show.
    EXPECT_NEAR(rect("A").min.x, 10, 1e-3f);
    EXPECT_NEAR(rect("A").max.x, 390, 1e-3f);
    EXPECT_NEAR(rect("A").min.y, 10, 1e-3f);
    EXPECT_NEAR(rect("A").max.y, 70, 1e-3f);
    // A ends at 70 and one spacing of 20 follows, so C starts at 90. Neither the inactive B nor
    // Label, which has no RectLayout, takes up room or adds a spacing.
    EXPECT_NEAR(rect("C").min.y, 90, 1e-3f) << "no gap where the hidden child is";
    EXPECT_NEAR(rect("C").max.y, 130, 1e-3f);

    s->find("B")->set_active(true);
    t.frames(1);
    // B takes the place C had, 90 to 150, and C moves down by B's 60 pixels plus one spacing, to
    // 170.
    EXPECT_NEAR(rect("B").min.y, 90, 1e-3f);
    EXPECT_NEAR(rect("C").min.y, 170, 1e-3f);
}

// Front comes first in the scene but has the higher sort order, so its image must come out last;
// within Back the items keep the order of the scene text. The inactive object yields no item, nor
// do the canvases themselves, which leaves four.
TEST(UiDrawList, OrderColoursTintsClipsAndTexts) {
    test::TestEngine t;
    Scene* s = t.load_text(R"({"objects": [
      {"name": "Front", "components": [{"type": "Canvas", "sort_order": 5}]},
      {"name": "Top", "parent": "Front", "components": [{"type": "RectLayout"}, {"type": "Image", "sprite": "sp_crosshair"}]},
      {"name": "Back", "components": [{"type": "Canvas"}]},
      {"name": "Panel_hitam", "parent": "Back", "components": [{"type": "RectLayout"}, {"type": "Image", "color": [0, 0, 0, 0.5]}]},
      {"name": "Button_play", "parent": "Back", "components": [{"type": "RectLayout"}, {"type": "Image"}, {"type": "Button", "interactable": false}]},
      {"name": "Hidden", "parent": "Back", "active": false, "components": [{"type": "RectLayout"}, {"type": "Image"}]},
      {"name": "Text_task", "parent": "Back", "components": [{"type": "RectLayout"}, {"type": "Text", "text": "Go", "font_size": 48, "alignment": "middle_center", "color": "#ff000080"}]}
    ]})");
    ASSERT_TRUE(s);
    t.frames(1);
    std::vector<UiDrawItem> items;
    build_ui_draw_list(*s, vec2(1280, 720), items);
    // Has to stop the test on a mismatch, because the lines below index the list up to 3.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].object->name, "Panel_hitam");
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_EQ(items[1].object->name, "Button_play");
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);  // disabled tint
    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(*items[2].text, "Go");
    EXPECT_FLOAT_EQ(items[2].font_size, 32.0f);  // 48 canvas units at 2/3
    EXPECT_EQ(items[2].alignment, TextAlignment::MiddleCenter);
    // The last two hex digits of "#ff000080" are the alpha: 80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(items[2].color.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(items[3].object->name, "Top");  // the higher sort order draws last
    EXPECT_EQ(items[3].sprite, "sp_crosshair");
}

// The values are of three kinds: a word that is no alignment, a number where a sprite name
// belongs, and a string where a list of options belongs.
TEST(UiScene, BadWidgetValuesAreRefusedWithTheirLine) {
    test::TestEngine t;
    const std::string path = test::temp_dir() + "/bad.json";
    for (const std::string& bad : {
             std::string(R"({"type": "Text", "alignment": "centre"})"),
             std::string(R"({"type": "Image", "sprite": 5})"),
             std::string(R"({"type": "Dropdown", "options": "one"})"),
         }) {
        std::string error;
        auto scene = load_scene_text("{\"objects\": [\n{\"name\": \"W\", \"components\": [\n" + bad + "]}]}",
                                     "bad.json", "bad", VIDIRU_CONTENT_DIR, error);
        EXPECT_FALSE(scene) << bad;
        EXPECT_NE(error.find("bad.json:3"), std::string::npos) << error;
    }
}

// Start and count are in characters, not bytes. A count that runs past the end is clipped, as in
// the newline case, and a start past the end gives an empty string. Broken bytes count singly, so
// they can be cut out unchanged and the length stays defined for damaged text.
TEST(Utf8, CountsAndCutsByCharacters) {
    const struct {
        std::string text;
        std::size_t length;
        std::size_t start, count;
        std::string cut;
    } cases[] = {
        {"Hello", 5, 1, 3, "ell"},
        {"Год спустя", 10, 4, 6, "спустя"},
        {"一年以后", 4, 1, 2, "年以"},
        {"a\n你", 3, 1, 5, "\n你"},
        {"", 0, 0, 3, ""},
        {"ab", 2, 5, 1, ""},
        {"x\xff"
         "y",
         3, 1, 1, "\xff"},              // a stray byte counts as one character
        {"\xe4\xbd", 2, 0, 1, "\xe4"},  // a cut-off sequence too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8_length(c.text), c.length) << c.text;
        EXPECT_EQ(utf8_substr(c.text, c.start, c.count), c.cut) << c.text;
    }
    EXPECT_EQ(utf8_decode("Я你"), std::u32string(U"Я你"));
    Text label;
    // Nine Cyrillic letters of two bytes, a comma and a space make 20 bytes but 11 characters.
    // Cutting by bytes would end after three letters, not six.
    label.text = "Привет, мир";
    EXPECT_EQ(label.length(), 11u);
    EXPECT_EQ(label.substring(0, 6), "Привет");
    EXPECT_GT(label.text.size(), 11u);  // more bytes than characters
}

}  // namespace
}  // namespace vid
