#pragma once
// A running engine for tests: in-memory store (or a given file), desktop device, fixed seed.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"

namespace vid::test {

struct TestEngine {
    explicit TestEngine(std::string store_path = {}, DeviceClass device = DeviceClass::Desktop)
        : engine(EngineOptions{VIDIRU_CONTENT_DIR, std::move(store_path), device, 7}) {}

    // Loads a scene from JSON text, as if it were the file `name`.json; fails the test on error.
    Scene* load_text(const std::string& json, const std::string& name = "test_scene");
    // Runs frames at 60 fps.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    void seconds(double s) { frames(int(std::lround(s * 60.0))); }
    // Runs frames until `done` holds or `seconds` have passed; true when it held.
    template <class F>
    bool until(F done, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    Engine engine;
};

std::string temp_dir();  // a fresh directory for this test

// Both device classes, for a case played on each, and the name a failure prints.
inline constexpr DeviceClass both_devices[] = {DeviceClass::Desktop, DeviceClass::Handheld};
inline const char* device_name(DeviceClass d) { return d == DeviceClass::Desktop ? "desktop" : "handheld"; }

// A play script run on a running engine: its exit status, what it printed and its errors.
struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};
ScriptRun run_script_text(Engine& engine, const std::string& script);

}  // namespace vid::test
