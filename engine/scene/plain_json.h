#pragma once
// A quick read of plain JSON, for the big content files read on the way into a chapter (the cast's
// animator controllers, up to 100 KB each): the values stay in the text and nothing is allocated
// per value. "Plain" is how our files are written: strings of printable ASCII without escapes,
// numbers that read exactly, no name twice in one object, shallow nesting. Any other text, valid
// or not, is left to the full parser (json_lines.h), which also names the line of a fault: a
// reader built on this one falls back to it whenever this one says no, or finds anything wrong.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vid {

class PlainJson {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Real, String, Array, Object };
    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        std::uint32_t size = 0;                    // elements or members
        std::uint32_t first = 0;                   // where its elements' or members' nodes are listed in children()
        std::uint32_t text_at = 0, text_size = 0;  // a string's characters in the text
        std::uint32_t key_at = 0, key_size = 0;    // the name of an object's member in the text
        union {
            std::int64_t integer = 0;
            double real;
        };
    };

    // False when the text is not plain JSON (it may still be valid JSON), or past 16 MB. The text
    // must outlive this.
    bool read(std::string_view text);
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<std::uint32_t>& children() const { return children_; }
    std::string_view text(const Node& n) const { return text_.substr(n.text_at, n.text_size); }
    std::string_view key(const Node& n) const { return text_.substr(n.key_at, n.key_size); }

private:
    bool value(int depth);
    bool number(Node& n);
    bool string(std::uint32_t& at, std::uint32_t& size);
    void skip_space();

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_;
    std::vector<std::uint32_t> open_;  // the children of the containers being read
    std::string_view text_;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
};

// One value of a PlainJson, read the way nlohmann's json reads (contains, [], size, items).
class PlainValue {
public:
    PlainValue() = default;
    PlainValue(const PlainJson& json, std::uint32_t index) : json_(&json), index_(index) {}

    PlainJson::Kind kind() const { return node().kind; }
    bool is_null() const { return kind() == PlainJson::Kind::Null; }
    bool is_boolean() const { return kind() == PlainJson::Kind::Boolean; }
    bool is_string() const { return kind() == PlainJson::Kind::String; }
    bool is_array() const { return kind() == PlainJson::Kind::Array; }
    bool is_object() const { return kind() == PlainJson::Kind::Object; }
    bool is_number() const { return kind() == PlainJson::Kind::Integer || kind() == PlainJson::Kind::Real; }

    // Null, a scalar and a container count as nlohmann's json counts them (0, 1, the elements).
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    bool contains(std::string_view key) const;
    // A member that is not there, or an element past the end, reads as null.
    PlainValue operator[](std::string_view key) const;
    PlainValue operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    PlainValue operator[](std::size_t i) const;
    PlainValue operator[](int i) const { return (*this)[std::size_t(i)]; }
    std::vector<std::pair<std::string_view, PlainValue>> items() const;

    const PlainJson::Node& node() const;
    std::string_view text() const { return json_ ? json_->text(node()) : std::string_view(); }

private:
    const PlainJson* json_ = nullptr;
    std::uint32_t index_ = 0;
};

// As json_int and json_float (engine/core/reflection.h) read a value.
bool json_int(const PlainValue& j, int& out);
bool json_float(const PlainValue& j, float& out);

}  // namespace vid
