/*
 * Counts, cuts and decodes UTF-8 by code points. Every function steps through the bytes with
 * sequence_length, so they agree on where a character starts, and as it returns at least 1 their
 * loops always move on.
 */
#include "engine/ui/utf8.h"

namespace vid {
namespace {

// Bytes in the sequence that starts with `lead`, after checking the continuation bytes; a
// malformed sequence counts as one byte.
std::size_t sequence_length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead's top bits give the length: 110 means two bytes, 1110 three, 11110 four. A stray
    // continuation byte gives 0.
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text must not be read past it.
    if (n == 0 || at + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += sequence_length(text, at)) ++count;
    return count;
}

std::size_t utf8_offset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i) at += sequence_length(text, at);
    return at;
}

std::string utf8_substr(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t from = utf8_offset(text, start);
    const std::string_view rest = text.substr(from);
    // Counted from the cut, not from the text's start.
    const std::size_t to = count == std::string_view::npos ? rest.size() : utf8_offset(rest, count);
    return std::string(rest.substr(0, to));
}

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = sequence_length(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        char32_t c;
        if (n == 1) {
            c = lead < 0x80 ? char32_t(lead) : U'\uFFFD';
        } else {
            // The mask drops the length bits: for C3 A9, n is 2, C3 & 1F leaves 3, and adding the
            // six bits 29 gives U+00E9.
            c = char32_t(lead & (0x7F >> n));
            for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        out.push_back(c);
        at += n;
    }
    return out;
}

}  // namespace vid
