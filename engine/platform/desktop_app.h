#pragma once
// The game in a window: SDL2 and OpenGL, the frame loop at most 60 frames a second with real
// (unscaled) frame times, OpenAL sound, and the system browser for links. Also the offscreen
// screenshot: run the game for a while, draw one frame, write it as a PNG.
#include <functional>
#include <string>

#include "engine/platform/sdl_window.h"

namespace vid {

class Engine;

// Exit statuses.
constexpr int exit_no_display = 2;

// The one-line message for a machine without a display.
std::string no_display_message(const std::string& reason);
// Whether a display is there to open a window on (an X or Wayland display, or a video driver
// named in SDL_VIDEODRIVER); false with the reason. Checked before anything else is started.
bool display_reachable(std::string& reason);

// Plays until the window closes or the game quits (or after `frames` frames, when not negative).
// The window opens first; then `first_scene` loads the scene to show (a status other than 0 ends
// the game with it before anything is drawn; none: it is already loaded). Whatever the first
// frame does not need is made after it is on screen. The trace log gives the moment it was.
int run_desktop(Engine& engine, const WindowOptions& window, long frames = -1,
                const std::function<int()>& first_scene = {});

// Opens a window and lets `advance` drive the game (a play script, or the game playing itself):
// every frame it runs is drawn and heard at real speed, so a person can watch. The watcher's own
// keys and mouse do not reach the game; closing the window quits it.
int run_watched(Engine& engine, const WindowOptions& window, const std::function<int()>& advance);

// Opens a hidden window, lets `advance` run the game (a script, or a number of frames; its
// status is kept), then draws the frame the game is at into `png_path`.
int run_screenshot(Engine& engine, const WindowOptions& window, const std::string& png_path,
                   const std::function<int()>& advance);

}  // namespace vid
