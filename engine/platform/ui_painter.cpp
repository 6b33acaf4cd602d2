/*
 * Turns a scene's UI into batched OpenGL triangles. gather fills items_, which screen_cover
 * searches for a starting point and draw then walks, so gather has to run before both. Each image
 * or label sets mode, texture and clip through begin_batch and then appends quads to vertices_;
 * flush uploads them as one draw call when that state changes, and again at the end. Items keep
 * their order, since later ones lie over earlier ones. Label layouts stay in laid_out_ between
 * draws, stamped with the draw that last used them.
 */
#include "engine/platform/ui_painter.h"

#include <cmath>

#include "engine/platform/gl_shaders.h"
#include "engine/platform/gl_textures.h"
#include "engine/platform/text_layout.h"
#include "engine/ui/utf8.h"

namespace vid {

// GL ignores the name 0, so deleting is harmless if init never created these.
UiPainter::~UiPainter() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

bool UiPainter::init(std::string& error) {
    if (!program_.build(shaders::ui_vertex, shaders::ui_fragment, error)) return false;
    if (!fonts_.init(error)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    // The attribute pointers below record whichever buffer is bound now, so this bind has to come
    // first. No storage is allocated yet; flush does that on first use.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
    glBindVertexArray(0);
    return true;
}

// The result refers to items_ and is overwritten by the next call. Items point at their label text
// instead of holding it, so those strings must live until draw is done.
const std::vector<UiDrawItem>& UiPainter::gather(const Scene* scene, ivec2 size) {
    if (scene)
        build_ui_draw_list(*scene, vec2(size), items_);
    else
        items_.clear();
    return items_;
}

std::optional<std::size_t> UiPainter::screen_cover(ivec2 size) const {
    const vec2 screen(size);
    auto covers = [&](const ScreenRect& r) {
        return r.min.x <= 0 && r.min.y <= 0 && r.max.x >= screen.x && r.max.y >= screen.y;
    };
    // Searching from the end finds the topmost cover, which lets draw skip the most items. The
    // clip must span the screen too, since a full-size panel inside a smaller clip leaves pixels
    // around it visible.
    for (std::size_t i = items_.size(); i-- > 0;) {
        const UiDrawItem& item = items_[i];
        // Drawn over whatever is there with its full colour: the pixels below count for nothing.
        if (item.kind == UiDrawItem::Kind::Image && item.sprite.empty() && item.color.a >= 1.0f && covers(item.rect) &&
            covers(item.clip))
            return i;
    }
    return std::nullopt;
}

void UiPainter::draw(ivec2 size, std::size_t first) {
    ++draws_;
    if (items_.empty()) {
        laid_out_.clear();
        return;
    }
    // Labels hidden under a cover keep their layout for when it goes.
    for (std::size_t i = 0; i < first && i < items_.size(); ++i) {
        const UiDrawItem& item = items_[i];
        if (item.kind != UiDrawItem::Kind::Text) continue;
        // Must be the same key that laid_out builds, or the layout would not be found here and
        // would be erased below.
        const void* key = item.graphic ? static_cast<const void*>(item.graphic) : item.text;
        if (auto it = laid_out_.find(key); it != laid_out_.end()) it->second.drawn = draws_;
    }
    size_ = size;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program_.use();
    program_.set("u_screen", vec2(size));
    program_.set("u_texture", 0);
    glBindVertexArray(vao_);
    vertices_.clear();
    for (std::size_t i = first; i < items_.size(); ++i) {
        const UiDrawItem& item = items_[i];
        // A fully transparent label is skipped before it can be stamped, so its layout is dropped
        // at the end of this draw.
        if (item.color.a <= 0) continue;
        if (item.kind == UiDrawItem::Kind::Image)
            image(item);
        else
            text(item);
    }
    // The last batch is still pending and needs the scissor and blend state that is switched off
    // next.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Labels that were not drawn this time are gone or hidden: forget them.
    std::erase_if(laid_out_, [&](const auto& entry) { return entry.second.drawn != draws_; });
}

void UiPainter::begin_batch(Mode mode, GLuint texture, const ScreenRect& clip) {
    if (mode == mode_ && texture == texture_ && clip.min == clip_.min && clip.max == clip_.max) return;
    // Waiting vertices belong to the old state, so they are drawn before the fields change.
    flush();
    mode_ = mode;
    texture_ = texture;
    clip_ = clip;
}

void UiPainter::flush() {
    if (vertices_.empty()) return;
    const int x0 = int(std::floor(clip_.min.x)), y0 = int(std::floor(clip_.min.y));
    const int x1 = int(std::ceil(clip_.max.x)), y1 = int(std::ceil(clip_.max.y));
    // GL counts scissor rows from the bottom while clips run top down: on a 720 pixel high screen,
    // a clip from y 100 to 300 starts at 720 - 300 = 420. An inverted clip becomes size 0, as GL
    // rejects negative sizes.
    glScissor(x0, size_.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    program_.set("u_mode", int(mode_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    // Doubling the need leaves room for growth, so reallocation is rare; the buffer does not
    // shrink.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    vertices_.clear();
}

void UiPainter::quad(vec2 min, vec2 max, vec2 uv_min, vec2 uv_max, Color color) {
    const Vertex a{min, uv_min, color}, b{{max.x, min.y}, {uv_max.x, uv_min.y}, color}, c{max, uv_max, color},
        d{{min.x, max.y}, {uv_min.x, uv_max.y}, color};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiPainter::image(const UiDrawItem& item) {
    if (!item.sprite.empty()) sprite_file_.assign(item.sprite).append(".png");
    const GlTexture* tex = item.sprite.empty() ? nullptr : &textures_.get(sprites_folder_, sprite_file_);
    vec2 min = item.rect.min, max = item.rect.max;
    // An empty sprite name, or a texture without an id, falls through to a flat rectangle in the
    // item's colour.
    if (tex && tex->id) {
        begin_batch(Picture, tex->id, item.clip);
        if (item.preserve_aspect && tex->size.y > 0) {
            // Fit the picture inside the rectangle without stretching it.
            const vec2 box = max - min;
            const float aspect = float(tex->size.x) / float(tex->size.y);
            // A square picture in a 200 by 100 box has aspect 1 against the box's 2, so height
            // limits it and it becomes 100 by 100, centred.
            vec2 fit =
                box.x / std::max(box.y, 1e-6f) > aspect ? vec2(box.y * aspect, box.y) : vec2(box.x, box.x / aspect);
            const vec2 centre = (min + max) * 0.5f;
            min = centre - fit * 0.5f;
            max = centre + fit * 0.5f;
        }
        // Textures are stored bottom row first; the screen runs top down.
        quad(min, max, {0, 1}, {1, 0}, item.color);
    } else {
        begin_batch(Flat, 0, item.clip);
        quad(min, max, {0, 0}, {0, 0}, item.color);
    }
}

// Entries are keyed by address, which a different label may later reuse, so the text itself is
// compared as well. The returned reference holds until draw erases stale entries at its end.
const UiPainter::LaidOutText& UiPainter::laid_out(const UiDrawItem& item, int px) {
    const void* key = item.graphic ? static_cast<const void*>(item.graphic) : item.text;
    const float width = item.wrap ? item.rect.size().x : 0.0f;
    LaidOutText& laid = laid_out_[key];
    laid.drawn = draws_;
    if (laid.px == px && laid.bold == item.bold && laid.width == width && laid.text == *item.text &&
        !laid.chars.empty())
        return laid;
    laid.text = *item.text;
    laid.px = px;
    laid.bold = item.bold;
    laid.width = width;
    laid.chars = utf8_decode(laid.text);
    const bool bold = item.bold;
    laid.lines =
        layout_lines(laid.chars, width, [this, px, bold](char32_t c) { return fonts_.glyph(c, px, bold).advance; });
    return laid;
}

void UiPainter::text(const UiDrawItem& item) {
    if (!item.text || item.text->empty()) return;
    fonts_.make_room();
    begin_batch(Glyphs, fonts_.texture(), item.clip);
    const int px = std::max(1, int(std::lround(item.font_size)));
    const LaidOutText& laid = laid_out(item, px);
    const std::u32string& chars = laid.chars;
    const std::vector<TextLine>& lines = laid.lines;
    const vec2 box = item.rect.size();

    const float line_height = float(px) * 1.15f * item.line_spacing;
    const float block = line_height * float(lines.size());
    const int align = int(item.alignment);
    // Alignment 5, for example, gives column 2 and row 1: right, middle.
    const int column = align % 3, row = align / 3;  // left / centre / right, upper / middle / lower
    float top = item.rect.min.y;
    if (row == 1) top += (box.y - block) * 0.5f;
    if (row == 2) top += box.y - block;
    const float ascender = fonts_.ascender(px);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        float x = item.rect.min.x;
        if (column == 1) x += (box.x - line.width) * 0.5f;
        if (column == 2) x += box.x - line.width;
        x = std::round(x);
        // Extra line spacing is split evenly above and below: at 20 px and spacing 1.5 the line is
        // 34.5 high instead of 23, so the baseline moves down 5.75 before rounding.
        const float baseline =
            std::round(top + ascender + line_height * float(n) + (line_height - float(px) * 1.15f) * 0.5f);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = fonts_.glyph(chars[i], px, item.bold);
            // Glyphs without pixels, such as spaces, only move the pen.
            if (g.size.x > 0) {
                const vec2 min{x + float(g.bearing.x), baseline - float(g.bearing.y)};
                quad(min, min + vec2(g.size), g.uv_min, g.uv_max, item.color);
            }
            x += g.advance;
        }
    }
}

}  // namespace vid
