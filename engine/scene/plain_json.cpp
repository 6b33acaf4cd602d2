/*
 * One forward pass turns the text into a flat array of nodes, with strings and member names kept
 * as offsets into that text. A container's node points to a run of node indices in a second array,
 * so an element is reached through children_ and then nodes_. read() drives value(), which
 * recurses into containers and hands scalars to string(), number() or the literal check; the first
 * false ends the whole read. A PlainValue is a pointer and an index over those arrays, so the
 * PlainJson and its text must both stay in place while one is used.
 */
#include "engine/scene/plain_json.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vid {
namespace {

// Far inside the full parser's limit, and deeper than any file we write.
constexpr int max_plain_depth = 64;
// Our biggest file is about 100 KB; its nodes take about 13 times its size.
constexpr std::size_t max_text = std::size_t(16) << 20;
// Members of one object looked through for a name given twice; ours have a handful.
constexpr std::size_t max_members = 64;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The root becomes node 0. After false the arrays still hold whatever was read up to that point,
// so use them only after true. Reading again starts over but keeps the vectors' room.
bool PlainJson::read(std::string_view text) {
    nodes_.clear();
    children_.clear();
    open_.clear();
    // A file far bigger than ours is left to the full parser, which reads it as it always did.
    if (text.size() > max_text) return false;
    // About a value for every three characters in a file of keyframes.
    nodes_.reserve(text.size() / 3 + 1);
    children_.reserve(text.size() / 3 + 1);
    text_ = text;
    at_ = text.data();
    end_ = text.data() + text.size();
    skip_space();
    if (!value(0)) return false;
    skip_space();
    // Anything but white space after the top-level value is refused: "1 2" stops at the 2 and
    // gives false.
    return at_ == end_;
}

void PlainJson::skip_space() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

bool PlainJson::string(std::uint32_t& at, std::uint32_t& size) {
    if (at_ == end_ || *at_ != '"') return false;
    const char* start = ++at_;
    while (at_ != end_ && *at_ != '"') {
        // Escapes, control characters and anything past ASCII are the full parser's to judge.
        const auto c = static_cast<unsigned char>(*at_);
        if (c < 0x20 || c > 0x7e || c == '\\') return false;
        ++at_;
    }
    if (at_ == end_) return false;
    // 32 bits are enough for any offset, because read() has already turned away text past
    // max_text.
    at = std::uint32_t(start - text_.data());
    size = std::uint32_t(at_ - start);
    ++at_;
    return true;
}

bool PlainJson::number(Node& n) {
    const char* start = at_;
    if (at_ != end_ && *at_ == '-') ++at_;
    if (at_ == end_ || !is_digit(*at_)) return false;
    // A leading 0 stands alone. In "01" the number ends after the 0, and the 1 is then refused by
    // whoever expected a comma, a close or the end.
    if (*at_ == '0') {
        ++at_;
    } else {
        while (at_ != end_ && is_digit(*at_)) ++at_;
    }
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
        whole = false;
        ++at_;
        if (at_ == end_ || !is_digit(*at_)) return false;
        while (at_ != end_ && is_digit(*at_)) ++at_;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        whole = false;
        ++at_;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
        if (at_ == end_ || !is_digit(*at_)) return false;
        while (at_ != end_ && is_digit(*at_)) ++at_;
    }
    if (whole) {
        // Up to 18 digits always fit; longer whole numbers (and their unsigned reading) are left out.
        const std::size_t digits = std::size_t(at_ - start) - (*start == '-' ? 1 : 0);
        if (digits > 18) return false;
        const auto [end, ec] = std::from_chars(start, at_, n.integer);
        if (ec != std::errc{} || end != at_) return false;
        n.kind = Kind::Integer;
        return true;
    }
    // Correctly rounded, as the full parser's strtod; out of range either way is not plain.
    const auto [end, ec] = std::from_chars(start, at_, n.real);
    if (ec != std::errc{} || end != at_ || !std::isfinite(n.real)) return false;
    n.kind = Kind::Real;
    return true;
}

// The root has depth 0, so depth 64 is the deepest that passes. The limit also bounds the
// recursion, and with it the stack.
bool PlainJson::value(int depth) {
    if (depth > max_plain_depth || at_ == end_) return false;
    // A container's node is reached by index, since reading its children grows nodes_ and may move
    // it. A reference is taken further down for scalars, which add no nodes.
    const auto index = std::uint32_t(nodes_.size());
    nodes_.emplace_back();
    const char c = *at_;
    if (c == '{' || c == '[') {
        const bool object = c == '{';
        nodes_[index].kind = object ? Kind::Object : Kind::Array;
        ++at_;
        skip_space();
        const char close = object ? '}' : ']';
        // open_ is one stack shared by all nesting levels, and this container's children start at
        // mine. An inner container takes its own entries off before it returns true, so what lies
        // above mine belongs to this one.
        const std::size_t mine = open_.size();
        if (at_ != end_ && *at_ == close) {
            ++at_;
            return true;
        }
        while (true) {
            std::uint32_t key_at = 0, key_size = 0;
            if (object) {
                if (!string(key_at, key_size)) return false;
                skip_space();
                if (at_ == end_ || *at_ != ':') return false;
                ++at_;
                skip_space();
                // A name given twice is the full parser's to settle (the last one counts there); so
                // is an object too big to look through for that.
                if (open_.size() - mine >= max_members) return false;
                const std::string_view key = text_.substr(key_at, key_size);
                // The siblings read so far are on open_ from mine on; the new member is not among
                // them yet. max_members keeps this pairwise search short.
                for (std::size_t i = mine; i < open_.size(); ++i)
                    if (this->key(nodes_[open_[i]]) == key) return false;
            }
            // value() appends its node before anything else, so the child's index is the present
            // size.
            const auto child = std::uint32_t(nodes_.size());
            if (!value(depth + 1)) return false;
            // Written after the child is read, because its node did not exist before. Elements of
            // an array get 0 and 0, an empty name.
            nodes_[child].key_at = key_at;
            nodes_[child].key_size = key_size;
            open_.push_back(child);
            skip_space();
            if (at_ == end_) return false;
            // A comma demands another value or name, so "[1,]" fails when value() meets the
            // bracket.
            if (*at_ == ',') {
                ++at_;
                skip_space();
                continue;
            }
            if (*at_ != close) return false;
            ++at_;
            // Children are copied out when a container closes, so each run is unbroken and inner
            // runs come first. For [1,[2,3]] the nodes are 0 outer, 1 the number 1, 2 inner, 3 and
            // 4 its numbers. The inner one writes 3, 4 with first 0; the outer one adds 1, 2 with
            // first 2.
            nodes_[index].first = std::uint32_t(children_.size());
            nodes_[index].size = std::uint32_t(open_.size() - mine);
            children_.insert(children_.end(), open_.begin() + std::ptrdiff_t(mine), open_.end());
            open_.resize(mine);
            return true;
        }
    }
    Node& n = nodes_[index];
    if (c == '"') {
        n.kind = Kind::String;
        return string(n.text_at, n.text_size);
    }
    // Compares just the word's own length. In "trueX" the X is left for the caller, which refuses
    // it.
    const auto literal = [&](const char* word) {
        const std::size_t length = std::strlen(word);
        if (std::size_t(end_ - at_) < length || std::memcmp(at_, word, length) != 0) return false;
        at_ += length;
        return true;
    };
    if (c == 't' || c == 'f') {
        n.kind = Kind::Boolean;
        n.boolean = c == 't';
        return literal(c == 't' ? "true" : "false");
    }
    if (c == 'n') return literal("null");
    return number(n);
}

// A value without a document reads as this shared null, so a chain such as v["a"]["b"] can run
// through a missing member.
const PlainJson::Node& PlainValue::node() const {
    static const PlainJson::Node null{};
    return json_ ? json_->nodes()[index_] : null;
}

// A string counts as 1 whatever its length, so empty() is false even for "".
std::size_t PlainValue::size() const {
    const auto& n = node();
    if (n.kind == PlainJson::Kind::Null) return 0;
    if (n.kind == PlainJson::Kind::Array || n.kind == PlainJson::Kind::Object) return n.size;
    return 1;
}

bool PlainValue::contains(std::string_view key) const {
    const auto& n = node();
    if (n.kind != PlainJson::Kind::Object) return false;
    for (std::uint32_t i = 0; i < n.size; ++i)
        if (json_->key(json_->nodes()[json_->children()[n.first + i]]) == key) return true;
    return false;
}

PlainValue PlainValue::operator[](std::string_view key) const {
    const auto& n = node();
    if (n.kind != PlainJson::Kind::Object) return {};
    for (std::uint32_t i = 0; i < n.size; ++i) {
        const std::uint32_t member = json_->children()[n.first + i];
        if (json_->key(json_->nodes()[member]) == key) return {*json_, member};
    }
    return {};
}

// A negative int passed through the header's overload becomes a huge size_t, and so also reads as
// null.
PlainValue PlainValue::operator[](std::size_t at) const {
    const auto& n = node();
    if (n.kind != PlainJson::Kind::Array || at >= n.size) return {};
    return {*json_, json_->children()[n.first + at]};
}

// Members come in the order of the text, where nlohmann's default json sorts them by name. The
// names are views into that text.
std::vector<std::pair<std::string_view, PlainValue>> PlainValue::items() const {
    std::vector<std::pair<std::string_view, PlainValue>> out;
    const auto& n = node();
    if (n.kind != PlainJson::Kind::Object) return out;
    out.reserve(n.size);
    for (std::uint32_t i = 0; i < n.size; ++i) {
        const std::uint32_t member = json_->children()[n.first + i];
        out.emplace_back(json_->key(json_->nodes()[member]), PlainValue(*json_, member));
    }
    return out;
}

// A number written 3.0 is Real and is refused, though its value is whole. On false, out keeps what
// it had.
bool json_int(const PlainValue& j, int& out) {
    const auto& n = j.node();
    if (n.kind != PlainJson::Kind::Integer) return false;
    if (n.integer < std::numeric_limits<int>::min() || n.integer > std::numeric_limits<int>::max()) return false;
    out = int(n.integer);
    return true;
}

bool json_float(const PlainValue& j, float& out) {
    const auto& n = j.node();
    if (!j.is_number()) return false;
    const double v = n.kind == PlainJson::Kind::Integer ? double(n.integer) : n.real;
    // Checked while still a double, as converting a value beyond float's range is undefined: 1e39
    // is refused, since a float ends near 3.4e38.
    if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<float>::max())) return false;
    out = float(v);
    return true;
}

}  // namespace vid
