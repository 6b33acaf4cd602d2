#pragma once
// The player test room (tests/fixtures/player_room.json: floor, walls, a step, a ramp, a marker
// for every location and stand-ins for the props) with the player prefab, loaded under any scene
// name on either device, with short ways to drive it like a player.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/rect_layout.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/mobile_input.h"
#include "game/player/setting_player.h"
#include "tests/game/dialog_story_scene.h"
#include "tests/support/test_engine.h"

namespace vid::test {

struct PlayerRoom {
    explicit PlayerRoom(DeviceClass device = DeviceClass::Desktop, const std::string& scene_name = "player_room")
        : t({}, device) {
        t.engine.input().device_class = device;
        t.engine.store().set_int("mouse_sensitivity", 25);  // as the splash seeds it
        scene = t.load_text(fixture_text("player_room.json"), scene_name);
        if (!scene) return;
        rig = scene->find_component<setting_player>();
        t.frames(1);
    }
    bool loaded() const { return scene && rig; }

    GameObject& object(const char* name) { return *scene->find(name); }
    template <class T>
    T& component(const char* name) {
        return *scene->find(name)->get_component<T>();
    }
    CharacterControl& mover() { return component<CharacterControl>("PlayerGame_HP"); }
    FirstPersonController& fps() { return component<FirstPersonController>("PlayerGame_PC"); }
    Input& in() { return t.engine.input(); }

    // The centre of a widget on screen.
    vec2 centre_of(const char* widget) {
        bool found = false;
        return object_screen_rect(object(widget), found).center();
    }
    vec2 size_of(const char* widget) {
        bool found = false;
        return object_screen_rect(object(widget), found).size();
    }

    void frames(int n) { t.frames(n); }
    void seconds(double s) { t.seconds(s); }

    TestEngine t;
    Scene* scene = nullptr;
    setting_player* rig = nullptr;
};

}  // namespace vid::test
