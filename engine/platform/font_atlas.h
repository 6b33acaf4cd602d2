#pragma once
// Glyphs rendered by FreeType from the Debian fonts into one GL texture: DejaVu Sans (regular
// and bold) for Latin and Cyrillic, WenQuanYi Micro Hei for Chinese and whatever DejaVu lacks,
// chosen per character so one line may mix them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/types.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace vid {

struct Glyph {
    vec2 uv_min{0}, uv_max{0};
    ivec2 size{0};     // pixels
    ivec2 bearing{0};  // from the pen on the baseline to the bitmap's top left (y up)
    float advance = 0;
};

class FontAtlas {
public:
    static constexpr int atlas_size = 2048;

    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Opens the fonts; false with a message naming the missing font.
    bool init(std::string& error);
    const Glyph& glyph(char32_t c, int pixel_size, bool bold);
    float ascender(int pixel_size);  // baseline below the line's top, pixels
    GLuint texture() const { return texture_; }
    // Starts over with an empty atlas when it is nearly full; call between labels, never while
    // a label's glyphs are still to be drawn.
    void make_room();

private:
    FT_Face face_for(char32_t c, bool bold);
    void clear();

    FT_Library library_ = nullptr;
    FT_Face regular_ = nullptr, bold_ = nullptr, chinese_ = nullptr;
    GLuint texture_ = 0;
    GLuint wipe_target_ = 0;  // a framebuffer on the atlas, to clear it with
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    ivec2 pen_{1, 1};  // where the next glyph goes on the current shelf
    int shelf_height_ = 0;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace vid
