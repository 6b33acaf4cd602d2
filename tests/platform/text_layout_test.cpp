// Breaking label text into lines: at line breaks, between words, anywhere between Chinese
// characters, inside a word only when it is wider than the label, and never inside a character.
#include <gtest/gtest.h>

#include "engine/platform/text_layout.h"

namespace vid {
namespace {

// Every character 10 wide, Chinese ones 20.
float advance(char32_t c) { return breaks_anywhere(c) ? 20.0f : 10.0f; }

std::vector<std::u32string> lines_of(std::u32string_view text, float width) {
    std::vector<std::u32string> out;
    for (const TextLine& l : layout_lines(text, width, advance))
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

using Lines = std::vector<std::u32string>;

TEST(TextLayout, BreaksBetweenWordsAndAtLineBreaks) {
    struct Case {
        const char* what;
        std::u32string text;
        float width;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"fits", U"Chop off both legs", 500, {U"Chop off both legs"}},
        {"wraps between words", U"Chop off both legs", 90, {U"Chop off", U"both legs"}},
        {"line breaks always break", U"Ibu:\nVidiru", 500, {U"Ibu:", U"Vidiru"}},
        {"an empty line stays", U"a\n\nb", 500, {U"a", U"", U"b"}},
        {"no wrapping without a width", U"Видиру вставай сейчас", 0, {U"Видиру вставай сейчас"}},
        {"Cyrillic words", U"Видиру вставай", 80, {U"Видиру", U"вставай"}},
        {"Chinese breaks between characters", U"维迪鲁起床了", 60, {U"维迪鲁", U"起床了"}},
        {"a word wider than the label", U"aaaaaaaaaaaa", 50, {U"aaaaa", U"aaaaa", U"aa"}},
        {"mixed scripts", U"Vidiru 维迪鲁", 100, {U"Vidiru 维", U"迪鲁"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines_of(c.text, c.width), c.expected);
    }
}

TEST(TextLayout, WidthsLeaveOutTheSpacesAtABreak) {
    const auto lines = layout_lines(U"ab   cd", 40, advance);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 20);
    EXPECT_FLOAT_EQ(lines[1].width, 20);
    // Inside a line the spaces count.
    EXPECT_FLOAT_EQ(layout_lines(U"ab   cd", 500, advance)[0].width, 70);
}

}  // namespace
}  // namespace vid
