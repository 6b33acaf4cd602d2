#include "engine/platform/sdl_window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/gl_driver_warmup.h"
#include "engine/platform/sdl_keys.h"

namespace vid {
namespace {

// The finger the mouse plays in handheld mode; real fingers get SDL's ids, far from it.
constexpr int mouse_finger = 0;

int touch_id(SDL_FingerID finger) { return int(finger & 0x3fffffff) + 1; }

float axis(Sint16 v) { return v < 0 ? float(v) / 32768.0f : float(v) / 32767.0f; }

}  // namespace

SdlWindow::~SdlWindow() {
    if (pad_) SDL_GameControllerClose(pad_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_started_) SDL_Quit();
}

// A missing or broken icon leaves the desktop's default: nothing to stop the game for.
void SdlWindow::set_icon(const std::string& png_path) {
    if (png_path.empty()) return;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png_path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        log("window icon ", png_path, " not read: ", stbi_failure_reason());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }
    stbi_image_free(pixels);
}

// The window and its GL 3.3 core context, through EGL or GLX. On X, EGL reaches the first frame
// sooner (Mesa's GLX path builds a throwaway context first); GLX remains for drivers without it.
bool SdlWindow::create(const WindowOptions& options, bool egl, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl ? "1" : "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("vidiru", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                               flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    return true;
}

void SdlWindow::destroy() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_GL_UnloadLibrary();
}

bool SdlWindow::open(const WindowOptions& options, std::string& error) {
    options_ = options;
    // Touches arrive as touches only: the UI must not hear a tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The player's own choice of GL interface (SDL's hint in the environment) stands. Otherwise EGL
    // is asked for before SDL starts: on X, SDL settles then how it will load GL, and asked later it
    // first starts the driver through GLX with a throwaway context, only to start it again for EGL.
    const char* forced = SDL_getenv("SDL_VIDEO_X11_FORCE_EGL");
    if (!forced) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    GlDriverWarmup warmup;
    if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) warmup.start();
    // Game controllers start after the first frame (start_game_controllers): they are not
    // needed to show it.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    sdl_started_ = true;
    // Without a display SDL falls back to drawing nowhere; a window nobody sees is no window.
    // Screenshots draw offscreen anyway and may use it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!options.hidden && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY leads to a screen";
        return false;
    }
    const bool egl_first = driver == "x11" && !forced;
    bool egl = egl_first;
    warmup.wait();
    if (!create(options, egl, error)) {
        if (!egl_first) return false;
        log("window: no OpenGL 3.3 through EGL (", error, "), trying GLX");
        destroy();
        error.clear();
        egl = false;
        if (!create(options, egl, error)) return false;
    }
    warmup.finish();
    set_icon(options.icon_png);
    SDL_GL_SetSwapInterval(1);
    log("window: ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", OpenGL ",
        reinterpret_cast<const char*>(glGetString(GL_VERSION)), egl ? " through EGL" : "");
    const ivec2 size = window_size();
    log("window: ", fullscreen() ? "fullscreen " : "windowed ", size.x, "x", size.y);
    return true;
}

void SdlWindow::start_game_controllers() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return;
    log("game controllers unavailable: ", SDL_GetError());
}

ivec2 SdlWindow::drawable_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

vec2 SdlWindow::to_pixels(float x, float y) const {
    // Window coordinates to drawable pixels (they differ on high-density screens).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const ivec2 d = drawable_size();
    return {x * float(d.x) / float(std::max(ww, 1)), y * float(d.y) / float(std::max(wh, 1))};
}

void SdlWindow::set_fullscreen(bool on) {
    if (on && !fullscreen()) windowed_size_ = window_size();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("fullscreen ", on ? "on" : "off", " refused: ", SDL_GetError());
        return;
    }
    // Not every desktop gives the window its old size back (a bare X server keeps the screen's):
    // without this the screen's size would be remembered as the player's window.
    if (!on && windowed_size_.x > 0 && window_size() != windowed_size_)
        SDL_SetWindowSize(window_, windowed_size_.x, windowed_size_.y);
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

ivec2 SdlWindow::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

bool SdlWindow::pump(Input& input) {
    bool open = true;
    const ivec2 d = drawable_size();
    input.screen_size = d;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            if (auto k = key_from_scancode(e.key.keysym.scancode))
                e.type == SDL_KEYDOWN ? input.press_key(*k) : input.release_key(*k);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const vec2 p = to_pixels(float(e.motion.x), float(e.motion.y));
            input.set_mouse_position(p);
            input.add_mouse_delta(to_pixels(float(e.motion.xrel), float(e.motion.yrel)));
            if (options_.mouse_as_touch && finger_down_) input.touch_move(mouse_finger, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                          : e.button.button == SDL_BUTTON_RIGHT  ? 1
                          : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                 : -1;
            if (b < 0) break;
            const vec2 p = to_pixels(float(e.button.x), float(e.button.y));
            input.set_mouse_position(p);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (options_.mouse_as_touch && b == 0) {
                if (down && !finger_down_) input.touch_down(mouse_finger, p);
                if (!down && finger_down_) input.touch_up(mouse_finger);
                finger_down_ = down;
            } else {
                down ? input.press_mouse(b) : input.release_mouse(b);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const vec2 p{e.tfinger.x * float(d.x), e.tfinger.y * float(d.y)};
            const int id = touch_id(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) input.touch_down(id, p);
            if (e.type == SDL_FINGERMOTION) input.touch_move(id, p);
            if (e.type == SDL_FINGERUP) input.touch_up(id);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!pad_) {
                pad_ = SDL_GameControllerOpen(e.cdevice.which);
                if (pad_) log("game controller: ", SDL_GameControllerName(pad_));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_))) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
            }
            break;
        case SDL_WINDOWEVENT:
            // Keys let go while the window is away would otherwise stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.release_all();
                input.lose_focus();
                finger_down_ = false;
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                picture_lost_ = true;
            break;
        default: break;
        }
    }
    read_gamepad(input);
    return open;
}

void SdlWindow::read_gamepad(Input& input) {
    Gamepad& g = input.gamepad;
    if (!pad_) {
        g = Gamepad{};
        return;
    }
    g.connected = true;
    g.left_trigger = std::max(0.0f, axis(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
    g.right_trigger = std::max(0.0f, axis(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)));
    // Stick up is negative in SDL; the game's stick has y up.
    g.left_stick = {axis(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX)),
                    -axis(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY))};
    g.right_stick = {axis(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_RIGHTX)),
                     -axis(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_RIGHTY))};
    g.south = SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_A) != 0;
}

void SdlWindow::apply_pointer(const Input& input) {
    const bool relative = input.pointer_lock == PointerLock::Locked;
    const bool grabbed = input.pointer_lock != PointerLock::None;
    const bool shown = input.pointer_visible && !relative;
    if (relative != relative_) {
        SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
        relative_ = relative;
    }
    if (grabbed != grabbed_) {
        SDL_SetWindowGrab(window_, grabbed ? SDL_TRUE : SDL_FALSE);
        grabbed_ = grabbed;
    }
    if (shown != cursor_shown_) {
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
        cursor_shown_ = shown;
    }
}

}  // namespace vid
