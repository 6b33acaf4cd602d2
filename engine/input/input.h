#pragma once
// What the player does this frame: keys, mouse, touches, and the pointer's state. A backend (the
// window, or the headless runner) feeds it; components read it. Screen positions are pixels with
// the origin at the top left of the window.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace vid {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

std::optional<Key> key_from_name(std::string_view name);  // "E", "Space", "LeftShift", "Escape", ...
std::string_view key_name(Key key);

enum class DeviceClass { Handheld, Desktop };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    vec2 position{0};
    vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerLock { None, Confined, Locked };

// Gamepad state (triggers 0..1, sticks -1..1 with y up): the vehicle controls and walking.
struct Gamepad {
    bool connected = false;
    float left_trigger = 0, right_trigger = 0;
    vec2 left_stick{0};
    vec2 right_stick{0};
    bool south = false;
};

class Input {
public:
    static constexpr int mouse_buttons = 3;  // 0 left, 1 right, 2 middle

    bool key(Key k) const { return held_[index(k)]; }
    bool key_down(Key k) const { return pressed_[index(k)]; }
    bool key_up(Key k) const { return released_[index(k)]; }
    bool any_key_down() const;

    bool mouse_button(int b) const { return valid(b) && mouse_held_[b]; }
    bool mouse_button_down(int b) const { return valid(b) && mouse_pressed_[b]; }
    bool mouse_button_up(int b) const { return valid(b) && mouse_released_[b]; }
    vec2 mouse_position() const { return mouse_position_; }
    vec2 mouse_delta() const { return mouse_delta_; }

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int id) const;

    DeviceClass device_class = DeviceClass::Desktop;
    bool pointer_visible = true;
    PointerLock pointer_lock = PointerLock::None;
    ivec2 screen_size{1280, 720};
    Gamepad gamepad;

    // --- fed by the backend ---
    void press_key(Key k);
    void release_key(Key k);
    void set_mouse_position(vec2 p);
    void add_mouse_delta(vec2 d) { mouse_delta_ += d; }
    void press_mouse(int b);
    void release_mouse(int b);
    void touch_down(int id, vec2 p);
    void touch_move(int id, vec2 p);
    void touch_up(int id);
    // The window went to the background this frame (another program took the keyboard).
    void lose_focus() { focus_lost_ = true; }
    bool focus_lost() const { return focus_lost_; }
    // After a frame: this frame's presses, releases, deltas and ended touches are forgotten.
    void end_frame();
    void release_all();

private:
    static std::size_t index(Key k) { return std::size_t(k); }
    static bool valid(int b) { return b >= 0 && b < mouse_buttons; }

    std::array<bool, std::size_t(Key::Count)> held_{}, pressed_{}, released_{};
    std::array<bool, mouse_buttons> mouse_held_{}, mouse_pressed_{}, mouse_released_{};
    vec2 mouse_position_{640, 360};
    vec2 mouse_delta_{0};
    std::vector<Touch> touches_;
    bool focus_lost_ = false;
};

}  // namespace vid
