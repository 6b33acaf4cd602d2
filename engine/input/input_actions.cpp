/*
 * Loads named input actions from JSON and reads their values from the current Input. Loading is
 * strict: the first problem fills error and yields no asset, so names are checked once and not
 * each frame. Reading runs from action to bindings to controls, each handing back a vec2, and the
 * strongest binding decides the action. Single-valued controls put their value in x and leave y at
 * 0, which the negative/positive pairs and buttons rely on.
 */
#include "engine/input/input_actions.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/input/input.h"

namespace vid {

using Json = nlohmann::json;

namespace {

// Sticks rest a little off centre and rarely reach the rim: below the inner radius reads 0, past
// the outer one reads full.
constexpr float stick_dead_inner = 0.125f;
constexpr float stick_dead_outer = 0.925f;

// Rescales the stick's length and keeps its direction. A length of 0.525 gives (0.525 - 0.125) /
// 0.8 = 0.5, so the value rises smoothly from 0 at the inner radius. The early return also keeps a
// centred stick from dividing by zero.
vec2 dead_zoned(vec2 stick) {
    const float length = glm::length(stick);
    if (length <= stick_dead_inner) return vec2(0);
    const float scaled = std::min((length - stick_dead_inner) / (stick_dead_outer - stick_dead_inner), 1.0f);
    return stick / length * scaled;
}

// A stick's component, or one of its four half-axes.
bool stick_part(vec2 stick, const std::string& part, vec2& out) {
    // Each single part lands in out.x, even the vertical ones. Half-axes are never negative: with
    // stick.x at -0.7, "left" reads 0.7 and "right" reads 0. An unknown part returns false and
    // leaves out untouched.
    if (part.empty())
        out = stick;
    else if (part == "x")
        out = vec2(stick.x, 0);
    else if (part == "y")
        out = vec2(stick.y, 0);
    else if (part == "left")
        out = vec2(std::max(0.0f, -stick.x), 0);
    else if (part == "right")
        out = vec2(std::max(0.0f, stick.x), 0);
    else if (part == "up")
        out = vec2(std::max(0.0f, stick.y), 0);
    else if (part == "down")
        out = vec2(std::max(0.0f, -stick.y), 0);
    else
        return false;
    return true;
}

// The result says whether the control's name is known, not whether a pad is there. A disconnected
// pad reads 0 under a valid name, which lets parse_control test names against a default Gamepad.
bool gamepad_control(const Gamepad& pad, const std::string& control, vec2& out) {
    if (control == "leftTrigger")
        out = vec2(pad.connected ? pad.left_trigger : 0, 0);
    else if (control == "rightTrigger")
        out = vec2(pad.connected ? pad.right_trigger : 0, 0);
    else if (control == "buttonSouth")
        out = vec2(pad.connected && pad.south ? 1 : 0, 0);
    else {
        for (const char* stick : {"leftStick", "rightStick"}) {
            const std::string s = stick;
            if (control.rfind(s, 0) != 0) continue;
            std::string part = control.substr(s.size());
            // "leftStick" alone means the whole stick, while "leftStick/x" picks a part. The slash
            // is required, so "leftStickx" is refused.
            if (!part.empty()) {
                if (part[0] != '/') return false;
                part.erase(0, 1);
            }
            const vec2 raw = !pad.connected ? vec2(0) : s == "leftStick" ? pad.left_stick : pad.right_stick;
            // The dead zone works on the whole stick before a part is taken, so a small sideways
            // lean still counts while the stick is pushed far forward.
            return stick_part(dead_zoned(raw), part, out);
        }
        return false;
    }
    return true;
}

bool parse_control(const Json& j, InputControl& out, std::string& error) {
    if (!j.is_string()) {
        error = "a control is a text like \"<Keyboard>/W\"";
        return false;
    }
    const std::string path = j.get<std::string>();
    // For "<Gamepad>/leftStick/x", close is 8: the device is the 7 characters from 1, "Gamepad",
    // and the control is everything from 10, "leftStick/x".
    const auto close = path.find(">/");
    if (path.empty() || path[0] != '<' || close == std::string::npos) {
        error = "control \"" + path + "\" is not \"<Device>/control\"";
        return false;
    }
    const std::string device = path.substr(1, close - 1);
    out.control = path.substr(close + 2);
    if (device == "Keyboard")
        out.device = InputControl::Device::Keyboard;
    else if (device == "Mouse")
        out.device = InputControl::Device::Mouse;
    else if (device == "Gamepad")
        out.device = InputControl::Device::Gamepad;
    else {
        error = "unknown device \"" + device + "\" in \"" + path + "\"";
        return false;
    }
    // Check the control exists now, not every frame.
    vec2 probe;
    // Only the yes or no matters here; the probed value is thrown away. The mouse offers "delta"
    // alone, so reading a mouse control need not look at its name.
    const bool known = out.device == InputControl::Device::Keyboard ? key_from_name(out.control).has_value()
                       : out.device == InputControl::Device::Mouse  ? out.control == "delta"
                                                                    : gamepad_control(Gamepad{}, out.control, probe);
    if (!known) {
        error = "unknown control \"" + path + "\"";
        return false;
    }
    return true;
}

// Refuses numbers that are not finite as a float. out may already be overwritten when this returns
// false, so callers must give up on the binding.
bool number(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
}

bool parse_binding(const Json& j, InputBinding& b, std::string& error) {
    if (!j.is_object()) {
        error = "a binding is an object";
        return false;
    }
    static const std::set<std::string> keys = {"path", "negative", "positive", "minimum", "maximum", "scale", "groups"};
    // Keys may come in any order, so rules that span several keys wait until after the loop. An
    // unknown key is an error, which brings a misspelt one to light.
    for (auto& [key, value] : j.items()) {
        if (!keys.count(key)) {
            error = "unknown key \"" + key + "\" in a binding";
            return false;
        }
        InputControl c;
        if (key == "path" || key == "negative" || key == "positive") {
            if (!parse_control(value, c, error)) return false;
            (key == "path" ? b.path : key == "negative" ? b.negative : b.positive) = c;
        } else if (key == "minimum" || key == "maximum") {
            if (!number(value, key == "minimum" ? b.minimum : b.maximum)) {
                error = key + ": expected a number";
                return false;
            }
        } else if (key == "scale") {
            if (!value.is_array() || value.size() != 2 || !number(value[0], b.scale.x) ||
                !number(value[1], b.scale.y)) {
                error = "scale: expected [x, y]";
                return false;
            }
        } else {
            if (!value.is_array()) {
                error = "groups: expected a list of scheme names";
                return false;
            }
            for (auto& g : value) {
                if (!g.is_string()) {
                    error = "groups: expected a list of scheme names";
                    return false;
                }
                b.groups.push_back(g.get<std::string>());
            }
        }
    }
    // Equal sides mean both forms were given or neither. One half of a pair is enough, as the
    // missing half reads as 0.
    if (b.path.has_value() == (b.negative || b.positive)) {
        error = "a binding has a \"path\" or a \"negative\"/\"positive\" pair, not both nor neither";
        return false;
    }
    // std::clamp in InputBinding::read requires minimum not to exceed maximum; otherwise its
    // behaviour is undefined.
    if (b.minimum > b.maximum) {
        error = "minimum is above maximum";
        return false;
    }
    return true;
}

// Also establishes that j is an object, which only_keys and the value() lookups in from_json
// depend on, so it must run before them.
bool name_of(const Json& j, std::string& out, const char* what, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        error = std::string(what) + " needs a \"name\"";
        return false;
    }
    out = j["name"].get<std::string>();
    return true;
}

bool only_keys(const Json& j, std::initializer_list<const char*> keys, const std::string& where, std::string& error) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
            error = where + ": unknown key \"" + key + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

vec2 InputControl::read(const Input& input) const {
    switch (device) {
    case Device::Keyboard: {
        // Looks the key up by name once and keeps the answer, even when there is no such key.
        // Comparing the remembered name with control makes a changed control trigger a new lookup.
        if (!key_known_ || key_named_ != control) {
            key_known_ = true;
            key_named_ = control;
            key_ = key_from_name(control);
        }
        return vec2(key_ && input.key(*key_) ? 1 : 0, 0);
    }
    case Device::Mouse: return input.mouse_delta();
    case Device::Gamepad: {
        vec2 v(0);
        // The result can be ignored because an unknown name leaves v at zero.
        gamepad_control(input.gamepad, control, v);
        return v;
    }
    }
    return vec2(0);
}

vec2 InputBinding::read(const Input& input) const {
    // A path is scaled in both components but not limited; minimum and maximum apply to pairs
    // only.
    if (path) return path->read(input) * scale;
    const float pos = positive ? positive->read(input).x : 0;
    const float neg = negative ? negative->read(input).x : 0;
    // Holding both keys of a pair cancels to 0. With analogue halves at 0.8 and 0.3 and a scale of
    // 2, the value is 0.5 * 2 = 1 before the limits apply.
    return vec2(std::clamp((pos - neg) * scale.x, minimum, maximum), 0);
}

// Picks one binding and does not add them up, so a key and a stick used together give no more than
// the stronger of the two. On a tie the earlier binding wins, since only a strictly longer value
// replaces it.
vec2 InputAction::read_vec2(const Input& input) const {
    if (!enabled) return vec2(0);
    vec2 strongest(0);
    for (const auto& b : bindings) {
        const vec2 v = b.read(input);
        if (glm::length(v) > glm::length(strongest)) strongest = v;
    }
    // The threshold is on length after scaling: 0.4 reads 0 and 0.6 reads 1, and an axis at -0.6
    // counts as pressed too.
    if (kind == ActionKind::Button) return vec2(glm::length(strongest) >= 0.5f ? 1 : 0, 0);
    return strongest;
}

// The pointer refers into the actions vector and lasts only until that vector is changed or
// destroyed.
const InputAction* InputActionMap::find(const std::string& action) const {
    for (const auto& a : actions)
        if (a.name == action) return &a;
    return nullptr;
}

std::unique_ptr<InputActionAsset> InputActionAsset::from_json(const Json& j, std::string& error) {
    auto asset = std::make_unique<InputActionAsset>();
    if (!name_of(j, asset->name, "an action description", error)) return nullptr;
    if (!only_keys(j, {"name", "maps", "control_schemes"}, asset->name, error)) return nullptr;
    // Schemes are loaded before maps because each binding's groups are looked up among them; in
    // the other order every group would be unknown. A missing section counts as an empty list.
    for (const Json& s : j.value("control_schemes", Json::array())) {
        ControlScheme scheme;
        if (!name_of(s, scheme.name, "a control scheme", error)) return nullptr;
        if (!only_keys(s, {"name", "requires"}, scheme.name, error)) return nullptr;
        for (const Json& d : s.value("requires", Json::array())) {
            if (!d.is_string()) {
                error = scheme.name + ": requires is a list of device names";
                return nullptr;
            }
            scheme.requires_devices.push_back(d.get<std::string>());
        }
        asset->control_schemes.push_back(std::move(scheme));
    }
    for (const Json& m : j.value("maps", Json::array())) {
        InputActionMap map;
        if (!name_of(m, map.name, "a map", error)) return nullptr;
        if (!only_keys(m, {"name", "actions"}, map.name, error)) return nullptr;
        for (const Json& a : m.value("actions", Json::array())) {
            InputAction action;
            if (!name_of(a, action.name, "an action", error)) return nullptr;
            const std::string where = map.name + "/" + action.name;
            if (!only_keys(a, {"name", "kind", "bindings"}, where, error)) return nullptr;
            // An action without a kind is a value action.
            const std::string kind = a.value("kind", std::string("value"));
            if (kind != "value" && kind != "button") {
                error = where + ": kind is \"value\" or \"button\"";
                return nullptr;
            }
            action.kind = kind == "button" ? ActionKind::Button : ActionKind::Value;
            const Json bindings = a.value("bindings", Json::array());
            for (std::size_t i = 0; i < bindings.size(); ++i) {
                InputBinding b;
                if (!parse_binding(bindings[i], b, error)) {
                    // Puts the place in front of the inner message, as in "walk/move: binding 1:
                    // scale: expected [x, y]". Bindings are counted from 0.
                    error = where + ": binding " + std::to_string(i) + ": " + error;
                    return nullptr;
                }
                for (const auto& g : b.groups) {
                    if (!asset->find_scheme(g)) {
                        error = where + ": binding " + std::to_string(i) + ": unknown control scheme \"" + g + "\"";
                        return nullptr;
                    }
                }
                action.bindings.push_back(std::move(b));
            }
            map.actions.push_back(std::move(action));
        }
        asset->maps.push_back(std::move(map));
    }
    return asset;
}

// read_vec2 looks only at the action's own flag, so the state has to be copied to every action. An
// action added afterwards keeps its own flag until the next call.
void InputActionAsset::enable() {
    enabled_ = true;
    for (auto& m : maps)
        for (auto& a : m.actions) a.enabled = true;
}

void InputActionAsset::disable() {
    enabled_ = false;
    for (auto& m : maps)
        for (auto& a : m.actions) a.enabled = false;
}

// "map/action" splits at the first slash and searches that map alone, giving null if the map is
// absent. A bare name searches the maps in order, so when two maps share an action name the
// earlier map wins.
const InputAction* InputActionAsset::find_action(const std::string& name) const {
    const auto slash = name.find('/');
    if (slash != std::string::npos) {
        const InputActionMap* map = find_map(name.substr(0, slash));
        return map ? map->find(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps)
        if (const InputAction* a = m.find(name)) return a;
    return nullptr;
}

const InputActionMap* InputActionAsset::find_map(const std::string& name) const {
    for (const auto& m : maps)
        if (m.name == name) return &m;
    return nullptr;
}

// from_json also calls this while the asset is still being filled, so it finds just the schemes
// added so far.
const ControlScheme* InputActionAsset::find_scheme(const std::string& name) const {
    for (const auto& s : control_schemes)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace vid
