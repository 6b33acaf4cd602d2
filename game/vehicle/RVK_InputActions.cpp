/*
 * Parses the action description embedded below into an asset and looks up its five actions once,
 * at construction, so that reading an input needs no search by name. Construction either sets all
 * five pointers or throws, which is why the accessors dereference them without a check.
 */
#include "game/vehicle/RVK_InputActions.h"

#include <stdexcept>

namespace vid {

// Keyboard and gamepad bindings; the G920 wheel and the headset controllers have their schemes
// but no bindings, as the engine reads neither device.
const char* RVK_InputActions::description() {
    // The map and action names must match the "Map/Action" paths looked up in the constructor, or
    // construction throws. Throttle and Brake name just a positive control with a minimum of 0,
    // while Steering pairs a negative with a positive one, in line with the 0 to 1 and -1 to 1
    // ranges of RVK_Inputs.
    return R"({
  "name": "RVK_InputActions",
  "control_schemes": [
    {"name": "Keyboard Mouse", "requires": ["Keyboard"]},
    {"name": "Gamepad"}, {"name": "G920"}, {"name": "Oculus Quest"}
  ],
  "maps": [
    {"name": "Vehicle", "actions": [
      {"name": "Throttle", "kind": "value", "bindings": [
        {"positive": "<Keyboard>/W", "minimum": 0, "groups": ["Keyboard Mouse"]},
        {"positive": "<Keyboard>/Up", "minimum": 0, "groups": ["Keyboard Mouse"]},
        {"positive": "<Gamepad>/rightTrigger", "minimum": 0, "groups": ["Gamepad"]}]},
      {"name": "Brake", "kind": "value", "bindings": [
        {"positive": "<Keyboard>/S", "minimum": 0, "groups": ["Keyboard Mouse"]},
        {"positive": "<Keyboard>/Down", "minimum": 0, "groups": ["Keyboard Mouse"]},
        {"positive": "<Gamepad>/leftTrigger", "minimum": 0, "groups": ["Gamepad"]}]},
      {"name": "Steering", "kind": "value", "bindings": [
        {"negative": "<Keyboard>/A", "positive": "<Keyboard>/D", "groups": ["Keyboard Mouse"]},
        {"negative": "<Keyboard>/Left", "positive": "<Keyboard>/Right", "groups": ["Keyboard Mouse"]},
        {"negative": "<Gamepad>/leftStick/left", "positive": "<Gamepad>/leftStick/right", "groups": ["Gamepad"]}]},
      {"name": "Handbrake", "kind": "button", "bindings": [
        {"path": "<Keyboard>/Space", "groups": ["Keyboard Mouse"]},
        {"path": "<Gamepad>/buttonSouth", "groups": ["Gamepad"]}]}
    ]},
    {"name": "Camera", "actions": [
      {"name": "Orbit", "kind": "value", "bindings": [
        {"path": "<Mouse>/delta", "scale": [0.25, 0.25], "groups": ["Keyboard Mouse"]},
        {"path": "<Gamepad>/rightStick", "groups": ["Gamepad"]}]}
    ]}
  ]
})";
}

RVK_InputActions::RVK_InputActions() {
    std::string error;
    // Malformed JSON makes parse throw its own exception before from_json runs; the error text is
    // for JSON that parses but is refused as an asset.
    asset_ = InputActionAsset::from_json(nlohmann::json::parse(description()), error);
    // The description ships inside the game: a fault in it is ours, caught by the tests.
    if (!asset_) throw std::logic_error("RVK_InputActions: " + error);
    // Turns a missing action into an exception that names it, so a renamed action fails here and
    // not as a null dereference at the first read.
    auto action = [&](const char* name) {
        const InputAction* a = asset_->find_action(name);
        if (!a) throw std::logic_error(std::string("RVK_InputActions: no action ") + name);
        return a;
    };
    throttle_ = action("Vehicle/Throttle");
    brake_ = action("Vehicle/Brake");
    steering_ = action("Vehicle/Steering");
    handbrake_ = action("Vehicle/Handbrake");
    orbit_ = action("Camera/Orbit");
}

}  // namespace vid
