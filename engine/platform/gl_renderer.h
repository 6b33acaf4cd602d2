#pragma once
// Draws a frame with OpenGL 3.3 core (Mesa's software renderer included): the seen camera's view,
// then the UI on top at the canvas' scale. A camera without image effects draws straight on the
// target; with effects its view goes into an offscreen picture, through the effects one pass each,
// the last one onto the target.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/platform/gl_program.h"
#include "engine/platform/gl_textures.h"
#include "engine/render/render_list.h"

namespace vid {

class Scene;
class UiPainter;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current GL 3.3 context. False with a message when a shader does not build. Makes
    // only what a frame of UI alone needs; the world's shaders and meshes are made by
    // prepare_world, or by the first frame that shows any of the world.
    bool init(const std::string& content_root, std::string& error);
    // False with the message when one of the world's shaders does not build (again on every call).
    bool prepare_world(std::string& error);
    // Draws `scene` (none: black) into the framebuffer `target` of `size` pixels. `time` drives
    // the animated effects. A target with a depth buffer is drawn on directly; one without costs a
    // full-screen copy.
    void draw(const Scene* scene, ivec2 size, GLuint target, float time);
    // As draw, unless the picture is the one last drawn on `target` (nothing of the world or the
    // UI has changed): then nothing is drawn and it returns false, and the target keeps its picture.
    bool draw_if_changed(const Scene* scene, ivec2 size, GLuint target, float time);
    // The next draw_if_changed draws whatever it shows: the target lost its picture (a window
    // uncovered, or its back buffer read after a swap).
    void forget_picture() { drawn_valid_ = false; }

private:
    // Gathers what `scene` shows (the world and the UI) and returns the picture's key.
    std::uint64_t gather(const Scene* scene, ivec2 size, float time);
    void draw_gathered(ivec2 size, GLuint target, float time);
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
    };
    struct Mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    // One build of the surface shader: lit or not, textured or not, with the eye's lid or not,
    // lit by how many lamps.
    struct Surface {
        GlProgram program;
        GLint model = -1, normal_matrix = -1, color = -1, eyelid = -1, point_position_range = -1, point_color = -1;
        unsigned frame = 0;       // the frame its per-frame uniforms were last set for
        std::uint32_t lamps = 0;  // the frame's lamps it was last given (a bit each)
    };
    Surface* surface(bool lit, bool textured, bool eye, std::size_t lamps, std::string& error);
    void begin_surface(Surface& s);
    void set_lamps(Surface& s, std::uint32_t mask);
    float fog_k() const;
    void resize(ivec2 size);
    void make_target(Target& t, bool with_depth);
    void free_target(Target& t);
    // The full-screen passes, each built twice: into a picture for the next pass, or on the screen.
    enum class Effect { copy, lines, posterize, rgb_shift };
    struct EffectPass {
        Effect effect;
        const Material* material;
    };
    void draw_world(ivec2 size, bool on_screen);
    void draw_items(const std::vector<DrawItem>& items, bool blend);
    void draw_background();
    void draw_bands();
    void run_effects(ivec2 size, float time, GLuint target);
    GlProgram* effect_program(Effect effect, bool on_screen);

    FrameView view_;
    std::unique_ptr<GlTextures> textures_;
    std::unique_ptr<UiPainter> ui_;
    GlProgram band_, background_;
    std::array<std::unique_ptr<GlProgram>, 8> effect_programs_;  // by Effect and on screen, built on first use
    std::vector<EffectPass> passes_;
    std::array<std::unique_ptr<Surface>, 8 * (FrameView::max_point_lights + 1)> surfaces_;  // built on first use
    unsigned frame_ = 0;
    std::vector<Mesh> meshes_;  // by Shape
    GLuint band_vao_ = 0, band_vbo_ = 0;
    std::size_t band_capacity_ = 0;
    GLuint empty_vao_ = 0;
    ivec2 size_{0};
    float time_ = 0;
    vec2 screen_scale_{1};  // one over the size drawn at
    float vignette_ = 0;    // how dark the corners of what is drawn now get: 0 into a picture
    bool ready_ = false;
    std::uint64_t drawn_key_ = 0;  // the picture last drawn, on drawn_target_
    GLuint drawn_target_ = 0;
    bool drawn_valid_ = false;
    bool world_prepared_ = false, world_error_logged_ = false;
    std::string world_error_;
    Target scene_target_, ping_, pong_;
};

}  // namespace vid
