#pragma once
// An animator state machine as data (content/controllers/NAME.json): integer parameters, named
// states each playing a clip, and transitions on parameter conditions. See
// content/controllers/README.md for the file format.
#include <map>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace vid {

// What a clip track keys on its object.
enum class AnimProperty {
    Position,          // transform local position (vec3)
    Rotation,          // transform local rotation, Euler degrees (vec3)
    Scale,             // transform local scale (vec3)
    AnchoredPosition,  // UI layout anchored position (vec2)
    SizeDelta,         // UI layout size (vec2)
    Color,             // the graphic's colour (image or text, rgba)
    Alpha,             // the graphic's alpha alone (float)
    Active,            // the object's active flag (steps, no blending)
};

struct AnimKey {
    float time = 0;
    vec4 value{0};  // the property's components, unused ones 0
    bool operator==(const AnimKey&) const = default;
};

struct AnimTrack {
    std::string object;  // path below the animator's object; empty for the object itself
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  // sorted by time
    int path = -1;              // `object` as an index into the controller's track_paths
    bool operator==(const AnimTrack&) const = default;
};

struct AnimClip {
    float length = 0;  // seconds; the longest key when not given
    bool loop = false;
    std::vector<AnimTrack> tracks;
    bool operator==(const AnimClip&) const = default;
};

struct AnimCondition {
    enum class Op { Equals, NotEqual, Greater, Less };
    std::string parameter;
    Op op = Op::Equals;
    int value = 0;
    bool holds(int parameter_value) const;
    bool operator==(const AnimCondition&) const = default;
};

struct AnimTransition {
    int from = -1;  // state index, -1 for any state
    int to = 0;
    std::vector<AnimCondition> conditions;
    // Fraction of the source state's clip that must have played (-1: none needed).
    float exit_time = -1;
    bool operator==(const AnimTransition&) const = default;
};

struct AnimState {
    std::string name;
    float speed = 1;
    AnimClip clip;
    bool operator==(const AnimState&) const = default;
};

class AnimatorController {
public:
    std::string name;
    std::map<std::string, int> parameters;  // name -> default value
    std::vector<AnimState> states;
    int default_state = 0;
    // Any-state transitions first, then those from states, each group in file order.
    std::vector<AnimTransition> transitions;

    // The distinct objects the tracks key, in the order first keyed: an animator finds each once,
    // however many states and tracks key it. Filled (with each track's `path`) by index_track_paths.
    std::vector<std::string> track_paths;

    int find_state(const std::string& state_name) const;
    // Numbers the tracks' objects into track_paths; does nothing once done.
    void index_track_paths();
    bool operator==(const AnimatorController&) const = default;
};

// Parses a controller file's text; `label` names it in errors ("file:line: what is wrong").
bool parse_animator_controller(const std::string& text, const std::string& label, AnimatorController& out,
                               std::string& error);
// The two readings it is made of: the quick one takes plain JSON without a fault and says no to
// anything else (leaving `out` as it was); the full one reads any text and words every fault.
// Where the quick one says yes, the full one reads the same controller.
bool quick_read_animator_controller(const std::string& text, AnimatorController& out);
bool parse_animator_controller_in_full(const std::string& text, const std::string& label, AnimatorController& out,
                                       std::string& error);
// The controller called `name` in content/controllers, loaded once and kept for the run.
AnimatorController* load_animator_controller(const std::string& content_root, const std::string& name,
                                             std::string& error);

template <>
struct FieldCodec<AnimatorController*> {
    static std::string name() { return "animator controller"; }
    static bool decode(const Json& j, AnimatorController*& out, const RefResolver& r, std::string& error);
    static Json encode(const AnimatorController* v) { return v ? Json(v->name) : Json(); }
};

}  // namespace vid
