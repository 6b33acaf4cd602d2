/*
 * Parses JSON text into a tree and finds the source line of any value in it. The same handler,
 * LineSax, serves two passes: loading builds the tree alone, and the first question about a line
 * parses the kept text again to fill a map from JSON pointer to line. The iterator advances a line
 * counter owned by parse, and the handler reads it as each event arrives.
 */
#include "engine/scene/json_lines.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace vid {

using Json = nlohmann::json;

namespace {

// No content file nests anywhere near this deep; a file that does is refused before its pointers
// (each as long as its depth) cost memory by the square of it.
constexpr std::size_t max_line_depth = 256;

// Walks the text the parser reads and counts the line breaks it has passed.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    // Shared by every copy of the iterator and not owned, so each line break must be passed by one
    // copy only.
    int* line;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        if (*at == '\n') ++*line;
        ++at;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& o) const { return at == o.at; }
    bool operator!=(const CountingIterator& o) const { return at != o.at; }
};

// JSON pointers use "/" between tokens and "~" as the escape, so the key "a/b~c" becomes
// "a~1b~0c".
std::string escape_pointer_token(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Builds the value; with `lines` also the line of every value by its JSON pointer.
class LineSax {
public:
    // `line` is held by reference, so each event sees the count as it stands at that moment.
    LineSax(nlohmann::json& root, std::unordered_map<std::string, int>* lines, const int& line)
        : root_(root), lines_(lines), line_(line) {}

    bool null() { return value(Json()); }
    bool boolean(bool v) { return value(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return value(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return value(Json(v)); }
    bool string(std::string& v) { return value(Json(v)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    bool key(std::string& k) {
        // The value comes in a later event, so the key waits in its frame. Its line is kept too: a
        // member is reported at its key even when the value starts further down.
        frames_.back().key = k;
        key_line_ = line_;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        message_ = e.what();
        return false;
    }

    std::string message_;

private:
    struct Frame {
        // Points into the parent's storage. It stays valid because a container gains no new
        // element while one of its children is still open.
        Json* node;
        std::string pointer;
        std::string key;
    };

    // Where the next value goes, its pointer, and the line it starts on.
    std::pair<Json*, std::string> place(Json&& v, int& at_line) {
        if (frames_.empty()) {
            root_ = std::move(v);
            at_line = line_;
            return {&root_, ""};
        }
        Frame& f = frames_.back();
        if (f.node->is_object()) {
            at_line = key_line_;
            std::string p = lines_ ? f.pointer + "/" + escape_pointer_token(f.key) : std::string();
            // A repeated key finds the slot already there, so the last value wins.
            Json& slot = (*f.node)[f.key];
            slot = std::move(v);
            return {&slot, std::move(p)};
        }
        at_line = line_;
        // The size before the push is the new element's index.
        std::string p = lines_ ? f.pointer + "/" + std::to_string(f.node->size()) : std::string();
        f.node->push_back(std::move(v));
        return {&f.node->back(), std::move(p)};
    }

    bool value(Json&& v) {
        int at_line = 0;
        auto [node, pointer] = place(std::move(v), at_line);
        if (lines_) (*lines_)[pointer] = at_line;
        return true;
    }
    bool open(Json&& v) {
        // Checked before anything is placed: 256 open containers are allowed, and the next one
        // stops the parse.
        if (frames_.size() >= max_line_depth) {
            message_ = "values nest more than " + std::to_string(max_line_depth) + " deep";
            return false;
        }
        int at_line = 0;
        auto [node, pointer] = place(std::move(v), at_line);
        if (lines_) (*lines_)[pointer] = at_line;
        frames_.push_back({node, std::move(pointer), {}});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }

    Json& root_;
    std::unordered_map<std::string, int>* lines_;
    const int& line_;
    int key_line_ = 1;
    std::vector<Frame> frames_;
};

// False with "LINE: message".
bool parse(const std::string& text, Json& root, std::unordered_map<std::string, int>* lines, std::string& error) {
    int line = 1;
    LineSax sax(root, lines, line);
    CountingIterator first{text.data(), &line};
    CountingIterator last{text.data() + text.size(), &line};
    // The final `true` makes the parser refuse anything but whitespace after the value.
    const bool ok = Json::sax_parse(first, last, &sax, nlohmann::detail::input_format_t::json, true);
    if (ok) return true;
    // The line is where reading stopped, which can be past the actual mistake.
    error = std::to_string(line) + ": " + (sax.message_.empty() ? "not valid JSON" : sax.message_);
    return false;
}

}  // namespace

const std::unordered_map<std::string, int>& JsonDoc::lines() const {
    // The second parse is paid for once, and only by documents whose lines are asked for.
    if (!lines_found_) {
        lines_found_ = true;
        Json again;
        std::string error;
        parse(text, again, &lines_, error);  // it parsed once already: it parses the same again
    }
    return lines_;
}

// An unknown pointer gets the line of its nearest known ancestor: "/a/b/c" tries "/a/b", then
// "/a", then the root. A pointer that is not empty must start with "/", as each step cuts at the
// last one.
int JsonDoc::line_of(const std::string& pointer) const {
    const auto& known = lines();
    std::string p = pointer;
    while (true) {
        if (auto it = known.find(p); it != known.end()) return it->second;
        if (p.empty()) return 1;
        p.resize(p.rfind('/'));
    }
}

bool parse_json_with_lines(const std::string& text, JsonDoc& out, std::string& error) {
    // Clears any earlier text and line map, so a reused document cannot answer from its old
    // content.
    out = JsonDoc{};
    if (!parse(text, out.root, nullptr, error)) return false;
    out.text = text;
    return true;
}

bool load_json_file(const std::string& path, JsonDoc& out, std::string& error) {
    // Binary mode hands over the bytes untranslated.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!parse_json_with_lines(text.str(), out, error)) {
        // The message already starts with the line, so the result reads "path:LINE: message".
        error = path + ":" + error;
        return false;
    }
    return true;
}

}  // namespace vid
