#pragma once
// Texts are UTF-8; the typewriter and the reply typing count and cut them by characters (code
// points), never by bytes, so Cyrillic and Chinese lines type one letter at a time. Malformed
// bytes count as one character each and are kept as they are.
#include <cstddef>
#include <string>
#include <string_view>

namespace vid {

std::size_t utf8_length(std::string_view text);
// `count` characters from character `start`; past the end gives what is there (possibly nothing).
std::string utf8_substr(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
// The byte offset of character `index` (the text's size when past the end).
std::size_t utf8_offset(std::string_view text, std::size_t index);
// Each code point in order (malformed bytes come out as U+FFFD).
std::u32string utf8_decode(std::string_view text);

}  // namespace vid
