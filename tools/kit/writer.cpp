/*
 * Turns ordered JSON values into text, keeping keys in insertion order and shortening floats to at
 * most four decimals. One recursive routine produces the flat form of a value, and the scene,
 * document and controller writers build their line layouts around it. Scene objects also pass
 * through a wrapping step that breaks up lists of objects when the flat line is too long. Nothing
 * is kept between calls; text accumulates in a string owned by the caller of each helper.
 */
#include "tools/kit/writer.h"

#include <cmath>
#include <cstdio>

namespace kit {
namespace {

constexpr std::size_t line_width = 118;

// Fixed four-decimal formatting guarantees a decimal point, so stripping zeros stops there and
// never eats integer digits: 100.0 becomes "100.0000", then "100.", then "100". 0.25 ends as
// "0.25".
std::string number_text(double v) {
    if (std::fabs(v) < 5e-5) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

void append(const J& v, std::string& out) {
    switch (v.type()) {
    case J::value_t::object: {
        out += '{';
        bool first = true;
        for (auto& [key, value] : v.items()) {
            if (!first) out += ", ";
            first = false;
            // Dumping the key as a JSON string adds the quotes and escapes.
            out += J(key).dump();
            out += ": ";
            append(value, out);
        }
        out += '}';
        break;
    }
    case J::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            append(v[i], out);
        }
        out += ']';
        break;
    }
    case J::value_t::number_float: out += number_text(v.get<double>()); break;
    // Integers, strings, booleans and null use the library's own output, so integers are never
    // rounded through a double.
    default: out += v.dump(-1, ' ', false); break;
    }
}

// An object whose list-valued key (parts, overrides, components) would make the line too long
// is written with that list one entry a line.
void append_wrapped(const J& v, const std::string& indent, std::string& out) {
    std::string flat = compact(v);
    // The indent counts toward the limit: at four spaces, a flat text of 114 characters still fits
    // and 115 wraps. Non-objects stay flat at any length.
    if (flat.size() + indent.size() <= line_width || !v.is_object()) {
        out += flat;
        return;
    }
    out += '{';
    bool first = true;
    for (auto& [key, value] : v.items()) {
        if (!first) out += ", ";
        first = false;
        out += J(key).dump();
        out += ": ";
        // Only the first element is tested, so a list of numbers or strings stays on one line.
        if (value.is_array() && !value.empty() && value[0].is_object()) {
            out += "[\n";
            for (std::size_t i = 0; i < value.size(); ++i) {
                out += indent + "  ";
                // Each entry is measured again at its deeper indent, so an overlong component can
                // wrap its own lists.
                append_wrapped(value[i], indent + "  ", out);
                out += i + 1 < value.size() ? ",\n" : "]";
            }
        } else {
            append(value, out);
        }
    }
    out += '}';
}

}  // namespace

std::string compact(const J& value) {
    std::string out;
    append(value, out);
    return out;
}

std::string scene_text(const std::vector<J>& objects, const std::vector<J>& connections) {
    std::string out = "{\n  \"objects\": [\n";
    std::size_t real = 0;
    // Commas depend on the count of non-null objects, so a trailing null can't leave a comma after
    // the last object.
    for (auto& o : objects) real += !o.is_null();
    std::size_t written = 0;
    for (auto& o : objects) {
        if (o.is_null()) {
            // Nulls before the first object or after the last add nothing; a, null, b gives a
            // blank line between a and b.
            if (written > 0 && written < real) out += "\n";
            continue;
        }
        out += "    ";
        append_wrapped(o, "    ", out);
        out += ++written < real ? ",\n" : "\n";
    }
    out += "  ]";
    if (!connections.empty()) {
        out += ",\n  \"connections\": [\n";
        for (std::size_t i = 0; i < connections.size(); ++i)
            out += "    " + compact(connections[i]) + (i + 1 < connections.size() ? ",\n" : "\n");
        out += "  ]";
    }
    out += "\n}\n";
    return out;
}

std::string document_text(const J& doc) {
    const std::string flat = compact(doc);
    if (flat.size() <= line_width) return flat + "\n";
    std::string out = "{\n";
    std::size_t i = 0;
    for (auto& [key, value] : doc.items()) {
        out += "  " + J(key).dump() + ": " + compact(value);
        out += ++i < doc.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

std::string controller_text(const J& doc) {
    std::string out = "{\n";
    out += "  \"parameters\": " + compact(doc["parameters"]) + ",\n";
    out += "  \"default_state\": " + compact(doc["default_state"]) + ",\n";
    out += "  \"states\": [\n";
    const J& states = doc["states"];
    for (std::size_t s = 0; s < states.size(); ++s) {
        const J& st = states[s];
        // The state is copied because the document is const and the tracks must be removed before
        // the rest is flattened.
        J head = st;
        head.erase("tracks");
        std::string line = compact(head);
        line.pop_back();  // the closing brace: tracks follow
        out += "    " + line;
        if (st.contains("tracks") && !st["tracks"].empty()) {
            out += ", \"tracks\": [\n";
            const J& tracks = st["tracks"];
            for (std::size_t t = 0; t < tracks.size(); ++t)
                out += "      " + compact(tracks[t]) + (t + 1 < tracks.size() ? ",\n" : "]");
        }
        // Restores the brace popped above, whether or not tracks were written.
        out += "}";
        out += s + 1 < states.size() ? ",\n" : "\n";
    }
    out += "  ],\n  \"transitions\": [\n";
    const J& transitions = doc["transitions"];
    for (std::size_t t = 0; t < transitions.size(); ++t)
        out += "    " + compact(transitions[t]) + (t + 1 < transitions.size() ? ",\n" : "\n");
    out += "  ]\n}\n";
    return out;
}

}  // namespace kit
