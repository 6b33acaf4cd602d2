#include "engine/platform/text_layout.h"

namespace vid {

bool breaks_anywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// One paragraph (no "\n" inside) from `begin` to `end`.
void wrap_paragraph(std::u32string_view text, std::size_t begin, std::size_t end, float max_width,
                    const std::function<float(char32_t)>& advance, std::vector<TextLine>& out) {
    TextLine line{begin, begin, 0};
    float pending_space = 0;  // spaces after the line's last word, counted only if a word follows
    std::size_t i = begin;
    bool first_line = true;  // a paragraph's own leading spaces are kept; those after a break are not
    auto finish = [&] {
        out.push_back(line);
        pending_space = 0;
        first_line = false;
    };
    while (i < end) {
        if (is_space(text[i])) {
            pending_space += advance(text[i]);
            ++i;
            continue;
        }
        // The next unbreakable piece: a word, or one character that breaks anywhere.
        std::size_t j = i + 1;
        if (!breaks_anywhere(text[i]))
            while (j < end && !is_space(text[j]) && !breaks_anywhere(text[j])) ++j;
        float word = 0;
        for (std::size_t k = i; k < j; ++k) word += advance(text[k]);

        const bool line_empty = line.end == line.begin;
        if (max_width > 0 && !line_empty && line.width + pending_space + word > max_width) {
            finish();
            line = TextLine{i, i, 0};
        }
        if (max_width > 0 && line.end == line.begin && word > max_width) {
            // Too wide for any line: as many characters as fit, at least one.
            for (std::size_t k = i; k < j; ++k) {
                const float a = advance(text[k]);
                if (line.end > line.begin && line.width + a > max_width) {
                    finish();
                    line = TextLine{k, k, 0};
                }
                line.width += a;
                line.end = k + 1;
            }
            pending_space = 0;
            i = j;
            continue;
        }
        if (line.end == line.begin && !first_line) {
            line.begin = i;
            pending_space = 0;
        }
        line.width += pending_space + word;
        pending_space = 0;
        line.end = j;
        i = j;
    }
    finish();
}

}  // namespace

std::vector<TextLine> layout_lines(std::u32string_view text, float max_width,
                                   const std::function<float(char32_t)>& advance) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            wrap_paragraph(text, start, i, max_width, advance, lines);
            start = i + 1;
        }
    }
    return lines;
}

}  // namespace vid
