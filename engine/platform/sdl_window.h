#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context. Each frame it turns SDL's events
// into the game's input (keys, mouse, touches, the first game controller) and applies the
// game's pointer rule: visible and confined, or hidden and locked with relative motion.
// With the handheld device class the left mouse button plays a finger, so the touch controls can
// be tried on a desktop.
#include <string>
#include <utility>

#include "engine/core/types.h"

struct SDL_Window;
typedef void* SDL_GLContext;
struct _SDL_GameController;

namespace vid {

class Input;

struct WindowOptions {
    ivec2 size{1280, 720};
    bool fullscreen = false;
    bool hidden = false;  // screenshots draw offscreen
    bool mouse_as_touch = false;
    std::string icon_png;  // the window's own icon; none when empty or unreadable
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False when no display (or no GL 3.3) is to be had, with SDL's reason.
    bool open(const WindowOptions& options, std::string& error);
    // Game controllers are heard from here on (those already plugged in arrive as if just added).
    void start_game_controllers();
    // Feeds this frame's events into `input`; false once the window was asked to close.
    bool pump(Input& input);
    // Shows, hides, confines or locks the pointer as the game asks.
    void apply_pointer(const Input& input);
    ivec2 drawable_size() const;
    // Fullscreen on the desktop's own resolution, or back to the window at the size it had.
    void set_fullscreen(bool on);
    bool fullscreen() const;
    ivec2 window_size() const;
    void swap();
    // True once after the window lost what it showed (uncovered, resized, shown again): the next
    // frame must be drawn even if the game's picture did not change.
    bool take_picture_lost() { return std::exchange(picture_lost_, false); }

private:
    bool create(const WindowOptions& options, bool egl, std::string& error);
    void destroy();
    vec2 to_pixels(float x, float y) const;
    void read_gamepad(Input& input);
    void set_icon(const std::string& png_path);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    _SDL_GameController* pad_ = nullptr;
    WindowOptions options_;
    ivec2 windowed_size_{0, 0};  // the window's size before it went fullscreen
    bool sdl_started_ = false;
    bool finger_down_ = false;  // the mouse playing a finger
    bool picture_lost_ = true;
    bool relative_ = false, grabbed_ = false, cursor_shown_ = true;
};

}  // namespace vid
