#include "engine/core/engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace vid {
namespace {
Engine* the_engine = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      store_(options_.store_path),
      random_(options_.seed),
      scenes_(options_.content_root, &clock_.time) {
    if (the_engine) {
        log("a second engine was created while one runs");
        std::abort();
    }
    the_engine = this;
    input_.device_class = options_.device;
    mend_user_settings(store_);
}

Engine::~Engine() {
    scenes_.unload();
    the_engine = nullptr;
}

Engine& Engine::get() { return *the_engine; }
bool Engine::exists() { return the_engine != nullptr; }

void Engine::frame(float real_dt) {
    Clock& c = clock_;
    c.unscaled_delta_time = std::clamp(real_dt, 0.0f, Clock::max_delta_time);
    c.delta_time = c.unscaled_delta_time * c.time_scale;
    c.unscaled_time += c.unscaled_delta_time;
    c.time += c.delta_time;
    ++c.frame_count;
    window_keys();

    Scene* scene = scenes_.active();
    if (scene) {
        scene->scheduler().set_now(c.time);
        scene->run_starts();

        c.fixed_accumulator += c.delta_time;
        const float frame_delta = c.delta_time;
        while (c.fixed_accumulator + 1e-7 >= Clock::fixed_delta_time && scenes_.active() == scene) {
            c.fixed_accumulator -= Clock::fixed_delta_time;
            c.fixed_time += Clock::fixed_delta_time;
            c.in_fixed_step = true;
            c.delta_time = Clock::fixed_delta_time;
            scene->fixed_step(Clock::fixed_delta_time);
            c.in_fixed_step = false;
            c.delta_time = frame_delta;
        }

        scene->update();
        scene->scheduler().tick(c.time);
        scene->late_update();
        if (after_frame) after_frame();
        scene->end_of_frame();
    } else if (after_frame) {
        after_frame();
    }
    scenes_.apply_pending();
    if (scenes_.active() != scene) {
        // A scene starts with the time running: a pause belongs to the scene whose menu made it, and
        // one pressed in the frame a chapter hands over would leave the next one still, with no menu.
        c.time_scale = 1;
        // The keys the last chapter wrote for the first time took their places: the next one's
        // first writes find new ones ready.
        store_.make_room_for_new_keys(Store::new_keys_kept);
    }
    input_.end_frame();
}

// Keys of the game's window rather than of any scene: F11 and Alt+Enter switch between fullscreen
// and a window, F12 takes a screenshot.
void Engine::window_keys() {
    if (input_.device_class != DeviceClass::Desktop) return;
    if (input_.key_down(Key::F11) || (input_.key_down(Key::Enter) && input_.key(Key::LeftAlt))) {
        UserSettings s = settings();
        s.fullscreen = !s.fullscreen;
        change_settings(s);
    }
    if (input_.key_down(Key::F12)) screenshot_requested_ = true;
}

void Engine::request_quit() {
    log("quit requested");
    quit_ = true;
}

void Engine::open_url(const std::string& url) {
    if (url_opener)
        url_opener(url);
    else
        log("open url (no browser in this run): ", url);
}

}  // namespace vid
