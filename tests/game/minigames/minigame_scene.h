/*
 * Builds a running engine around one mini-game fixture and gives tests short ways to look into it.
 * The constructor fills the input and the store, loads the scene, looks up the director and the
 * dialog, then plays one frame. Tests then drive the game with frames and seconds and read
 * objects, texts and animator parameters by name. The scene belongs to the engine in t, so
 * pointers obtained here are good only while this object lives.
 */
#pragma once
// A mini-game fixture of tests/fixtures/ (the shared HUD with its director and dialog, and the
// mini-game's own set), loaded under a chosen scene name, device and language.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "tests/game/dialog_story_scene.h"
#include "tests/support/test_engine.h"

namespace vid::test {

struct MinigameScene {
    MinigameScene(const std::string& fixture, const std::string& scene_name, DeviceClass device = DeviceClass::Desktop,
                  int language = 0, const std::string& demo = "no")
        : t({}, device) {
        t.engine.input().device_class = device;
        // Stored before load_text, so a script that reads the language or the demo flag as the
        // scene starts finds the test's values.
        t.engine.store().set_int("id_bahasa", language);
        t.engine.store().set_string("demo", demo);
        // No checkpoint opening: a house fixture starts at its mini-game.
        t.engine.store().set_int("id_cekpoin", 9);
        scene = t.load_text(fixture_text(fixture), scene_name);
        // After a failed load the pointers stay null and get and find return null, so tests assert
        // their component first.
        if (!scene) return;
        director = scene->find_component<sc_script_utama>();
        dialog = scene->find_component<sc_isi_dialog>();
        t.frames(1);
    }

    template <class T>
    T* get() const {
        return scene ? scene->find_component<T>() : nullptr;
    }
    GameObject* find(const char* name) const { return scene ? scene->find(name) : nullptr; }
    bool active(const char* name) const {
        GameObject* o = find(name);
        EXPECT_TRUE(o) << name;
        return o && o->active_self();
    }
    std::string text(const char* name) const {
        GameObject* o = find(name);
        Text* t = o ? o->get_component<Text>() : nullptr;
        EXPECT_TRUE(t) << name;
        return t ? t->text : std::string();
    }
    int anim(const char* name, const char* parameter) const {
        GameObject* o = find(name);
        Animator* a = o ? o->get_component<Animator>() : nullptr;
        EXPECT_TRUE(a) << name;
        return a ? a->get_integer(parameter) : -1;
    }
    void frames(int n) { t.frames(n); }
    void seconds(double s) { t.seconds(s); }

    TestEngine t;
    Scene* scene = nullptr;
    sc_script_utama* director = nullptr;
    sc_isi_dialog* dialog = nullptr;
};

}  // namespace vid::test
