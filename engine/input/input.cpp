/*
 * Turns the backend's events into two kinds of state: what is held, and what changed this frame.
 * Presses and releases set both. end_frame clears the changes and keeps the held state, so each
 * frame must feed events, let components read, and then call end_frame. Touches follow the same
 * cycle, and an ended one stays listed until that call.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vid {
namespace {
constexpr std::string_view key_names[] = {
    "A",         "B",       "C",  "D",     "E",     "F",      "G",         "H",   "I",         "J",          "K",
    "L",         "M",       "N",  "O",     "P",     "Q",      "R",         "S",   "T",         "U",          "V",
    "W",         "X",       "Y",  "Z",     "0",     "1",      "2",         "3",   "4",         "5",          "6",
    "7",         "8",       "9",  "Space", "Enter", "Escape", "Backspace", "Tab", "LeftShift", "RightShift", "LeftCtrl",
    "RightCtrl", "LeftAlt", "Up", "Down",  "Left",  "Right",  "F1",        "F2",  "F3",        "F4",         "F5",
    "F6",        "F7",      "F8", "F9",    "F10",   "F11",    "F12"};
// Names are found by casting Key to an index, so the table must follow the enum's order. This
// checks only the count; two swapped names would still compile.
static_assert(std::size(key_names) == std::size_t(Key::Count));

// The sizes are compared first because std::equal takes b's length on trust and would read past a
// shorter b.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);  // a negative char is outside tolower's domain
           });
}
}  // namespace

std::optional<Key> key_from_name(std::string_view name) {
    for (std::size_t i = 0; i < std::size(key_names); ++i)
        if (same_name(key_names[i], name)) return Key(i);
    // Aliases work one way: "Return" gives Key::Enter, whose key_name is "Enter".
    if (same_name(name, "Return")) return Key::Enter;
    if (same_name(name, "Esc")) return Key::Escape;
    if (same_name(name, "Shift")) return Key::LeftShift;
    return std::nullopt;
}

// Key::Count is not a key and would index past the table.
std::string_view key_name(Key key) { return key_names[std::size_t(key)]; }

bool Input::any_key_down() const { return std::find(pressed_.begin(), pressed_.end(), true) != pressed_.end(); }

const Touch* Input::touch(int id) const {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::press_key(Key k) {
    // A repeated press of a key already held raises no new pressed flag. A press and release
    // within one frame leave both flags set and the key not held.
    if (!held_[index(k)]) pressed_[index(k)] = true;
    held_[index(k)] = true;
}

void Input::release_key(Key k) {
    if (held_[index(k)]) released_[index(k)] = true;
    held_[index(k)] = false;
}

void Input::set_mouse_position(vec2 p) { mouse_position_ = p; }

void Input::press_mouse(int b) {
    if (!valid(b)) return;
    if (!mouse_held_[b]) mouse_pressed_[b] = true;
    mouse_held_[b] = true;
}

void Input::release_mouse(int b) {
    if (!valid(b)) return;
    if (mouse_held_[b]) mouse_released_[b] = true;
    mouse_held_[b] = false;
}

void Input::touch_down(int id, vec2 p) {
    for (auto& t : touches_) {
        if (t.id == id) {  // a touch that ends and starts again in one frame
            t.delta = p - t.position;
            t.position = p;
            t.phase = TouchPhase::Began;
            return;
        }
    }
    touches_.push_back(Touch{id, p, vec2(0), TouchPhase::Began});
}

void Input::touch_move(int id, vec2 p) {
    for (auto& t : touches_) {
        if (t.id != id) continue;
        // Moves add up within a frame: from x 10 to 14 to 19 gives a delta of 4 + 5 = 9.
        t.delta += p - t.position;
        t.position = p;
        // A touch that starts and moves in one frame stays Began, so readers do not miss its
        // start.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        return;
    }
}

void Input::touch_up(int id) {
    for (auto& t : touches_)
        if (t.id == id) t.phase = TouchPhase::Ended;
}

void Input::end_frame() {
    pressed_.fill(false);
    released_.fill(false);
    mouse_pressed_.fill(false);
    mouse_released_.fill(false);
    mouse_delta_ = vec2(0);
    focus_lost_ = false;
    // Ended touches go first; the loop below would turn them Stationary and they would stay in the
    // list.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = vec2(0);
    }
}

// Goes through the release functions so that readers see key_up and mouse_button_up until the next
// end_frame. Touches are left alone.
void Input::release_all() {
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i]) release_key(Key(i));
    for (int b = 0; b < mouse_buttons; ++b) release_mouse(b);
}

}  // namespace vid
