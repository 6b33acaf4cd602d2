#include "engine/platform/desktop_app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clips_to_make.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/openal_audio.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/url_opener.h"

namespace vid {
namespace {

bool open_window(SdlWindow& window, const WindowOptions& options, GlRenderer& renderer, Engine& engine) {
    std::string error;
    if (!window.open(options, error)) {
        std::fprintf(stderr, "%s\n", no_display_message(error).c_str());
        return false;
    }
    if (!renderer.init(engine.content_root(), error)) {
        std::fprintf(stderr, "vidiru: the renderer did not start: %s\n", error.c_str());
        return false;
    }
    return true;
}

// F12: the frame just drawn goes to the player's pictures folder, opaque.
void take_player_screenshot(ivec2 size) {
    std::vector<unsigned char> rgba = read_pixels(0, size);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    const std::string folder = pictures_folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = screenshot_path(folder, std::time(nullptr));
    std::string error;
    if (write_png(path, size, rgba, error))
        log("screenshot: ", path);
    else
        log("screenshot not written: ", error);
}

// The window follows the player's settings: F11 or the settings panel switch the mode.
void follow_window_settings(SdlWindow& window, Engine& engine) {
    const bool wanted = engine.settings().fullscreen;
    if (wanted == window.fullscreen()) return;
    window.set_fullscreen(wanted);
    const ivec2 size = window.window_size();
    log("window: ", window.fullscreen() ? "fullscreen " : "windowed ", size.x, "x", size.y);
}

// The window's last size in windowed mode is the one the next run opens with.
void remember_window_size(SdlWindow& window, Engine& engine) {
    if (window.fullscreen()) return;
    UserSettings s = engine.settings();
    const ivec2 size = window.window_size();
    if (size.x < 320 || size.y < 320 || size == s.window_size) return;
    s.window_size = size;
    engine.change_settings(s);
}

// Seconds of the steady clock with microseconds: the same clock a benchmark reads before it starts
// the game (CLOCK_MONOTONIC on Linux).
std::string shown_at(std::chrono::steady_clock::time_point t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", std::chrono::duration<double>(t.time_since_epoch()).count());
    return text;
}

}  // namespace

std::string no_display_message(const std::string& reason) {
    return "vidiru: no display could be opened (" + reason + "); run with --headless to play without a window";
}

bool display_reachable(std::string& reason) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
}

int run_desktop(Engine& engine, const WindowOptions& options, long frames, const std::function<int()>& first_scene) {
    // The sound device opens beside the window: a sound server may keep us as long as the window does.
    std::future<std::unique_ptr<OpenAlAudio>> opening_sound = std::async(std::launch::async, OpenAlAudio::open);
    SdlWindow window;
    GlRenderer renderer;
    if (!open_window(window, options, renderer, engine)) return exit_no_display;
    std::unique_ptr<OpenAlAudio> audio = opening_sound.get();
    if (audio) install_audio_backend(audio.get());
    // After each load, the scene's recipe sounds are made beside the frames (a first play that
    // comes sooner makes its own, or waits for the helper to finish it).
    std::future<void> making_sounds;
    auto leave = [&](int status) {
        if (making_sounds.valid()) making_sounds.wait();
        engine.after_frame = nullptr;
        engine.url_opener = nullptr;
        // Sources still hold voices: they go with the scene, before the backend they belong to.
        engine.scenes().unload();
        if (audio) install_audio_backend(nullptr);
        return status;
    };
    if (first_scene) {
        if (const int status = first_scene(); status != 0) return leave(status);
    }
    engine.url_opener = open_url_in_browser;
    // A frame whose picture is the one on screen is neither drawn nor shown again: the menu sits
    // still most of the time, and drawing it on the software renderer took cores.
    bool drawn = false;
    engine.after_frame = [&] {
        if (window.take_picture_lost()) renderer.forget_picture();
        drawn =
            renderer.draw_if_changed(engine.scenes().active(), window.drawable_size(), 0, float(engine.clock().time));
    };

    // The library is looked through once per scene, not every frame: a clip a scene loads later
    // makes its own samples when first played.
    const Scene* sounds_looked_for = nullptr;
    auto make_new_sounds = [&] {
        if (!audio || engine.scenes().active() == sounds_looked_for) return;
        if (making_sounds.valid() && making_sounds.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        sounds_looked_for = engine.scenes().active();
        std::vector<const AudioClip*> clips = clips_to_make();
        if (clips.empty()) return;
        making_sounds = std::async(std::launch::async, [clips = std::move(clips)] {
            for (const AudioClip* c : clips) c->make_samples();
        });
    };

    using clock = std::chrono::steady_clock;
    const auto cap = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(Clock::frame_cap));
    auto last = clock::now();
    long n = 0, frames_drawn = 0;
    for (n = 0; !engine.quit_requested() && (frames < 0 || n < frames); ++n) {
        const auto start = clock::now();
        if (!window.pump(engine.input())) break;
        window.apply_pointer(engine.input());
        const float dt = std::chrono::duration<float>(start - last).count();
        last = start;
        engine.frame(dt);
        if (engine.take_screenshot_request()) {
            // After a swap the back buffer holds nothing to read: the picture is drawn again for it.
            if (!drawn) renderer.draw(engine.scenes().active(), window.drawable_size(), 0, float(engine.clock().time));
            drawn = true;
            take_player_screenshot(window.drawable_size());
        }
        if (drawn) {
            window.swap();
            ++frames_drawn;
        }
        if (n == 0) {
            log("window: first frame shown at ", shown_at(clock::now()), " s (steady clock)");
            // What the first frame did not need comes now, behind it.
            std::string error;
            if (!renderer.prepare_world(error)) {
                std::fprintf(stderr, "vidiru: the renderer did not start: %s\n", error.c_str());
                return leave(exit_no_display);
            }
            window.start_game_controllers();
        }
        make_new_sounds();
        follow_window_settings(window, engine);
        std::this_thread::sleep_until(start + cap);
    }
    log("window: ", frames_drawn, " of ", n, " frames drawn");
    remember_window_size(window, engine);
    return leave(0);
}

int run_watched(Engine& engine, const WindowOptions& options, const std::function<int()>& advance) {
    SdlWindow window;
    GlRenderer renderer;
    if (!open_window(window, options, renderer, engine)) return exit_no_display;
    engine.input().screen_size = options.size;

    std::unique_ptr<OpenAlAudio> audio = OpenAlAudio::open();
    if (audio) install_audio_backend(audio.get());
    using clock = std::chrono::steady_clock;
    const auto cap = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(Clock::frame_cap));
    auto next = clock::now() + cap;
    Input watcher;  // the window's events land here, away from the game's input
    engine.after_frame = [&] {
        renderer.draw(engine.scenes().active(), window.drawable_size(), 0, float(engine.clock().time));
        window.swap();
        if (!window.pump(watcher)) engine.request_quit();
        watcher.end_frame();
        std::this_thread::sleep_until(next);
        next = std::max(next + cap, clock::now());
    };

    const int status = advance();

    engine.after_frame = nullptr;
    engine.scenes().unload();
    if (audio) install_audio_backend(nullptr);
    return status;
}

int run_screenshot(Engine& engine, const WindowOptions& options, const std::string& png_path,
                   const std::function<int()>& advance) {
    WindowOptions hidden = options;
    hidden.hidden = true;
    SdlWindow window;
    GlRenderer renderer;
    if (!open_window(window, hidden, renderer, engine)) return exit_no_display;
    engine.input().screen_size = options.size;

    const int status = advance();

    OffscreenTarget target(options.size);
    renderer.draw(engine.scenes().active(), options.size, target.framebuffer(), float(engine.clock().time));
    std::string error;
    if (!write_png(png_path, options.size, read_pixels(target.framebuffer(), options.size), error)) {
        std::fprintf(stderr, "vidiru: %s\n", error.c_str());
        return 1;
    }
    log("screenshot: ", png_path);
    return status;
}

}  // namespace vid
