/*
 * Rewrites scene text into one fixed layout. The text is parsed with its key order kept, keys that
 * merely repeat a default are removed, and the rest is written back with lines filled up to a set
 * width. Layout functions append to one output string and work out the current column from its
 * last line, so text must be added strictly in order. Objects are separated into groups by blank
 * lines, taken from the input if it has some and otherwise derived from the object tree.
 */
#include "engine/scene/scene_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/reflection.h"
#include "engine/scene/json_lines.h"

namespace vid {
namespace {

using OJson = nlohmann::ordered_json;
// Measured in characters as text_width counts them, not in bytes.
constexpr int width = scene_line_width;

std::string number_text(const OJson& v) {
    if (v.is_number_integer()) return v.dump();
    const double d = v.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e9) return std::to_string(static_cast<long long>(d));
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, d);
        // Compared as float, so extra digits that only a double could hold are dropped.
        if (static_cast<float>(std::strtod(buf, nullptr)) == static_cast<float>(d)) break;
    }
    return buf;
}

// The one-line form, also used to measure whether a value fits. It recurses by hand instead of
// calling dump() on the whole value so that nested numbers go through number_text.
std::string compact(const OJson& v) {
    if (v.is_object()) {
        std::string s = "{";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            s += (first ? "" : ", ") + OJson(it.key()).dump() + ": " + compact(it.value());
            first = false;
        }
        return s + "}";
    }
    if (v.is_array()) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + compact(v[i]);
        return s + "]";
    }
    if (v.is_number()) return number_text(v);
    // With `replace`, invalid UTF-8 in a string turns into a replacement character where a plain
    // dump() would throw.
    return v.dump(-1, ' ', false, OJson::error_handler_t::replace);
}

// Characters, not bytes: captions in Cyrillic and Chinese count as they show.
int text_width(const std::string& s) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte Cyrillic letter
    // counts as one.
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Characters since the last line break, which is also the column the next character will take.
int column(const std::string& out) {
    const std::size_t nl = out.rfind('\n');
    return text_width(nl == std::string::npos ? out : out.substr(nl + 1));
}

std::string spaces(int n) { return std::string(std::size_t(n), ' '); }

// Writes `v` from the current column, filling lines up to the width and breaking between keys
// or elements; a broken line continues one column inside its opening bracket.
void emit(std::string& out, const OJson& v) {
    const int col = column(out);
    const std::string flat = compact(v);
    // Anything other than an object or array has no place to break, so it is written even if it
    // runs past the width.
    if ((!v.is_object() && !v.is_array()) || col + text_width(flat) <= width) {
        out += flat;
        return;
    }
    const bool object = v.is_object();
    // A bracket at column 4 puts continued lines at column 5, under the first key or element.
    const int inside = col + 1;
    out += object ? "{" : "[";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string key = object ? OJson(it.key()).dump() + ": " : "";
        const std::string piece = key + compact(it.value());
        if (!first) {
            out += ",";
            // The two ones are the space before the piece and the comma or bracket after it: at
            // column 90 an 8-character piece needs 90 + 1 + 8 + 1 = 100.
            if (column(out) + 1 + text_width(piece) + 1 > width)
                out += "\n" + spaces(inside);
            else
                out += " ";
        }
        out += key;
        // The value is emitted afresh, not copied from `piece`: if it is too long even on its own
        // line, it breaks inside its own brackets.
        emit(out, it.value());
        first = false;
    }
    out += object ? "}" : "]";
}

// --- defaults ---

bool same_number(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

// Reads "#rrggbb" or "#rrggbbaa" into values from 0 to 1; "#ff8000" gives 1, 0.502, 0 and alpha 1.
// On false `rgba` may be partly filled and must not be used.
bool hex_colour(const std::string& s, float rgba[4]) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    rgba[3] = 1;
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        char* end = nullptr;
        const std::string pair = s.substr(1 + i * 2, 2);
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (*end) return false;
        rgba[i] = float(value) / 255.0f;
    }
    return true;
}

// Whether a value in the file means the same as a default. Kinds that cannot be compared count as
// different, which keeps the key in the file.
bool same_value(const OJson& file, const Json& def) {
    if (file.is_number() && def.is_number()) return same_number(file.get<double>(), def.get<double>());
    if (file.is_boolean() && def.is_boolean()) return file.get<bool>() == def.get<bool>();
    if (file.is_string() && def.is_string()) return file.get<std::string>() == def.get<std::string>();
    // A colour may be a hex string in the file and four numbers in the default. Half a step of
    // 1/255 is allowed for rounding: for a default of 0.75, "bf" (0.749) matches and "be" (0.745)
    // does not.
    if (file.is_string() && def.is_array() && def.size() == 4) {
        float rgba[4];
        if (!hex_colour(file.get<std::string>(), rgba)) return false;
        for (std::size_t i = 0; i < 4; ++i)
            if (!def[i].is_number() || std::abs(def[i].get<double>() - rgba[i]) > 0.5 / 255) return false;
        return true;
    }
    if (file.is_array() && def.is_array()) {
        if (file.size() != def.size()) return false;
        for (std::size_t i = 0; i < file.size(); ++i)
            if (!same_value(file[i], def[i])) return false;
        return true;
    }
    return false;
}

// One default-made component per type, to read field defaults from.
const Component* default_component(const TypeInfo& type) {
    // Made on first need and kept for later calls. A type without a create function leaves its
    // slot null, and callers must check for that.
    static std::map<const TypeInfo*, std::unique_ptr<Component>> made;
    auto& slot = made[&type];
    if (!slot && type.create) slot = type.create();
    return slot.get();
}

void drop_component_defaults(OJson& c) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return;
    // Done before the type lookup, so it applies to unknown types too.
    if (c.contains("enabled") && c["enabled"] == true) c.erase("enabled");
    const TypeInfo* type = TypeRegistry::instance().find(c["type"].get<std::string>());
    if (!type) return;
    const Component* made = default_component(*type);
    if (!made) return;
    // Keys are collected first and erased afterwards, because erasing during the loop would
    // invalidate the iterator.
    std::vector<std::string> drop;
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.key() == "type" || it.key() == "enabled") continue;
        const FieldInfo* f = type->find_field(it.key());
        // A field without a getter has no readable default and stays in the file.
        if (f && f->get && same_value(it.value(), f->get(*made))) drop.push_back(it.key());
    }
    for (const std::string& key : drop) c.erase(key);
}

void drop_object_defaults(OJson& o) {
    // Instances are left alone, overrides included: their keys are set against the prefab, not
    // against the defaults. "active": true may be there to undo a false in the prefab.
    if (!o.is_object() || o.contains("prefab")) return;
    const std::pair<const char*, OJson> defaults[] = {
        {"parent", ""},
        {"active", true},
        {"tag", "Untagged"},
        {"layer", 0},
        {"position", OJson::array({0, 0, 0})},
        {"rotation", OJson::array({0, 0, 0})},
        {"scale", OJson::array({1, 1, 1})},
    };
    // JSON comparison treats 0 and 0.0 as equal, so [0.0, 0, 0] is dropped as well.
    for (const auto& [key, value] : defaults)
        if (o.contains(key) && o[key] == value) o.erase(key);
    if (o.contains("components") && o["components"].is_array())
        for (OJson& c : o["components"]) drop_component_defaults(c);
}

// --- objects ---

void emit_entry(std::string& out, const OJson& o, int indent);

// An object with its list of components or overrides: the head, then one entry a line.
void emit_with_list(std::string& out, const OJson& o, const char* list_key, int indent) {
    // `list_key` must be present in `o`; the caller has already moved it to the end.
    OJson head = OJson::object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key() != list_key) head[it.key()] = it.value();
    std::string head_text;
    // The head is written to a scratch string padded to the current column, so that emit breaks
    // lines where it would in `out`. The padding is cut off again below; `out` has not changed, so
    // the column is still the same.
    head_text += spaces(column(out));
    emit(head_text, head);
    head_text = head_text.substr(std::size_t(column(out)));
    head_text.pop_back();  // the closing brace: the list follows
    out += head_text;
    const std::string opening = std::string(head.empty() ? "" : ", ") + "\"" + list_key + "\": [";
    // When the opening does not fit, it moves to a new line and substr(2) takes off its leading ",
    // ", as the comma is already written.
    if (column(out) + text_width(opening) > width)
        out += ",\n" + spaces(indent + 1) + opening.substr(2);
    else
        out += opening;
    const OJson& list = o[list_key];
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += "\n" + spaces(indent + 2);
        // An override can carry components of its own and so needs the full entry layout; a
        // component is simply filled.
        if (std::string(list_key) == "overrides")
            emit_entry(out, list[i], indent + 2);
        else
            emit(out, list[i]);
        if (i + 1 < list.size()) out += ",";
    }
    // Closes the list and then the object, whose brace was taken off above.
    out += "]}";
}

void emit_entry(std::string& out, const OJson& o, int indent) {
    if (!o.is_object()) {
        emit(out, o);
        return;
    }
    // Empty lists do not count, so an entry with "components": [] is written like any plain value.
    const bool has_components = o.contains("components") && o["components"].is_array() && !o["components"].empty();
    const bool has_overrides = o.contains("overrides") && o["overrides"].is_array() && !o["overrides"].empty();
    if (!has_components && !has_overrides) {
        emit(out, o);
        return;
    }
    // A single component rides along with the object while the two fill at most two lines.
    if (!has_overrides && o["components"].size() == 1) {
        // Tried on a copy of the whole output, because emit needs the true column. One added line
        // break means two lines, and the copy is then taken over.
        std::string filled = out;
        emit(filled, o);
        const auto lines = std::count(filled.begin() + std::ptrdiff_t(out.size()), filled.end(), '\n');
        if (lines <= 1) {
            out = std::move(filled);
            return;
        }
    }
    // The list goes last, whatever order the file had it in.
    OJson ordered = OJson::object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key() != "components" && it.key() != "overrides") ordered[it.key()] = it.value();
    if (has_overrides) {
        // With overrides present the components stay in the filled head, and only the overrides
        // get a line each.
        if (o.contains("components")) ordered["components"] = o["components"];
        ordered["overrides"] = o["overrides"];
        emit_with_list(out, ordered, "overrides", indent);
    } else {
        ordered["components"] = o["components"];
        emit_with_list(out, ordered, "components", indent);
    }
}

// "Lamp" with parent "Room" gives "Room/Lamp". An instance without a "name" counts as having an
// empty one.
std::string path_of(const OJson& o) {
    const std::string name = o.value("name", std::string());
    const std::string parent = o.contains("parent") && o["parent"].is_string() ? o["parent"].get<std::string>() : "";
    return parent.empty() ? name : parent + "/" + name;
}

// "A/B/C" gives "A/B"; a root gives the empty string.
std::string parent_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The group an object belongs to: itself at the root, else its ancestor just below the root.
std::string unit_of(const std::string& path) {
    // "A/B/C/D" and "A/B" both give "A/B", while "A" gives "A", so a root and its children are in
    // different groups.
    const std::size_t first = path.find('/');
    if (first == std::string::npos) return path;
    const std::size_t second = path.find('/', first + 1);
    return second == std::string::npos ? path : path.substr(0, second);
}

// Where the author put blank lines between objects: before_blank[i] for object i. Empty when
// the file has none there, and the groups are found from the object tree instead.
std::vector<bool> authors_blank_lines(const std::string& text, std::size_t count) {
    // A second parse, because the ordered JSON does not carry line numbers. `count` has to be the
    // number of objects in this same text.
    JsonDoc doc;
    std::string error;
    if (!parse_json_with_lines(text, doc, error)) return {};
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    const auto blank = [&](int line) {
        // Line numbers start at 1, the vector at 0.
        return line >= 1 && std::size_t(line) <= lines.size() &&
               lines[std::size_t(line) - 1].find_first_not_of(" \t\r") == std::string::npos;
    };
    std::vector<bool> before(count, false);
    bool any = false;
    for (std::size_t i = 1; i < count; ++i) {
        const auto it = doc.lines().find("/objects/" + std::to_string(i));
        if (it == doc.lines().end()) return {};
        // Only the line directly above the one where the object starts is looked at.
        before[i] = blank(it->second - 1);
        any = any || before[i];
    }
    return any ? before : std::vector<bool>{};
}

void emit_objects(std::string& out, const OJson& objects, const std::vector<bool>& authors) {
    std::vector<std::string> paths;
    std::map<std::string, bool> has_children;
    for (const OJson& o : objects) {
        paths.push_back(o.is_object() ? path_of(o) : "");
        // Keyed by parent path, so it can be asked about a group before that group's children are
        // reached.
        has_children[parent_of(paths.back())] = true;
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i > 0) {
            out += ",\n";
            const std::string a = unit_of(paths[i - 1]), b = unit_of(paths[i]);
            // Childless neighbours under the same parent stay together: "Room/Lamp" and
            // "Room/Chair" get no blank line between them. "Room" followed by "Room/Lamp" does,
            // since "Room" has children.
            const bool leaves_together = !has_children[a] && !has_children[b] && parent_of(a) == parent_of(b);
            if (authors.empty() ? a != b && !leaves_together : authors[i]) out += "\n";
        }
        out += spaces(4);
        emit_entry(out, objects[i], 4);
    }
}

}  // namespace

// `out` must not be the same string as `text`: the text is read again for its blank lines after
// `out` has been started. When false is returned, `out` is untouched.
bool format_scene_text(const std::string& text, std::string& out, std::string& error) {
    OJson root;
    try {
        root = OJson::parse(text);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (!root.is_object()) {
        error = "a scene file is an object";
        return false;
    }
    // Defaults go before anything is laid out, since line filling depends on what is left. Only
    // keys inside the entries are removed, so object indices still match those in `text`.
    if (root.contains("objects") && root["objects"].is_array())
        for (OJson& o : root["objects"]) drop_object_defaults(o);
    out = "{\n";
    bool first = true;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!first) out += ",\n\n";
        first = false;
        out += "  " + OJson(it.key()).dump() + ": ";
        const OJson& list = it.value();
        // Values that are not lists, and empty lists, follow their key on the same line.
        if (!list.is_array() || list.empty()) {
            emit(out, list);
            continue;
        }
        out += "[\n";
        if (it.key() == "objects") {
            emit_objects(out, list, authors_blank_lines(text, list.size()));
        } else {
            // Other lists, such as connections, get one entry a line without blank lines between
            // them.
            for (std::size_t i = 0; i < list.size(); ++i) {
                out += spaces(4);
                emit(out, list[i]);
                if (i + 1 < list.size()) out += ",\n";
            }
        }
        out += "\n  ]";
    }
    out += "\n}\n";
    return true;
}

}  // namespace vid
