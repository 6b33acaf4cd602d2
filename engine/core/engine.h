#pragma once
// The running game: clock, input, progress store, random source and scenes, and the frame loop
// that drives them. Exactly one exists while the game (or a test) runs; components reach it
// through the short helpers below.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/user_settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace vid {

struct EngineOptions {
    std::string content_root = VIDIRU_CONTENT_DIR;
    std::string store_path;  // empty: the store lives in memory only
    DeviceClass device = DeviceClass::Desktop;
    std::uint32_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static bool exists();

    Store& store() { return store_; }
    Input& input() { return input_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    // The player's settings as the store holds them: the audio mix, the window and the look
    // follow them. The store is their one home, so the pause menu's slider and a script's
    // `store set` change them as the settings panel does.
    UserSettings settings() const { return read_user_settings(store_); }
    void change_settings(const UserSettings& settings) { write_user_settings(store_, settings); }
    const std::string& content_root() const { return options_.content_root; }

    // One frame of `real_dt` seconds: starts, fixed steps, update, sequences and deferred calls,
    // late update, destruction, then any requested scene load.
    void frame(float real_dt);

    // F12 asked for a picture of this frame; the platform takes it (true once per press).
    bool take_screenshot_request() { return std::exchange(screenshot_requested_, false); }

    void request_quit();
    bool quit_requested() const { return quit_; }

    // Opens a web address in the system browser; the platform installs the opener.
    void open_url(const std::string& url);
    std::function<void(const std::string&)> url_opener;
    // Runs after every frame's update (the platform draws and plays here); tests leave it empty.
    std::function<void()> after_frame;

private:
    void window_keys();

    EngineOptions options_;
    Store store_;
    bool screenshot_requested_ = false;
    Input input_;
    Clock clock_;
    Random random_;
    SceneManager scenes_;
    bool quit_ = false;
};

inline Engine& engine() { return Engine::get(); }

// The running game's content folder, or the built-in one where no engine runs (tools, a loader's tests).
inline std::string current_content_root() {
    return Engine::exists() ? Engine::get().content_root() : std::string(VIDIRU_CONTENT_DIR);
}
inline Store& store() { return Engine::get().store(); }
inline Input& input() { return Engine::get().input(); }
inline Clock& game_clock() { return Engine::get().clock(); }
inline Random& rng() { return Engine::get().random(); }
inline SceneManager& scenes() { return Engine::get().scenes(); }
inline float delta_time() { return Engine::get().clock().delta_time; }
inline bool on_desktop() { return Engine::get().input().device_class == DeviceClass::Desktop; }
inline bool on_handheld() { return Engine::get().input().device_class == DeviceClass::Handheld; }
// -1 when the player turned the vertical look upside down, else 1.
inline float look_pitch_sign() { return Engine::get().settings().invert_look ? -1.0f : 1.0f; }

}  // namespace vid
