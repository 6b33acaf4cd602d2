#pragma once
// Strict JSON parsing that remembers the line of every value, so content errors can name the
// file and line they come from. Values are addressed by JSON pointer ("/objects/3/name").
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace vid {

struct JsonDoc {
    nlohmann::json root;
    std::string text;  // what was parsed
    // The line of a value, or of its nearest enclosing value that has one.
    int line_of(const std::string& pointer) const;
    // JSON pointer -> 1-based line, for every value.
    const std::unordered_map<std::string, int>& lines() const;

private:
    // Found when first asked for (only an error or the layout check asks): a pointer string for
    // every value was most of the time a scene or controller took to load.
    mutable std::unordered_map<std::string, int> lines_;
    mutable bool lines_found_ = false;
};

// False with "LINE: message" on a syntax error (including invalid UTF-8) or values nested more
// than 256 deep.
bool parse_json_with_lines(const std::string& text, JsonDoc& out, std::string& error);
// Reads a file and parses it; errors read "PATH:LINE: message".
bool load_json_file(const std::string& path, JsonDoc& out, std::string& error);

}  // namespace vid
