#pragma once
// Draws the canvases' draw list over the picture: images as flat colour or their sprite, texts
// laid out in their rectangles with FreeType glyphs, each clipped to its scroll view.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/types.h"
#include "engine/platform/font_atlas.h"
#include "engine/platform/gl_program.h"
#include "engine/platform/text_layout.h"
#include "engine/ui/ui_draw_list.h"

namespace vid {

class GlTextures;
class Scene;

class UiPainter {
public:
    explicit UiPainter(GlTextures& textures) : textures_(textures) {}
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    bool init(std::string& error);
    // What the scene's UI (none without a scene) shows on a screen of `size` pixels, kept for the
    // next draw.
    const std::vector<UiDrawItem>& gather(const Scene* scene, ivec2 size);
    // Draws what was last gathered onto the bound framebuffer of `size` pixels, from item `first`
    // on (those under it are hidden by it).
    void draw(ivec2 size, std::size_t first = 0);
    // The last gathered item that hides the whole screen (a flat panel of full opacity over all
    // of it, a black fade held or a title card), or none. Nothing under it shows.
    std::optional<std::size_t> screen_cover(ivec2 size) const;

private:
    struct Vertex {
        vec2 position;
        vec2 uv;
        Color color;
    };
    enum Mode { Flat = 0, Picture = 1, Glyphs = 2 };
    void image(const UiDrawItem& item);
    void text(const UiDrawItem& item);
    void quad(vec2 min, vec2 max, vec2 uv_min, vec2 uv_max, Color color);
    void begin_batch(Mode mode, GLuint texture, const ScreenRect& clip);
    void flush();

    // A label's decoded characters and wrapped lines, kept from frame to frame and rebuilt only
    // when its text, size, weight or width changes: decoding and wrapping every label every
    // frame was most of the renderer's allocations.
    struct LaidOutText {
        std::string text;
        int px = 0;
        bool bold = false;
        float width = 0;
        std::u32string chars;
        std::vector<TextLine> lines;
        unsigned drawn = 0;  // the last draw that used it
    };
    const LaidOutText& laid_out(const UiDrawItem& item, int px);

    GlTextures& textures_;
    FontAtlas fonts_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
    std::vector<UiDrawItem> items_;
    std::vector<Vertex> vertices_;
    Mode mode_ = Flat;
    GLuint texture_ = 0;
    ScreenRect clip_;
    ivec2 size_{0};
    std::unordered_map<const void*, LaidOutText> laid_out_;
    unsigned draws_ = 0;
    const std::string sprites_folder_ = "sprites";
    std::string sprite_file_;
};

}  // namespace vid
