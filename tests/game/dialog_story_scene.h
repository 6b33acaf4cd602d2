#pragma once
// A story scene for tests: the fixture tests/fixtures/story_scene.json (the shared HUD with its
// director and dialog components, and stand-ins for the rig, the raycaster and a few actors),
// loaded under any scene name, with short ways to drive and read it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid::test {

inline std::string fixture_text(const std::string& file) {
    std::ifstream in(std::string(VIDIRU_TEST_DIR) + "/fixtures/" + file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

struct StoryScene {
    explicit StoryScene(const std::string& scene_name = "story_scene", DeviceClass device = DeviceClass::Desktop,
                        int language = 0)
        : t({}, device) {
        t.engine.input().device_class = device;
        t.engine.store().set_int("id_bahasa", language);
        t.engine.store().set_string("demo", "no");
        scene = t.load_text(fixture_text("story_scene.json"), scene_name);
        if (!scene) return;
        director = scene->find_component<sc_script_utama>();
        dialog = scene->find_component<sc_isi_dialog>();
        t.frames(1);
    }
    bool loaded() const { return scene && director && dialog; }

    // Opens a conversation the way every caller does.
    void open(int id) {
        dialog->id_dialog = id;
        dialog->dialog_ke = 0;
        director->munculkan_dialognya();
    }
    Text& label(const char* name) { return probe<Text>(scene, name); }
    std::string text(const char* name) { return label(name).text; }
    GameObject& object(const char* name) { return probe(scene, name); }
    Animator& animator(const char* name) { return probe<Animator>(scene, name); }

    void frames(int n) { t.frames(n); }
    void seconds(double s) { t.seconds(s); }
    // Runs frames until `done` holds; the number of frames it took, or -1 after `limit`.
    template <class F>
    int frames_until(F done, int limit = 6000) {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            t.frames(1);
        }
        return -1;
    }
    bool hint_shown() { return text("Text_next_dialog") == "Space >>"; }
    bool line_typed() { return director->jumlah_kata == int(utf8_length(director->textToWrite)); }
    void press(Key k) {
        t.engine.input().press_key(k);
        t.frames(1);
        t.engine.input().release_key(k);
        t.frames(1);
    }
    // Waits for this line's hint and advances with one tap of Space.
    void advance() {
        ASSERT_GE(frames_until([&] { return hint_shown(); }), 0) << "the hint never showed";
        press(Key::Space);
    }

    TestEngine t;
    Scene* scene = nullptr;
    sc_script_utama* director = nullptr;
    sc_isi_dialog* dialog = nullptr;
};

}  // namespace vid::test
