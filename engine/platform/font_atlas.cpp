/*
 * Draws characters on demand into one single-channel texture and hands back where each one lies
 * and how far it moves the pen. A request picks a face, looks in the glyph map, and on a miss
 * renders the bitmap and uploads it at the pen, which fills the atlas in shelves from the top row
 * of texels. init() must succeed before anything else is asked for. Map, pen and texture are reset
 * together, so a wipe makes earlier texture coordinates and glyph references useless.
 */
#include "engine/platform/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace vid {
namespace {

const char* const regular_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const bold_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const chinese_path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The character sits in the upper 32 bits, the size from bit 8 and the face in the low byte: 'A'
// (65) at 16 pixels in bold gives 65 << 32 | 4096 | 1. Sizes are clamped to 512 beforehand, so
// they never reach the character's bits.
std::uint64_t glyph_key(char32_t c, int size, int face) {
    return (std::uint64_t(c) << 32) | (std::uint64_t(size) << 8) | std::uint64_t(face);
}

}  // namespace

// The GL context must still be current here. Faces go before the library, because FT_Done_FreeType
// frees the faces it still owns and would leave these pointers dangling.
FontAtlas::~FontAtlas() {
    if (wipe_target_) glDeleteFramebuffers(1, &wipe_target_);
    if (texture_) glDeleteTextures(1, &texture_);
    for (FT_Face f : {regular_, bold_, chinese_})
        if (f) FT_Done_Face(f);
    if (library_) FT_Done_FreeType(library_);
}

// A failure returns at once and leaves what was already opened in the members, for the destructor
// to release.
bool FontAtlas::init(std::string& error) {
    if (FT_Init_FreeType(&library_)) {
        error = "FreeType did not start";
        return false;
    }
    struct Font {
        // A reference, so FT_New_Face fills the member itself although the loop works on copies of
        // Font.
        FT_Face& face;
        const char* path;
        const char* package;
    };
    for (Font f : {Font{regular_, regular_path, "fonts-dejavu-core"}, Font{bold_, bold_path, "fonts-dejavu-core"},
                   Font{chinese_, chinese_path, "fonts-wqy-microhei"}}) {
        if (FT_New_Face(library_, f.path, 0, &f.face)) {
            error = std::string("cannot open the font ") + f.path + " (package " + f.package + ")";
            return false;
        }
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With no data given the texels are undefined until clear() below wipes them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_size, atlas_size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // The atlas is wiped by drawing, not by sending 4 MB of zeros: on a software renderer that
    // upload was most of the time before the first frame.
    GLint drawing_into = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing_into);
    glGenFramebuffers(1, &wipe_target_);
    glBindFramebuffer(GL_FRAMEBUFFER, wipe_target_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // A driver that cannot draw into this format leaves wipe_target_ at 0, which sends clear()
    // down the upload path.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &wipe_target_);
        wipe_target_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawing_into));
    clear();
    return true;
}

void FontAtlas::clear() {
    glyphs_.clear();
    // The pen starts one texel in, and glyphs are set one texel apart, so linear filtering does
    // not pick up a neighbour's edge.
    pen_ = {1, 1};
    shelf_height_ = 0;
    if (!wipe_target_) {
        std::vector<std::uint8_t> zeros(std::size_t(atlas_size) * atlas_size, 0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas_size, atlas_size, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
        return;
    }
    // Called between labels, in the middle of drawing the UI: everything it changes goes back.
    GLint drawing_into = 0;
    GLfloat clear_color[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing_into);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear_color);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, wipe_target_);
    // glClear obeys the scissor box, so a clip left on by the UI would leave old glyphs outside
    // it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear_color[0], clear_color[1], clear_color[2], clear_color[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawing_into));
}

void FontAtlas::make_room() {
    // The limit is 2048 * 7 / 8 = 1792, compared with the top of the current shelf.
    if (pen_.y > atlas_size * 7 / 8) clear();
}

FT_Face FontAtlas::face_for(char32_t c, bool bold) {
    FT_Face latin = bold ? bold_ : regular_;
    // Index 0 means that the face has no glyph for the character.
    if (FT_Get_Char_Index(latin, c)) return latin;
    if (FT_Get_Char_Index(chinese_, c)) return chinese_;
    return latin;  // its "missing" box
}

float FontAtlas::ascender(int pixel_size) {
    FT_Set_Pixel_Sizes(regular_, 0, FT_UInt(pixel_size));
    // FreeType gives metrics in 64ths of a pixel: 1216 becomes 19. The regular face serves for
    // every label, so mixed faces share a baseline.
    return float(regular_->size->metrics.ascender) / 64.0f;
}

const Glyph& FontAtlas::glyph(char32_t c, int pixel_size, bool bold) {
    pixel_size = std::clamp(pixel_size, 1, 512);
    FT_Face face = face_for(c, bold);
    // The key takes the face actually chosen, not the bold flag, so a Chinese character asked for
    // in both weights is stored once.
    const std::uint64_t key = glyph_key(c, pixel_size, face == regular_ ? 0 : face == bold_ ? 1 : 2);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    // The entry is made before rendering, so a character that fails to load stays cached as an
    // empty glyph and is not tried again until a wipe. References into the map survive later
    // insertions.
    Glyph& g = glyphs_[key];
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_size));
    if (FT_Load_Char(face, c, FT_LOAD_RENDER)) return g;
    const FT_GlyphSlot slot = face->glyph;
    g.advance = float(slot->advance.x) / 64.0f;
    g.bearing = {slot->bitmap_left, slot->bitmap_top};
    const int w = int(slot->bitmap.width), h = int(slot->bitmap.rows);
    g.size = {w, h};
    // A space ends here: it has an advance but no bitmap.
    if (w == 0 || h == 0) return g;
    if (w + 2 > atlas_size || h + 2 > atlas_size) {
        g.size = {0, 0};
        return g;
    }
    // At x 2030 a glyph 20 wide needs 2051 texels, so it starts a new shelf at x 1, one texel
    // below the tallest glyph of the old one.
    if (pen_.x + w + 1 > atlas_size) {
        pen_ = {1, pen_.y + shelf_height_ + 1};
        shelf_height_ = 0;
    }
    if (pen_.y + h + 1 > atlas_size) {
        // Full mid-label: this glyph goes without a picture rather than overwrite others.
        g.size = {0, 0};
        // The advance is kept, so the rest of the label stays in its place.
        return g;
    }
    // FreeType's rows may be padded to a pitch wider than the glyph; they are packed tightly here
    // to match the upload.
    scratch_.resize(std::size_t(w) * std::size_t(h));
    for (int row = 0; row < h; ++row)
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, w,
                    scratch_.data() + std::size_t(row) * std::size_t(w));
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are w bytes long, and GL's default alignment of 4 would skew widths that are not a
    // multiple of it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, pen_.x, pen_.y, w, h, GL_RED, GL_UNSIGNED_BYTE, scratch_.data());
    g.uv_min = vec2(pen_) / float(atlas_size);
    g.uv_max = vec2(pen_ + ivec2(w, h)) / float(atlas_size);
    pen_.x += w + 1;
    shelf_height_ = std::max(shelf_height_, h);
    return g;
}

}  // namespace vid
