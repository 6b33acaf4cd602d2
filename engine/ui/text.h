#pragma once
// A text label: UTF-8 text, colour, size in canvas units, alignment inside the rectangle and word
// wrapping; "\n" breaks lines. The renderer lays the glyphs out; the game reads and writes the
// text and counts it by characters (length(), substring()).
#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/ui/graphic.h"
#include "engine/ui/utf8.h"

namespace vid {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    int font_size = 32;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    float line_spacing = 1.0f;
    bool bold = false;

    std::size_t length() const { return utf8_length(text); }
    std::string substring(std::size_t start, std::size_t count = std::string::npos) const {
        return utf8_substr(text, start, count);
    }
};

// Sets a label's words; a missing label is ignored.
inline void set_text(Text* label, std::string_view text) {
    if (label) label->text.assign(text);
}

// Alignments are written "upper_left", "middle_center", "lower_right" and so on.
template <>
struct FieldCodec<TextAlignment> {
    static std::string name() { return "text alignment"; }
    static bool decode(const Json& j, TextAlignment& out, const RefResolver& r, std::string& error);
    static Json encode(TextAlignment v);
};

}  // namespace vid
