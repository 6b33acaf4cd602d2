#pragma once
// Named input actions read from bindings on the keyboard, mouse and gamepad, grouped in maps,
// described as data. Every binding of an enabled action is live at once; the action reads as the
// binding pushed furthest this frame (a stick held half right beats a key not pressed).
//
// A description:
//     {"name": "car_controls",
//      "control_schemes": [{"name": "Keyboard Mouse", "requires": ["Keyboard"]}, {"name": "Gamepad"}],
//      "maps": [{"name": "Driving", "actions": [
//        {"name": "Gas", "kind": "value", "bindings": [
//          {"positive": "<Keyboard>/W", "minimum": 0, "groups": ["Keyboard Mouse"]},
//          {"positive": "<Gamepad>/rightTrigger", "minimum": 0, "groups": ["Gamepad"]}]},
//        {"name": "Look", "kind": "value", "bindings": [{"path": "<Mouse>/delta", "scale": [0.25, 0.25]}]},
//        {"name": "Horn", "kind": "button", "bindings": [{"path": "<Keyboard>/Space"}]}]}]}
//
// A binding is one control ("path") or a one-dimensional composite of a "negative" and a
// "positive" control: positive minus negative, clamped to "minimum".."maximum" (-1..1 unless
// told). Controls: "<Keyboard>/KEY" (key names as in the scripts), "<Mouse>/delta",
// "<Gamepad>/leftTrigger", "rightTrigger", "buttonSouth", "leftStick" and "rightStick" (2D, with
// a dead zone) and their "/x", "/y", "/left", "/right", "/up", "/down".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/types.h"
#include "engine/input/input.h"

namespace vid {

enum class ActionKind { Value, Button };

struct InputControl {
    enum class Device { Keyboard, Mouse, Gamepad } device = Device::Keyboard;
    std::string control;  // after the device, e.g. "W" or "leftStick/x"
    vec2 read(const Input& input) const;

private:
    // The key `control` names, looked up once rather than by name every frame.
    mutable std::string key_named_;
    mutable std::optional<Key> key_;
    mutable bool key_known_ = false;
};

struct InputBinding {
    std::optional<InputControl> path;                // a single control
    std::optional<InputControl> negative, positive;  // or a one-dimensional composite
    float minimum = -1, maximum = 1;
    vec2 scale{1};
    std::vector<std::string> groups;  // the control schemes it belongs to

    vec2 read(const Input& input) const;
};

struct InputAction {
    std::string name;
    ActionKind kind = ActionKind::Value;
    std::vector<InputBinding> bindings;
    bool enabled = false;

    // Zero while the action's map is disabled.
    vec2 read_vec2(const Input& input) const;
    float read_float(const Input& input) const { return read_vec2(input).x; }
};

struct InputActionMap {
    std::string name;
    std::vector<InputAction> actions;
    const InputAction* find(const std::string& action) const;
};

struct ControlScheme {
    std::string name;
    std::vector<std::string> requires_devices;
};

class InputActionAsset {
public:
    std::string name;
    std::vector<InputActionMap> maps;
    std::vector<ControlScheme> control_schemes;

    // Builds an asset from its description; a broken description gives nothing and says where.
    static std::unique_ptr<InputActionAsset> from_json(const nlohmann::json& description, std::string& error);

    void enable();
    void disable();
    bool enabled() const { return enabled_; }
    // "Map/Action", or an action's bare name searched in every map.
    const InputAction* find_action(const std::string& name) const;
    const InputActionMap* find_map(const std::string& name) const;
    const ControlScheme* find_scheme(const std::string& name) const;

private:
    bool enabled_ = false;
};

}  // namespace vid
