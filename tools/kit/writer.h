#pragma once
// Writes the kit's JSON in the layout people read in content/prefabs/hud.json: an object a line,
// its components one a line below it, long lists of parts or overrides one entry a line, numbers
// short ("0.25", not "0.2500000001").
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kit {

using J = nlohmann::ordered_json;

// One compact value: {"a": 1, "b": [0, 0.5]}.
std::string compact(const J& value);

// A scene or prefab file. Objects are written in order; a null entry writes a blank line.
std::string scene_text(const std::vector<J>& objects, const std::vector<J>& connections = {});

// A material, a controller or any small document: one top-level key a line.
std::string document_text(const J& doc);

// An animator controller: parameters, then each state with one track a line, then transitions.
std::string controller_text(const J& doc);

}  // namespace kit
