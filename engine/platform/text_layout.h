#pragma once
// Breaks a label's text into lines: at "\n", and, when wrapping, between words (and between any
// two Chinese characters, which have no spaces) so no line is wider than the label. A word wider
// than the label breaks between two characters; a character is never split. Lines are ranges of
// code points; trailing spaces at a break are left out of the line's width.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace vid {

struct TextLine {
    std::size_t begin = 0, end = 0;  // [begin, end) in the code points
    float width = 0;
};

// `advance(c)` is the pen advance of character c. `max_width` <= 0 wraps nothing.
std::vector<TextLine> layout_lines(std::u32string_view text, float max_width,
                                   const std::function<float(char32_t)>& advance);

// Characters written without spaces between words (Chinese, Japanese kana, Korean syllables and
// their punctuation): a line may break on either side of one.
bool breaks_anywhere(char32_t c);

}  // namespace vid
