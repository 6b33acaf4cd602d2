/*
 * Turns the JSON text of a controller into an AnimatorController and keeps each one loaded from
 * disk, so that later requests for the same path share it. A field's decode goes to
 * load_animator_controller, which checks the name, looks in controller_library and otherwise reads
 * the file and parses it. Parsing tries the quick reading first and falls back to the full one.
 * Both run the same Parser template, which turns state names into indices as it goes and so needs
 * parameters and states read before what refers to them. Track paths are numbered separately, by
 * index_track_paths.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/scene/json_lines.h"
#include "engine/scene/plain_json.h"

namespace vid {

// The parameter's current value stands on the left and the stored number on the right: with
// Op::Greater and value 2, 3 holds and 2 does not.
bool AnimCondition::holds(int v) const {
    switch (op) {
    case Op::Equals: return v == value;
    case Op::NotEqual: return v != value;
    case Op::Greater: return v > value;
    case Op::Less: return v < value;
    }
    // Reached only if op holds something outside the four enumerators; such a condition never
    // holds.
    return false;
}

// Also used while the states are still being read, when it sees only those already added. Its -1
// means not found, but a transition's from uses -1 for any state, so a caller must check the
// result before storing it there.
int AnimatorController::find_state(const std::string& state_name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state_name) return int(i);
    return -1;
}

namespace {

// Ties a property's spelling in the file to its enum value and to the shape of value its keys
// take; value() and value_error() both go by components.
struct PropertyInfo {
    const char* name;
    AnimProperty property;
    int components;  // 0: a boolean
};

// A property added here is accepted by track() at once, but the message there lists the names by
// hand and has to be extended with it.
constexpr PropertyInfo properties[] = {
    {"position", AnimProperty::Position, 3},    {"rotation", AnimProperty::Rotation, 3},
    {"scale", AnimProperty::Scale, 3},          {"anchored_position", AnimProperty::AnchoredPosition, 2},
    {"size_delta", AnimProperty::SizeDelta, 2}, {"color", AnimProperty::Color, 4},
    {"alpha", AnimProperty::Alpha, 1},          {"active", AnimProperty::Active, 0},
};

// These overloads let Parser use one body for both kinds of JSON value. The Json versions throw on
// a value of another type, so every caller checks is_string or is_boolean first.
std::string text_of(const Json& j) { return j.get<std::string>(); }
std::string text_of(const PlainValue& j) { return std::string(j.text()); }
bool truth_of(const Json& j) { return j.get<bool>(); }
bool truth_of(const PlainValue& j) { return j.node().boolean; }

// Reads a controller from nlohmann's json (Value = Json, with `doc` for the lines of faults) or from
// the quick reading (Value = PlainValue, no doc: a fault only says no, and the full reading runs).
template <class Value>
class Parser {
public:
    // Only references are kept, so all the arguments but doc, which may be null, must outlive the
    // parser.
    Parser(const Value& root, const JsonDoc* doc, const std::string& label, AnimatorController& out, std::string& error)
        : root_(root), doc_(doc), label_(label), out_(out), error_(error) {}

    // The order of the sections matters: conditions are checked against the declared parameters,
    // and default_state and transitions against the finished list of states. A fault stops the
    // reading where it is and leaves out_ partly filled.
    bool run() {
        const Value& root = root_;
        if (!root.is_object()) return fail("", "a controller file is an object");
        if (!keys_only(root, "", {"parameters", "default_state", "states", "transitions"})) return false;
        if (root.contains("parameters")) {
            const auto& params = root["parameters"];
            if (!params.is_object()) return fail("/parameters", "\"parameters\" maps names to integer defaults");
            for (const auto& [key, value] : params.items()) {
                const std::string name(key);
                // The entry is created before its value is read, so a bad default leaves the name
                // behind in out_.
                if (!json_int(value, out_.parameters[name]))
                    return fail("/parameters/" + name, "parameter \"" + name + "\": expected an integer default");
            }
        }
        // The key is tested before it is indexed, here and throughout, because nlohmann's const
        // operator[] requires the key to exist.
        if (!root.contains("states") || !root["states"].is_array() || root["states"].empty())
            return fail("/states", "a controller needs a list of \"states\"");
        for (std::size_t i = 0; i < root["states"].size(); ++i)
            if (!state(root["states"][i], "/states/" + std::to_string(i))) return false;
        // Without this key the default stays 0, the first state, which exists because an empty
        // list was refused above.
        if (root.contains("default_state")) {
            const auto& d = root["default_state"];
            const int index = d.is_string() ? out_.find_state(text_of(d)) : -1;
            if (index < 0) return fail("/default_state", "\"default_state\" names no state");
            out_.default_state = index;
        }
        if (root.contains("transitions")) {
            if (!root["transitions"].is_array()) return fail("/transitions", "\"transitions\" is a list");
            // Collected apart so that any-state transitions end up first, whatever the file's
            // order: A to B, any to C, B to A becomes any to C, A to B, B to A. A single entry
            // whose "from" lists both "any" and a state puts one transition in each list.
            std::vector<AnimTransition> any, from_states;
            for (std::size_t i = 0; i < root["transitions"].size(); ++i) {
                std::vector<AnimTransition> made;
                if (!transition(root["transitions"][i], "/transitions/" + std::to_string(i), made)) return false;
                for (auto& t : made) (t.from < 0 ? any : from_states).push_back(std::move(t));
            }
            out_.transitions = std::move(any);
            out_.transitions.insert(out_.transitions.end(), from_states.begin(), from_states.end());
        }
        return true;
    }

private:
    // Always returns false so that callers can return it directly. The pointer is the JSON path of
    // the faulty value, which the document turns into a line; without a document the error text is
    // left untouched.
    bool fail(const std::string& pointer, const std::string& what) {
        if (doc_) error_ = label_ + ":" + std::to_string(doc_->line_of(pointer)) + ": " + what;
        return false;
    }

    // Refuses a misspelt key instead of ignoring it. The caller must already know that j is an
    // object.
    bool keys_only(const Value& j, const std::string& at, std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, value] : j.items())
            if (std::find(allowed.begin(), allowed.end(), std::string_view(key)) == allowed.end())
                return fail(at + "/" + std::string(key), "unknown key \"" + std::string(key) + "\"");
        return true;
    }

    // An absent key succeeds and leaves out at the default it came with; a value equal to lo is
    // accepted.
    bool number(const Value& j, const std::string& at, const char* key, float& out, float lo) {
        if (!j.contains(key)) return true;
        float v = 0;
        if (!json_float(j[key], v) || v < lo)
            return fail(at + "/" + key,
                        std::string("\"") + key + "\": expected a number of at least " + std::to_string(lo));
        out = v;
        return true;
    }

    // The state is built locally and added only once all of it has been read.
    bool state(const Value& j, const std::string& at) {
        if (!j.is_object()) return fail(at, "a state is an object");
        if (!keys_only(j, at, {"name", "speed", "loop", "length", "tracks"})) return false;
        AnimState s;
        if (!j.contains("name") || !j["name"].is_string() || text_of(j["name"]).empty())
            return fail(at, "a state needs a \"name\"");
        s.name = text_of(j["name"]);
        // Names must be unique because everything later finds a state by name and would only reach
        // the first.
        if (out_.find_state(s.name) >= 0) return fail(at + "/name", "a second state called \"" + s.name + "\"");
        if (!number(j, at, "speed", s.speed, 0) || !number(j, at, "length", s.clip.length, 0)) return false;
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean()) return fail(at + "/loop", "\"loop\": expected true or false");
            s.clip.loop = truth_of(j["loop"]);
        }
        // A given length wins even over longer keys. Otherwise the latest key of all the tracks
        // sets it: tracks ending at 0.5 and 1.2 make 1.2, and a state without tracks stays at 0.
        const bool length_given = j.contains("length");
        if (j.contains("tracks")) {
            const auto& tracks = j["tracks"];
            if (!tracks.is_array()) return fail(at + "/tracks", "\"tracks\" is a list");
            s.clip.tracks.reserve(tracks.size());
            for (std::size_t i = 0; i < tracks.size(); ++i) {
                AnimTrack track;
                if (!this->track(tracks[i], at + "/tracks/" + std::to_string(i), track)) return false;
                // back() relies on track() refusing an empty key list, and has to be read before
                // the track is moved away below.
                if (!length_given) s.clip.length = std::max(s.clip.length, track.keys.back().time);
                s.clip.tracks.push_back(std::move(track));
            }
        }
        out_.states.push_back(std::move(s));
        return true;
    }

    // Leaves t.path at -1, which is how index_track_paths recognises a track it has yet to number.
    bool track(const Value& j, const std::string& at, AnimTrack& t) {
        if (!j.is_object()) return fail(at, "a track is an object");
        if (!keys_only(j, at, {"object", "property", "keys"})) return false;
        if (j.contains("object")) {
            if (!j["object"].is_string()) return fail(at + "/object", "\"object\": expected a path below the animator");
            t.object = text_of(j["object"]);
        }
        const PropertyInfo* info = nullptr;
        if (j.contains("property") && j["property"].is_string()) {
            const std::string property = text_of(j["property"]);
            for (const auto& p : properties)
                if (property == p.name) info = &p;
        }
        if (!info)
            return fail(at + "/property",
                        "\"property\": one of position, rotation, scale, anchored_position, "
                        "size_delta, color, alpha, active");
        t.property = info->property;
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
            return fail(at + "/keys", "a track needs \"keys\": [[time, value], ...]");
        const auto& keys = j["keys"];
        t.keys.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The key's pointer is only spelled out for a fault: a cast controller has thousands of keys.
            const auto k = [&] { return at + "/keys/" + std::to_string(i); };
            const auto& key = keys[i];
            // Starts at zero so that components the property does not use stay 0.
            AnimKey out{0, vec4(0)};
            if (!key.is_array() || key.size() != 2 || !json_float(key[0], out.time) || out.time < 0)
                return fail(k(), "a key is [time, value] with a time of 0 or more");
            // Equal times are allowed, so a value can jump: times 0, 1, 1 pass, while 1, 0.5 is
            // refused.
            if (!t.keys.empty() && out.time < t.keys.back().time) return fail(k(), "keys go in order of time");
            if (!value(key[1], *info, out.value)) return fail(k() + "/1", value_error(*info));
            t.keys.push_back(out);
        }
        return true;
    }

    // Colour has its own wording because it takes two lengths; the default case serves the
    // properties of two and three components.
    static std::string value_error(const PropertyInfo& info) {
        switch (info.components) {
        case 0: return std::string(info.name) + ": expected true or false";
        case 1: return std::string(info.name) + ": expected a number";
        case 4: return "color: expected [r, g, b] or [r, g, b, a]";
        default: return std::string(info.name) + ": expected a list of " + std::to_string(info.components) + " numbers";
        }
    }

    // Reads one key's value in the shape the property calls for. On failure out may already hold
    // some of the components.
    static bool value(const Value& v, const PropertyInfo& info, vec4& out) {
        if (info.components == 0) {
            if (!v.is_boolean()) return false;
            // A boolean is kept as 1 or 0 in x, so every property shares the one key type.
            out.x = truth_of(v) ? 1.0f : 0.0f;
            return true;
        }
        if (info.components == 1) {
            return json_float(v, out.x);
        }
        if (!v.is_array()) return false;
        const bool colour = info.property == AnimProperty::Color;
        if (!(v.size() == std::size_t(info.components) || (colour && v.size() == 3))) return false;
        // A colour of three numbers is opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1). No other
        // property may leave out a component.
        out = colour ? vec4(0, 0, 0, 1) : vec4(0);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!json_float(v[i], out[int(i)])) return false;
        }
        return true;
    }

    // One transition for each state it leaves from ("from" is a state, a list of states, or "any").
    bool transition(const Value& j, const std::string& at, std::vector<AnimTransition>& made) {
        if (!j.is_object()) return fail(at, "a transition is an object");
        if (!keys_only(j, at, {"from", "to", "when", "exit_time"})) return false;
        AnimTransition t;
        // Fills from_, which the loop at the end turns into one transition for each source.
        if (!leave_from(j, at)) return false;
        if (!j.contains("to") || !j["to"].is_string()) return fail(at, "a transition needs \"to\"");
        t.to = out_.find_state(text_of(j["to"]));
        if (t.to < 0) return fail(at + "/to", "\"to\": no state called \"" + text_of(j["to"]) + "\"");
        // When given it must be 0 or more, so the default of -1 can only mean that none was given.
        if (!number(j, at, "exit_time", t.exit_time, 0)) return false;
        if (j.contains("when")) {
            const auto& when = j["when"];
            if (!when.is_array()) return fail(at + "/when", "\"when\" is a list of conditions like \"aksi == 2\"");
            for (std::size_t i = 0; i < when.size(); ++i) {
                AnimCondition c;
                if (!condition(when[i], c))
                    return fail(
                        at + "/when/" + std::to_string(i),
                        "a condition is \"PARAMETER OP NUMBER\" with OP one of == != > < and a declared parameter");
                t.conditions.push_back(c);
            }
        }
        // With neither there would be nothing for the transition to wait for. An exit_time of 0
        // counts as given.
        if (t.conditions.empty() && t.exit_time < 0)
            return fail(at, "a transition needs conditions (\"when\") or an \"exit_time\"");
        // With idle as state 0 and walk as state 1, "from": ["idle", "walk"] makes two copies that
        // differ only in from, 0 and 1.
        for (int from : from_) {
            t.from = from;
            made.push_back(t);
        }
        return true;
    }

    // Reads a lone string as a list of one, so both forms share the loop. from_ is a member reused
    // by every transition and must be cleared first, or the sources of the previous one would
    // carry over.
    bool leave_from(const Value& j, const std::string& at) {
        from_.clear();
        const bool one = j.contains("from") && j["from"].is_string();
        if (!one && !(j.contains("from") && j["from"].is_array() && !j["from"].empty()))
            return fail(at, "a transition needs \"from\": a state, a list of states, or \"any\"");
        const auto& from = j["from"];
        for (std::size_t i = 0; i < (one ? 1 : from.size()); ++i) {
            const auto& name = one ? from : from[i];
            const std::string where = one ? at + "/from" : at + "/from/" + std::to_string(i);
            if (!name.is_string()) return fail(where, "\"from\": expected a state's name");
            const std::string n = text_of(name);
            // "any" is compared before the states are searched, so it means any state even if a
            // state bears that name. The check below keeps its -1 apart from that of an unknown
            // name.
            const int index = n == "any" ? -1 : out_.find_state(n);
            if (n != "any" && index < 0) return fail(where, "\"from\": no state called \"" + n + "\"");
            from_.push_back(index);
        }
        return true;
    }

    // The three parts are split at white space: "aksi == 2" is read, but "aksi==2" is a single
    // word and refused. Reading rest catches anything left over, so "aksi == 2.5" fails on the
    // ".5" after the 2.
    bool condition(const Value& j, AnimCondition& c) {
        if (!j.is_string()) return false;
        std::istringstream in(text_of(j));
        std::string op, rest;
        long v;
        if (!(in >> c.parameter >> op >> v) || (in >> rest)) return false;
        // Where long is wider than int, a number too large for int would otherwise be changed by
        // the cast below.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        // Requiring a declared parameter turns a misspelt name into a load error.
        if (!out_.parameters.count(c.parameter)) return false;
        if (op == "==")
            c.op = AnimCondition::Op::Equals;
        else if (op == "!=")
            c.op = AnimCondition::Op::NotEqual;
        else if (op == ">")
            c.op = AnimCondition::Op::Greater;
        else if (op == "<")
            c.op = AnimCondition::Op::Less;
        else
            return false;
        c.value = int(v);
        return true;
    }

    const Value& root_;
    const JsonDoc* doc_;
    const std::string& label_;
    AnimatorController& out_;
    std::string& error_;
    // State indices the current transition leaves from, -1 for any; valid from one leave_from to
    // the next.
    std::vector<int> from_;
};

// Owns every loaded controller, keyed by full path, so the same name under two content roots gives
// two entries. Holding them by pointer keeps the addresses handed out valid as the map grows.
std::map<std::string, std::unique_ptr<AnimatorController>>& controller_library() {
    static std::map<std::string, std::unique_ptr<AnimatorController>> controllers;
    return controllers;
}

// Separators are not among the allowed characters, so a name cannot lead into another folder:
// "hero.v2" passes, "a/b" and "..x" do not.
bool is_plain_controller_name(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for a negative char.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace

// Gives equal object strings one number: tracks on hand, head, hand get paths 0, 1, 0 and
// track_paths becomes hand, head.
void AnimatorController::index_track_paths() {
    // Keyed by the tracks' own strings, which stay put while track_paths grows.
    std::map<std::string_view, int> numbered;
    // Starts from the tracks numbered by an earlier call, so tracks added since then reuse the
    // number of an object already known.
    for (const AnimState& state : states)
        for (const AnimTrack& track : state.clip.tracks)
            if (track.path >= 0) numbered.try_emplace(track.object, track.path);
    for (AnimState& state : states)
        for (AnimTrack& track : state.clip.tracks) {
            if (track.path >= 0) continue;
            // The number offered is the next free place in track_paths, so a fresh object must be
            // appended right away for the two to agree.
            const auto [it, fresh] = numbered.try_emplace(track.object, int(track_paths.size()));
            if (fresh) track_paths.push_back(track.object);
            track.path = it->second;
        }
}

bool parse_animator_controller(const std::string& text, const std::string& label, AnimatorController& out,
                               std::string& error) {
    // Our own files are plain JSON and read quickly; anything else, and every fault, is read in full,
    // so what is refused and how it is worded does not depend on the quick reading.
    return quick_read_animator_controller(text, out) || parse_animator_controller_in_full(text, label, out, error);
}

// Reads into a controller of its own, because the full reading may follow on the same out: states
// left by a failed attempt would then be reported as duplicates.
bool quick_read_animator_controller(const std::string& text, AnimatorController& out) {
    PlainJson plain;
    if (!plain.read(text)) return false;
    AnimatorController quick;
    std::string ignored;
    const std::string label;
    if (!Parser<PlainValue>(PlainValue(plain, 0), nullptr, label, quick, ignored).run()) return false;
    // Only what the file holds is moved; out keeps its name, which the loader sets before parsing.
    out.parameters = std::move(quick.parameters);
    out.states = std::move(quick.states);
    out.default_state = quick.default_state;
    out.transitions = std::move(quick.transitions);
    return true;
}

// Adds straight to out, so it expects one without states, and on a fault leaves it partly filled.
bool parse_animator_controller_in_full(const std::string& text, const std::string& label, AnimatorController& out,
                                       std::string& error) {
    JsonDoc doc;
    if (!parse_json_with_lines(text, doc, error)) {
        error = label + ": " + error;
        return false;
    }
    return Parser<Json>(doc.root, &doc, label, out, error).run();
}

// The library keeps ownership of the result, and everyone asking for the same path gets the same
// object, so a change to it reaches them all. Null comes with error set.
AnimatorController* load_animator_controller(const std::string& content_root, const std::string& name,
                                             std::string& error) {
    // Controller names come from content and only ever reach into the controllers folder.
    if (!is_plain_controller_name(name)) {
        error = "\"" + name + "\" is not a controller name (letters, digits, '_', '-' and '.')";
        return nullptr;
    }
    const std::string path = content_root + "/controllers/" + name + ".json";
    auto& controllers = controller_library();
    if (auto found = controllers.find(path); found != controllers.end()) return found->second.get();
    std::ifstream in(path);
    if (!in) {
        error = "no animator controller \"" + name + "\" (" + path + ")";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto controller = std::make_unique<AnimatorController>();
    controller->name = name;
    // Stored only after a successful parse: a failed controller is dropped here, and the next
    // request reads the file again.
    if (!parse_animator_controller(text.str(), path, *controller, error)) return nullptr;
    return (controllers[path] = std::move(controller)).get();
}

// Null in the content is a valid way to say no controller. A name that fails to load also leaves
// out null, so callers must go by the returned bool.
bool FieldCodec<AnimatorController*>::decode(const Json& j, AnimatorController*& out, const RefResolver&,
                                             std::string& error) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected the name of a controller in content/controllers";
        return false;
    }
    const std::string root = current_content_root();
    out = load_animator_controller(root, j.get<std::string>(), error);
    return out != nullptr;
}

}  // namespace vid
