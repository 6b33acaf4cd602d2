// Buttons, sliders, drop-downs and scroll views driven through the pointer, the way a player
// reaches them: hit testing picks the top-most widget, and only live, interactable ones act.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/script/script_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Canvas units are 1920 x 1080 on the 1280 x 720 test screen: 1.5 units a pixel, centre (640, 360).
std::string button(const std::string& name, vec2 at, const std::string& extra = "",
                   const std::string& object_extra = "") {
    // Both extras are pasted in as raw JSON and must bring their own leading comma: extra lands
    // inside the Button component after its type, object_extra between the parent and the
    // component list. An empty extra leaves valid JSON. The size of 200 x 100 units is about 133 x
    // 67 pixels on the test screen.
    return R"({"name": ")" + name + R"(", "parent": "Canvas")" + object_extra +
           R"(, "components": [{"type": "RectLayout", "anchored_position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + R"(], "size_delta": [200, 100]}, {"type": "Image"}, {"type": "Button")" + extra +
           "}]}";
}

// The argument is raw JSON too, so a text needs its own quotes, as in "\"kaki\"". When it is empty
// the key is left out altogether, which is how an operation without a parameter is bound.
std::string bind(const std::string& widget, const std::string& op, const std::string& argument = "",
                 const std::string& event = "on_click") {
    return R"({"widget": ")" + widget + R"(", "event": ")" + event +
           R"(", "target": "Probe", "component": "ui_probe", "operation": ")" + op + "\"" +
           (argument.empty() ? "" : ", \"argument\": " + argument) + "}";
}

// Order in the list matters, because a later sibling lies over an earlier one: Cover comes after
// Button_hidden, and Button_locked after Button_under at the same spot. Label stretches over the
// whole of Button_int, its anchors running from 0 to 1 with no extra size. Button_drag binds
// press, release and click to the numbers 1, 2 and 3, so the recorded calls show which events
// fired and in what order.
const std::string buttons_scene =
    R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}]},
  {"name": "Probe", "components": [{"type": "ui_probe"}]},
  )" +
    button("Button_int", {-600, 300}) + ",\n" + button("Button_float", {-300, 300}) + ",\n" +
    button("Button_string", {0, 300}) + ",\n" + button("Button_bool", {300, 300}) + ",\n" +
    button("Button_hidden", {-600, 0}) + R"(,
  {"name": "Cover", "parent": "Canvas", "components": [{"type": "RectLayout", "anchored_position": [-600, 0], "size_delta": [400, 300]}, {"type": "Image", "color": [0, 0, 0, 0]}]},
  )" +
    button("Button_inactive", {-300, 0}, "", R"(, "active": false)") + ",\n" + button("Button_under", {0, 0}) + ",\n" +
    button("Button_locked", {0, 0}, R"(, "interactable": false)") + R"(,
  {"name": "Label", "parent": "Canvas/Button_int", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]}, {"type": "Text", "text": "Seven"}]},
  )" +
    button("Button_drag", {300, 0}) + R"(
], "connections": [
  )" +
    bind("Button_int", "hit_int", "7") + ",\n" + bind("Button_float", "hit_float", "0.25") + ",\n" +
    bind("Button_string", "hit_string", "\"kaki\"") + ",\n" + bind("Button_bool", "hit_bool", "true") + ",\n" +
    bind("Button_hidden", "hit") + ",\n" + bind("Button_inactive", "hit") + ",\n" + bind("Button_under", "hit") +
    ",\n" + bind("Button_locked", "hit") + ",\n" + bind("Button_drag", "hit_int", "1", "on_press") + ",\n" +
    bind("Button_drag", "hit_int", "2", "on_release") + ",\n" + bind("Button_drag", "hit_int", "3") + R"(
]})";

// Runs the text as a script against the live engine and hands back its status, 0 for success. The
// state of the engine carries over between calls, so a button held down in one script is still
// down in the next.
int run(test::TestEngine& t, const std::string& script, std::string* out = nullptr) {
    std::istringstream in(script);
    std::ostringstream printed;
    const int rc = run_script(t.engine, in, "test", printed);
    if (out) *out = printed.str();
    return rc;
}

// Returns a copy, so a result taken earlier does not change with later clicks. The scene must hold
// a ui_probe, since the lookup is used without a null check.
std::vector<std::string> calls(Scene& s) { return s.find_component<test::ui_probe>()->calls; }

TEST(UiButtons, ClickReachesTheBoundOperationWithItsArgument) {
    test::TestEngine t;
    Scene* s = t.load_text(buttons_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    // The expected texts are what the probe writes: std::to_string gives a float six decimals, so
    // 0.25 is recorded as "float 0.250000".
    const struct {
        const char* widget;
        const char* expected;
    } cases[] = {
        {"Button_int", "int 7"},
        {"Button_float", "float 0.250000"},
        {"Button_string", "string kaki"},
        {"Button_bool", "bool true"},
        {"Label", "int 7"},  // a label on a button: the button gets the click
    };
    for (const auto& c : cases) {
        // Without the clearing, calls from earlier cases would pile up, and the comparison is with
        // a list of exactly one entry.
        s->find_component<test::ui_probe>()->calls.clear();
        ASSERT_EQ(run(t, std::string("click ") + c.widget + "\n"), 0) << c.widget;
        EXPECT_EQ(calls(*s), std::vector<std::string>{c.expected}) << c.widget;
    }
}

TEST(UiButtons, CoveredInactiveAndNonInteractableButtonsReceiveNothing) {
    test::TestEngine t;
    Scene* s = t.load_text(buttons_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    // The cover is transparent but still catches the pointer; the locked button covers the one
    // beneath it without passing the click on.
    ASSERT_EQ(run(t, "click Button_hidden\nclick Button_inactive\nclick Button_locked\n"), 0);
    // The script still returned 0: a click that lands on another widget, or on nothing, is no
    // script error. Only the probe's empty list shows that no button acted.
    EXPECT_TRUE(calls(*s).empty());

    // Uncovered, activated and made interactable, each one answers.
    s->find("Cover")->set_active(false);
    // The search by name also finds an inactive object; otherwise this pointer would be null.
    s->find("Button_inactive")->set_active(true);
    s->find("Button_locked")->get_component<Button>()->interactable = true;
    ASSERT_EQ(run(t, "click Button_hidden\nclick Button_inactive\nclick Button_locked\n"), 0);
    // The three bindings all record the same "hit", so only the number can be compared.
    // Button_under is bound to "hit" as well and lies beneath Button_locked, so a click passed on
    // to it in addition would make a fourth entry.
    EXPECT_EQ(calls(*s).size(), 3u);
}

TEST(UiButtons, PressAndReleaseFireWhereverThePointerGoesButClickOnlyOverTheButton) {
    test::TestEngine t;
    Scene* s = t.load_text(buttons_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    // Button_drag sits at canvas (300, 0) from the centre: screen (840, 360).
    ASSERT_EQ(run(t, "mouse move 840 360\nmouse down left\nframes 1\n"), 0);
    EXPECT_TRUE(s->find("Button_drag")->get_component<Button>()->pressed());
    // Screen (1200, 700) is canvas (840, -510), well off the button, which covers x 200 to 400 and
    // y -50 to 50. The release event still goes to the button that took the press, but no click
    // follows.
    ASSERT_EQ(run(t, "mouse move 1200 700\nframes 1\nmouse up left\nframes 1\n"), 0);
    EXPECT_EQ(calls(*s), (std::vector<std::string>{"int 1", "int 2"}));

    s->find_component<test::ui_probe>()->calls.clear();
    ASSERT_EQ(run(t, "mouse move 840 360\nmouse down left\nframes 1\nmouse up left\nframes 1\n"), 0);
    // With the release over the button all three events fire, and the order is part of the check:
    // press, release, then click.
    EXPECT_EQ(calls(*s), (std::vector<std::string>{"int 1", "int 2", "int 3"}));
}

TEST(UiButtons, LockedPointerClicksNothingAndTheScriptSaysWhy) {
    test::TestEngine t;
    Scene* s = t.load_text(buttons_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    t.engine.input().pointer_lock = PointerLock::Locked;
    EXPECT_EQ(run(t, "mouse move 640 360\nmouse down left\nframes 1\nmouse up left\nframes 1\n"), 0);
    // The two ways of clicking differ in their status under a locked pointer: raw mouse lines run
    // through and return 0, while a click by name returns 1.
    EXPECT_EQ(run(t, "click Button_int\n"), 1);
    EXPECT_TRUE(calls(*s).empty());
}

TEST(UiButtons, HandheldTapsReachButtonsThroughTouches) {
    test::TestEngine t({}, DeviceClass::Handheld);
    Scene* s = t.load_text(buttons_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    ASSERT_EQ(run(t, "click Button_string\n"), 0);
    // A tap that starts and ends within one frame is a click too.
    t.engine.input().touch_down(3, vec2(640 + 200, 360 - 200));
    // The touch is 200 pixels right of the centre and 200 above it, which is canvas (300, 300),
    // the middle of Button_bool. Down and up use the same id, 3, and no frame runs between them.
    // The calls are not cleared, so the list below also holds the earlier tap.
    t.engine.input().touch_up(3);
    t.frames(1);
    EXPECT_EQ(calls(*s), (std::vector<std::string>{"string kaki", "bool true"}));
}

// The value 3 is halfway between 2 and 4, in line with the fill's right anchor at 0.5. The
// connection gives no argument, so hit_float receives the value that the event itself carries.
const std::string slider_scene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}]},
  {"name": "Probe", "components": [{"type": "ui_probe"}]},
  {"name": "slider", "parent": "Canvas", "components": [
    {"type": "RectLayout", "size_delta": [600, 60]},
    {"type": "Image"},
    {"type": "Slider", "min_value": 2, "max_value": 4, "value": 3, "fill": "Canvas/slider/Fill"}]},
  {"name": "Fill", "parent": "Canvas/slider", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [0.5, 1], "size_delta": [0, 0]}, {"type": "Image"}]}
], "connections": [
  {"widget": "slider", "event": "on_value_changed", "target": "Probe", "component": "ui_probe", "operation": "hit_float"}
]})";

TEST(UiSlider, DraggingSetsTheValueWithinItsBounds) {
    test::TestEngine t;
    Scene* s = t.load_text(slider_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    auto* slider = s->find("slider")->get_component<Slider>();
    // 600 canvas units = 400 pixels wide, from x 440 to 840.
    ASSERT_EQ(run(t, "mouse move 540 360\nmouse down left\nframes 1\n"), 0);
    // Pressing is enough to set the value, with no drag needed: x 540 is 100 of the 400 pixels
    // along, a quarter of the way, so 2 + 0.25 * 2 = 2.5.
    EXPECT_FLOAT_EQ(slider->value, 2.5f);
    ASSERT_EQ(run(t, "mouse move 2000 100\nframes 1\n"), 0);
    EXPECT_FLOAT_EQ(slider->value, 4.0f);  // dragged past the end and off the slider: held at the maximum
    ASSERT_EQ(run(t, "mouse move 0 360\nframes 1\nmouse up left\nframes 1\n"), 0);
    EXPECT_FLOAT_EQ(slider->value, 2.0f);
    // One call for each change of value. Letting go at the minimum changes nothing, so it adds no
    // fourth entry.
    EXPECT_EQ(calls(*s), (std::vector<std::string>{"float 2.500000", "float 4.000000", "float 2.000000"}));
    // The fill follows the value.
    EXPECT_FLOAT_EQ(s->find("Canvas/slider/Fill")->get_component<RectLayout>()->anchor_max.x, 0.0f);

    slider->whole_numbers = true;
    // Values set from code obey the same limits as a drag: with whole numbers on, 3.4 becomes 3,
    // and the 9 below is held at the maximum of 4.
    slider->set_value(3.4f);
    EXPECT_FLOAT_EQ(slider->value, 3.0f);
    slider->set_value(9);
    EXPECT_FLOAT_EQ(slider->value, 4.0f);
}

// The drop-down covers canvas y 270 to 330, so its list starts at 270 and goes down 60 units an
// entry. Entry 2 then covers y 90 to 150, centred on 120, which is exactly where Button_below has
// its centre. A click on that entry would therefore hit the button if the list let it through.
const std::string dropdown_scene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}]},
  {"name": "Probe", "components": [{"type": "ui_probe"}]},
  {"name": "Dropdown_reset_skenario", "parent": "Canvas", "components": [
    {"type": "RectLayout", "anchored_position": [0, 300], "size_delta": [600, 60]},
    {"type": "Image"},
    {"type": "Dropdown", "options": ["satu", "dua"], "caption": "Canvas/Dropdown_reset_skenario/Caption", "item_height": 60}]},
  {"name": "Caption", "parent": "Canvas/Dropdown_reset_skenario", "components": [{"type": "RectLayout"}, {"type": "Text"}]},
  )" + button("Button_below", {0, 120}) +
                                   R"(
], "connections": [
  {"widget": "Dropdown_reset_skenario", "event": "on_value_changed", "target": "Probe", "component": "ui_probe", "operation": "hit_int"},
  {"widget": "Button_below", "event": "on_click", "target": "Probe", "component": "ui_probe", "operation": "hit"}
]})";

TEST(UiDropdown, RefilledOptionsOpenChooseAndReportTheNewIndex) {
    test::TestEngine t;
    Scene* s = t.load_text(dropdown_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    auto* dropdown = s->find_component<Dropdown>();
    EXPECT_EQ(s->find("Caption")->get_component<Text>()->text, "satu");

    dropdown->clear_options();
    dropdown->add_options({"Awal", "Cekpoint 1", "Cekpoint 2", "Cekpoint 3"});
    dropdown->refresh_shown_value();
    EXPECT_EQ(s->find("Caption")->get_component<Text>()->text, "Awal");

    // Open the list, then pick the third entry. The list covers the button beneath the
    // drop-down, which must not get the click.
    ASSERT_EQ(run(t, "click Dropdown_reset_skenario\n"), 0);
    ASSERT_TRUE(dropdown->expanded());
    // Entries are named by their index, counted from 0, and their text, so the third one is "Item
    // 2".
    GameObject* third = dropdown->list()->find_child("Item 2: Cekpoint 2");
    ASSERT_TRUE(third);
    bool found = false;
    // The list's top edge is canvas y 270, or 180 pixels above the centre, and each entry is 40
    // pixels high. Skipping two entries and half of the third gives 360 - 180 + 80 + 20 = 280, the
    // middle of entry 2.
    EXPECT_TRUE(object_screen_rect(*third, found).contains(vec2(640, 360 - 180 + 40 * 2 + 20)));
    // The open list hangs directly under the canvas, not under the drop-down. The path is quoted
    // because its names contain spaces.
    ASSERT_EQ(run(t, "click \"Canvas/Dropdown List/Item 2: Cekpoint 2\"\n"), 0);
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_EQ(s->find("Caption")->get_component<Text>()->text, "Cekpoint 2");
    // Only the new index was reported. A "hit" in the list would mean that the button at the same
    // spot had been clicked too.
    EXPECT_EQ(calls(*s), std::vector<std::string>{"int 2"});

    // A click outside the open list closes it and changes nothing; choosing the same entry again
    // fires nothing.
    ASSERT_EQ(
        run(t, "click Dropdown_reset_skenario\nmouse move 10 10\nmouse down left\nframes 1\nmouse up left\nframes 2\n"),
        0);
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(s->find("Dropdown List"), nullptr);
    dropdown->set_value(2);
    EXPECT_EQ(calls(*s), std::vector<std::string>{"int 2"});
    // With the list closed the button below answers again.
    ASSERT_EQ(run(t, "click Button_below\n"), 0);
    EXPECT_EQ(calls(*s), (std::vector<std::string>{"int 2", "hit"}));
}

// The content hangs from the view's top edge, so anchored y 0 shows its beginning and a larger y
// moves it up. At 3000 units it is five times as tall as the view. Button_post starts in the
// middle of the view, while Button_far, 1500 units down, starts far below its lower edge.
const std::string scroll_scene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}]},
  {"name": "Probe", "components": [{"type": "ui_probe"}]},
  {"name": "scroll", "parent": "Canvas", "components": [
    {"type": "RectLayout", "size_delta": [600, 600]}, {"type": "Image"},
    {"type": "ScrollView", "content": "Canvas/scroll/Content"}]},
  {"name": "Content", "parent": "Canvas/scroll", "components": [
    {"type": "RectLayout", "anchor_min": [0, 1], "anchor_max": [1, 1], "pivot": [0.5, 1], "size_delta": [0, 3000]}]},
  {"name": "Button_post", "parent": "Canvas/scroll/Content", "components": [
    {"type": "RectLayout", "anchor_min": [0.5, 1], "anchor_max": [0.5, 1], "anchored_position": [0, -300], "size_delta": [300, 150]},
    {"type": "Image"}, {"type": "Button"}]},
  {"name": "Button_far", "parent": "Canvas/scroll/Content", "components": [
    {"type": "RectLayout", "anchor_min": [0.5, 1], "anchor_max": [0.5, 1], "anchored_position": [0, -1500], "size_delta": [300, 150]},
    {"type": "Image"}, {"type": "Button"}]}
], "connections": [
  {"widget": "Button_post", "event": "on_click", "target": "Probe", "component": "ui_probe", "operation": "hit_int", "argument": 1},
  {"widget": "Button_far", "event": "on_click", "target": "Probe", "component": "ui_probe", "operation": "hit_int", "argument": 2}
]})";

TEST(UiScrollView, DragMovesTheContentAndTakesThePressFromAButton) {
    test::TestEngine t;
    Scene* s = t.load_text(scroll_scene);
    ASSERT_TRUE(s);
    t.frames(1);
    auto* content = s->find("Content")->get_component<RectLayout>();
    // The post sits 300 units below the top of the view (top at y 160 px): screen y 360.
    ASSERT_EQ(
        run(t,
            "mouse move 640 360\nmouse down left\nframes 1\nmouse move 650 260\nframes 1\nmouse move 650 160\nframes 1\nmouse up left\nframes 1\n"),
        0);
    // 200 pixels up drags the content 300 units up (y grows); x is not a scroll axis.
    EXPECT_FLOAT_EQ(content->anchored_position.x, 0.0f);
    // The whole way from the press point counts, across both moves: 360 - 160 = 200 pixels, times
    // 1.5 units.
    EXPECT_FLOAT_EQ(content->anchored_position.y, 300.0f);
    EXPECT_TRUE(calls(*s).empty());  // the drag took the press: no click

    // Content outside the view cannot be hit; scrolled into view it can.
    ASSERT_EQ(run(t, "click Button_far\n"), 0);
    EXPECT_TRUE(calls(*s).empty());
    // The view's top is canvas y 300, so Button_far is centred on 300 - 1500 + y. At y 300 that is
    // -900, below the view's lower edge at -300; at 1200 it is 0, the middle of the view.
    content->anchored_position.y = 1200;
    ASSERT_EQ(run(t, "click Button_far\n"), 0);
    EXPECT_EQ(calls(*s), std::vector<std::string>{"int 2"});

    // A disabled scroll view does not move.
    s->find_component<ScrollView>()->set_enabled(false);
    ASSERT_EQ(
        run(t,
            "mouse move 640 360\nmouse down left\nframes 1\nmouse move 640 100\nframes 1\nmouse up left\nframes 1\n"),
        0);
    // The pointer went up 260 pixels, or 390 units, so even a small part of that drag reaching the
    // content would show here.
    EXPECT_FLOAT_EQ(content->anchored_position.y, 1200.0f);
}

}  // namespace
}  // namespace vid
