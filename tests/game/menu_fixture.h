#pragma once
// The real main menu scene in a test engine: load it on a prepared store, run frames, and read
// what the player would see.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "game/flow/progress.h"
#include "game/menus/sc_main_menu.h"
#include "tests/support/test_engine.h"

namespace vid::test {

struct MenuFixture : ::testing::Test {
    explicit MenuFixture(DeviceClass device = DeviceClass::Desktop) : t({}, device) {}
    void SetUp() override { log_capture(true); }
    void TearDown() override { log_capture(false); }

    // A store as the splash leaves it on a first run.
    void seed_first_run() {
        vid::seed_first_run(SeedingVariant::Splash);
        store().set_string("demo", "no");
    }

    // Loads the menu and runs its first frame (every start).
    sc_main_menu& open_menu() {
        t.frames(1);  // a chapter asked for by the last press loads first, so the menu replaces it
        EXPECT_TRUE(t.engine.scenes().load_now("scene_menu_utama"));
        t.frames(1);
        menu = t.engine.scenes().active()->find_component<sc_main_menu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    GameObject* object(const std::string& name) {
        GameObject* o = t.engine.scenes().active()->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    bool visible(const std::string& name) {
        GameObject* o = object(name);
        return o && o->active_in_hierarchy();
    }
    std::string text(const std::string& name) {
        GameObject* o = object(name);
        Text* label = o ? o->get_component_in_children<Text>() : nullptr;
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text : std::string();
    }
    bool requested(const std::string& scene) {
        return log_captured().find("load scene \"" + scene + "\" requested") != std::string::npos;
    }
    Store& store() { return t.engine.store(); }
    // Presses and releases the mouse at the centre of a widget, as a player would.
    void click(const std::string& name) {
        GameObject* o = object(name);
        if (!o) return;
        bool found = false;
        const ScreenRect r = object_screen_rect(*o, found);
        ASSERT_TRUE(found) << name << " is not on a canvas";
        t.engine.input().set_mouse_position(r.center());
        t.engine.input().press_mouse(0);
        t.frames(1);
        t.engine.input().release_mouse(0);
        t.frames(1);
    }

    TestEngine t;
    sc_main_menu* menu = nullptr;
};

}  // namespace vid::test
