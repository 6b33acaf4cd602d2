#pragma once
// The interaction room (tests/fixtures/interaction_room.json: a wall, a box, a door with its
// handle, a table with a plate, a spoon and a fork, a food cover, a soda can, a sack with the
// cut-off legs, Vidiru's legs for the axe) with the desktop or handheld rig, played by script.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"
#include "engine/ui/text.h"
#include "game/interaction/sc_raycast.h"
#include "tests/game/dialog_story_scene.h"
#include "tests/support/test_engine.h"

namespace vid::test {

struct Room {
    explicit Room(DeviceClass device = DeviceClass::Desktop, const std::string& name = "interaction_room")
        : t({}, device) {
        t.engine.input().device_class = device;
        t.engine.store().set_int("mouse_sensitivity", 25);
        scene = t.load_text(fixture_text("interaction_room.json"), name);
        if (scene) ray = scene->find_component<sc_raycast>();
        t.frames(40);  // past the pointer lock's start-up
    }
    int play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
        const int status = run_script(t.engine, in, "raycast", out);
        std::cerr.rdbuf(old);
        last_error = err.str();
        return status;
    }
    GameObject& object(const char* name) { return *scene->find(name); }
    std::string prompt() { return object("Text_e_to_interact").get_component<Text>()->text; }
    std::string label() { return object("Text_nama_interaksi").get_component<Text>()->text; }
    bool crosshair() { return object("crosshair").active_self(); }

    TestEngine t;
    Scene* scene = nullptr;
    sc_raycast* ray = nullptr;
    std::string last_error;
};

}  // namespace vid::test
