#include "engine/platform/gl_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtx/norm.hpp>

#include "engine/core/log.h"
#include "engine/platform/gl_shaders.h"
#include "engine/platform/ui_painter.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/picture_key.h"
#include "engine/scene/scene.h"

namespace vid {
namespace {

constexpr int shape_count = int(Shape::Disc) + 1;

// How dark the screen's corners get.
constexpr float corner_darkening = 0.45f;

bool is_closed(Shape s) { return s != Shape::Plane && s != Shape::Quad && s != Shape::Disc; }

// The parameters each effect reads, zeroed before a material sets its own, so one material's
// values never leak into another's pass.
const std::vector<std::string>& effect_params(const std::string& shader) {
    static const std::vector<std::string> none, lines = {"_Amount", "_Strength", "_Angle"}, posterize = {"_Level"},
                                                rgb_shift = {"_Amount", "_Speed"};
    if (shader == "lines") return lines;
    if (shader == "posterize") return posterize;
    if (shader == "rgb_shift") return rgb_shift;
    return none;
}

// The six planes of what a camera sees (left, right, bottom, top, near, far), each facing inwards,
// from its view-projection matrix.
std::array<vec4, 6> frustum_planes(const mat4& m) {
    const vec4 row[4] = {glm::row(m, 0), glm::row(m, 1), glm::row(m, 2), glm::row(m, 3)};
    std::array<vec4, 6> planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                  row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (vec4& p : planes) p /= std::max(glm::length(vec3(p)), 1e-20f);
    return planes;
}

// Whether any of a shape can be in the picture. The sphere round it is made wide enough for any
// transform (sheared by a parent's uneven scale included), so nothing seen is ever left out: a
// shape wholly outside is only work for the vertex stage and the clipper (most of a furnished
// house is behind the camera or beside it).
bool in_view(const std::array<vec4, 6>& planes, const DrawItem& item) {
    const vec3 centre(item.model[3]);
    const float stretch = std::sqrt(glm::length2(vec3(item.model[0])) + glm::length2(vec3(item.model[1])) +
                                    glm::length2(vec3(item.model[2])));
    const float radius = shape_radius(item.shape) * stretch;
    for (const vec4& p : planes)
        if (glm::dot(vec3(p), centre) + p.w < -radius) return false;
    return true;
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    if (!ready_) return;  // never had a GL context: nothing to free
    for (auto& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteVertexArrays(1, &band_vao_);
    glDeleteBuffers(1, &band_vbo_);
    glDeleteVertexArrays(1, &empty_vao_);
    free_target(scene_target_);
    free_target(ping_);
    free_target(pong_);
}

// Only what a frame of nothing but UI needs (the splash screen's first frame): the background and
// the UI painter. The world's shaders and meshes follow in prepare_world.
bool GlRenderer::init(const std::string& content_root, std::string& error) {
    ready_ = true;
    if (!background_.build(shaders::far_vertex, shaders::background_fragment, error)) return false;
    textures_ = std::make_unique<GlTextures>(content_root);
    ui_ = std::make_unique<UiPainter>(*textures_);
    if (!ui_->init(error)) return false;
    glGenVertexArrays(1, &empty_vao_);
    return true;
}

bool GlRenderer::prepare_world(std::string& error) {
    if (world_prepared_) {
        error = world_error_;
        return world_error_.empty();
    }
    world_prepared_ = true;
    if (!band_.build(shaders::band_vertex, shaders::band_fragment, world_error_)) {
        error = world_error_;
        return false;
    }
    // A plain surface, and the one with every part of the shader in it; the rest are built when
    // first seen.
    if (!surface(true, false, false, 0, world_error_) ||
        !surface(true, true, true, FrameView::max_point_lights, world_error_)) {
        error = world_error_;
        return false;
    }

    for (int s = 0; s < shape_count; ++s) {
        const ShapeMesh shape = build_shape_mesh(Shape(s));
        Mesh m;
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shape.vertices.size() * sizeof(ShapeVertex)), shape.vertices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &m.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shape.indices.size() * sizeof(std::uint32_t)),
                     shape.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), (void*)offsetof(ShapeVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), (void*)offsetof(ShapeVertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), (void*)offsetof(ShapeVertex, uv));
        m.count = GLsizei(shape.indices.size());
        meshes_.push_back(m);
    }

    glGenVertexArrays(1, &band_vao_);
    glBindVertexArray(band_vao_);
    glGenBuffers(1, &band_vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, band_vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BandVertex), (void*)offsetof(BandVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(BandVertex), (void*)offsetof(BandVertex, color));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(BandVertex), (void*)offsetof(BandVertex, uv));
    glBindVertexArray(0);
    return true;
}

void GlRenderer::make_target(Target& t, bool with_depth) {
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (with_depth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
}

void GlRenderer::free_target(Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = Target{};
}

void GlRenderer::resize(ivec2 size) {
    if (size == size_) return;
    size_ = size;
    free_target(scene_target_);
    free_target(ping_);
    free_target(pong_);
    // The effects' two pictures are made when a camera first has effects: a frame without them
    // never touches their memory.
    make_target(scene_target_, true);
}

namespace {

// Whether the bound framebuffer has a depth buffer to draw the world on.
bool bound_target_has_depth(GLuint target) {
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, target == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    return type != GL_NONE;
}

}  // namespace

std::uint64_t GlRenderer::gather(const Scene* scene, ivec2 size, float time) {
    if (scene)
        build_frame_view(*scene, vec2(size), view_);
    else
        view_.clear();
    const bool world =
        !view_.opaque.empty() || !view_.transparent.empty() || !view_.bands.empty() || !view_.effects.empty();
    std::string error;
    if (world && !prepare_world(error)) {
        if (!world_error_logged_) log("the renderer cannot draw the world: ", error);
        world_error_logged_ = true;
        view_.clear();
    }
    return picture_key(view_, ui_->gather(scene, size), size, time);
}

void GlRenderer::draw(const Scene* scene, ivec2 size, GLuint target, float time) {
    size = glm::max(size, ivec2(1));
    drawn_key_ = gather(scene, size, time);
    drawn_target_ = target;
    drawn_valid_ = true;
    draw_gathered(size, target, time);
}

bool GlRenderer::draw_if_changed(const Scene* scene, ivec2 size, GLuint target, float time) {
    size = glm::max(size, ivec2(1));
    const std::uint64_t key = gather(scene, size, time);
    if (drawn_valid_ && key == drawn_key_ && target == drawn_target_) return false;
    drawn_key_ = key;
    drawn_target_ = target;
    drawn_valid_ = true;
    draw_gathered(size, target, time);
    return true;
}

void GlRenderer::draw_gathered(ivec2 size, GLuint target, float time) {
    time_ = time;
    // A panel over the whole screen (a fade held black, a title card) hides the world and the UI
    // under it: none of it is drawn.
    const std::optional<std::size_t> cover = ui_->screen_cover(size);
    const bool world = !cover && (!view_.opaque.empty() || !view_.transparent.empty() || !view_.bands.empty() ||
                                  !view_.effects.empty());
    const Color bg = view_.camera && !cover ? view_.background : Color{0, 0, 0, 1};

    // An effect that is off, or a material that is no effect, copies the picture unchanged: a
    // pass that changes nothing is not drawn.
    passes_.clear();
    for (const Material* m : view_.effects) {
        const Effect e = !m                         ? Effect::copy
                         : m->shader == "lines"     ? Effect::lines
                         : m->shader == "posterize" ? Effect::posterize
                         : m->shader == "rgb_shift" ? Effect::rgb_shift
                                                    : Effect::copy;
        if (e != Effect::copy && effect_program(e, false) && effect_program(e, true)) passes_.push_back({e, m});
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    if (!world && bg.r == 0 && bg.g == 0 && bg.b == 0) {
        // Nothing of the world on a black background (the splash screen, a cut to black): the
        // picture is black, vignette and all, so it is cleared to that at once.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (passes_.empty() && bound_target_has_depth(target)) {
        draw_world(size, true);
    } else {
        if (passes_.empty()) passes_.push_back({Effect::copy, nullptr});
        resize(size);
        glBindFramebuffer(GL_FRAMEBUFFER, scene_target_.framebuffer);
        draw_world(size, false);
        run_effects(size, time, target);
    }

    ui_->draw(size, cover.value_or(0));
    glBindVertexArray(0);
}

void GlRenderer::draw_world(ivec2 size, bool on_screen) {
    vignette_ = on_screen ? corner_darkening : 0.0f;
    const Color bg = view_.camera ? view_.background : Color{0, 0, 0, 1};
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!view_.camera) return;
    screen_scale_ = 1.0f / vec2(size);
    const bool things = !view_.opaque.empty() || !view_.transparent.empty() || !view_.bands.empty();
    if (!things) {
        // Into a picture the clear colour is all there is; on the screen, darkened at the corners.
        if (on_screen) draw_background();
        glDepthMask(GL_TRUE);
        return;
    }

    ++frame_;
    // On the screen the picture stays opaque whatever the surfaces' alpha, as the full-screen
    // pass left it when there was one.
    if (on_screen) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    band_.use();
    band_.set("u_fog_color", vec3(view_.fog_color.r, view_.fog_color.g, view_.fog_color.b));
    band_.set("u_fog_k", fog_k());
    band_.set("u_texture", 0);
    band_.set("u_view_projection", view_.projection * view_.view);
    band_.set("u_eye", view_.eye);
    band_.set("u_screen_scale", screen_scale_);
    band_.set("u_vignette", vignette_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    draw_items(view_.opaque, false);
    // Into a picture the background is the clear colour; on the screen it is darkened at the
    // corners with the rest, drawn where nothing solid stands.
    if (on_screen) draw_background();
    draw_items(view_.transparent, true);
    draw_bands();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::draw_background() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    background_.use();
    background_.set("u_color", vec3(view_.background.r, view_.background.g, view_.background.b));
    background_.set("u_screen_scale", screen_scale_);
    background_.set("u_vignette", vignette_);
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlRenderer::draw_items(const std::vector<DrawItem>& items, bool blend) {
    if (items.empty()) return;
    if (blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    Shape bound = Shape(-1);
    Surface* in_use = nullptr;
    const std::array<vec4, 6> planes = frustum_planes(view_.projection * view_.view);
    std::string error;
    for (const DrawItem& item : items) {
        if (!in_view(planes, item)) continue;
        const GlTexture* tex = item.texture ? &textures_->get("textures", *item.texture) : nullptr;
        const bool textured = tex && tex->id;
        const bool eye = item.material->shader == "eye";
        // Lit by the lamps that reach it: the others would add nothing to any of its pixels.
        const std::uint32_t lamps = item.lit ? lamps_reaching(item, view_.point_lights) : 0;
        Surface* s = surface(item.lit, textured, eye, std::size_t(std::popcount(lamps)), error);
        if (!s) continue;  // logged when it failed to build
        if (s != in_use) {
            in_use = s;
            s->program.use();
            if (s->frame != frame_) begin_surface(*s);
        }
        if (lamps != s->lamps) set_lamps(*s, lamps);
        if (item.shape != bound) {
            bound = item.shape;
            glBindVertexArray(meshes_[std::size_t(bound)].vao);
            if (is_closed(bound)) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            } else {
                glDisable(GL_CULL_FACE);
            }
        }
        // Our triangles wind clockwise on screen when they face the camera; a mirrored object
        // turns them round.
        const glm::mat3 linear(item.model);
        glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
        glUniformMatrix4fv(s->model, 1, GL_FALSE, &item.model[0][0]);
        const glm::mat3 normal_matrix = glm::inverseTranspose(linear);
        glUniformMatrix3fv(s->normal_matrix, 1, GL_FALSE, &normal_matrix[0][0]);
        glUniform4f(s->color, item.color.r, item.color.g, item.color.b, item.color.a);
        if (eye) glUniform1f(s->eyelid, eyelid_at(*item.material, time_));
        if (textured) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, tex->id);
        }
        glDrawElements(GL_TRIANGLES, meshes_[std::size_t(bound)].count, GL_UNSIGNED_INT, nullptr);
    }
}

float GlRenderer::fog_k() const {
    return view_.fog ? view_.fog_density * view_.fog_density * 1.44269504f : 0.0f;  // density² log2(e)
}

GlRenderer::Surface* GlRenderer::surface(bool lit, bool textured, bool eye, std::size_t lamps, std::string& error) {
    auto& slot = surfaces_[std::size_t((lit ? 1 : 0) | (textured ? 2 : 0) | (eye ? 4 : 0)) + 8 * lamps];
    if (slot) return slot->program.id() ? slot.get() : nullptr;
    slot = std::make_unique<Surface>();
    const std::string fragment = std::string("#version 330 core\n") + (lit ? "#define LIT\n" : "") +
                                 (textured ? "#define TEXTURED\n" : "") + (eye ? "#define EYE\n" : "") +
                                 "#define POINT_LIGHTS " + std::to_string(lamps) + "\n" + shaders::surface_fragment;
    if (!slot->program.build(shaders::surface_vertex, fragment.c_str(), error)) {
        log("surface shader (lit ", lit, ", textured ", textured, ", eye ", eye, ", lamps ", lamps,
            ") did not build: ", error);
        return nullptr;
    }
    GlProgram& p = slot->program;
    slot->model = p.uniform("u_model");
    slot->normal_matrix = p.uniform("u_normal_matrix");
    slot->color = p.uniform("u_color");
    slot->eyelid = p.uniform("u_eyelid");
    slot->point_position_range = p.uniform("u_point_position_range");
    slot->point_color = p.uniform("u_point_color");
    p.use();
    p.set("u_texture", 0);
    return slot.get();
}

// What every surface shares in a frame: the camera, the fog and the lights.
void GlRenderer::begin_surface(Surface& s) {
    s.frame = frame_;
    GlProgram& p = s.program;
    p.set("u_view_projection", view_.projection * view_.view);
    p.set("u_eye", view_.eye);
    p.set("u_fog_color", vec3(view_.fog_color.r, view_.fog_color.g, view_.fog_color.b));
    p.set("u_fog_k", fog_k());
    p.set("u_ambient", vec3(view_.ambient.r, view_.ambient.g, view_.ambient.b));
    p.set("u_sun_direction", view_.has_sun ? glm::normalize(view_.sun.direction) : vec3(0, -1, 0));
    p.set("u_sun_color", view_.has_sun ? view_.sun.color : vec3(0));
    p.set("u_screen_scale", screen_scale_);
    p.set("u_vignette", vignette_);
    s.lamps = 0;
}

// The lamps of `mask` in the frame's order (the sum of their light adds up as with all of them).
void GlRenderer::set_lamps(Surface& s, std::uint32_t mask) {
    s.lamps = mask;
    std::array<vec4, FrameView::max_point_lights> position_range{};
    std::array<vec3, FrameView::max_point_lights> color{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < view_.point_lights.size() && n < FrameView::max_point_lights; ++i) {
        if (!(mask & (1u << i))) continue;
        const auto& l = view_.point_lights[i];
        position_range[n] = vec4(l.position, 1.0f / std::max(l.range, 0.001f));
        color[n] = l.color;
        ++n;
    }
    if (n > 0) {
        glUniform4fv(s.point_position_range, GLsizei(n), &position_range[0][0]);
        glUniform3fv(s.point_color, GLsizei(n), &color[0][0]);
    }
}

void GlRenderer::draw_bands() {
    if (view_.bands.empty()) return;
    glBindVertexArray(band_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, band_vbo_);
    const std::size_t bytes = view_.band_vertices.size() * sizeof(BandVertex);
    if (bytes > band_capacity_) {
        band_capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(band_capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), view_.band_vertices.data());
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    band_.use();
    for (const BandBatch& b : view_.bands) {
        const GlTexture* tex = b.material->texture.empty() ? nullptr : &textures_->get("textures", b.material->texture);
        band_.set("u_textured", tex && tex->id ? 1 : 0);
        if (tex && tex->id) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, tex->id);
        }
        band_.set("u_round", b.round ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
    }
}

GlProgram* GlRenderer::effect_program(Effect effect, bool on_screen) {
    auto& slot = effect_programs_[std::size_t(effect) * 2 + (on_screen ? 1 : 0)];
    if (slot) return slot->id() ? slot.get() : nullptr;
    slot = std::make_unique<GlProgram>();
    static const char* const sources[] = {shaders::copy_fragment, shaders::lines_fragment, shaders::posterize_fragment,
                                          shaders::rgb_shift_fragment};
    const std::string fragment =
        std::string("#version 330 core\n") + (on_screen ? "#define ON_SCREEN\n" : "") + sources[std::size_t(effect)];
    std::string error;
    if (!slot->build(shaders::fullscreen_vertex, fragment.c_str(), error)) {
        // Left out of the chain, as an effect that is off: the picture goes on unchanged.
        log("image effect ", int(effect), " (on screen ", on_screen, ") did not build: ", error);
        return nullptr;
    }
    return slot.get();
}

// The passes in order, each reading the last one's picture; the last draws on `target`.
void GlRenderer::run_effects(ivec2 size, float time, GLuint target) {
    GLuint source = scene_target_.color;
    if (!ping_.framebuffer && passes_.size() > 1) {
        make_target(ping_, false);
        make_target(pong_, false);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(empty_vao_);
    Target* targets[2] = {&ping_, &pong_};
    int next = 0;
    for (std::size_t i = 0; i < passes_.size(); ++i) {
        const bool last = i + 1 == passes_.size();
        GlProgram& p = *effect_program(passes_[i].effect, last);
        Target& out = *targets[next];
        next ^= 1;
        glBindFramebuffer(GL_FRAMEBUFFER, last ? target : out.framebuffer);
        p.use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        p.set("u_image", 0);
        p.set("u_resolution", vec2(size));
        p.set("u_time", time);
        p.set("u_screen_scale", 1.0f / vec2(size));
        p.set("u_vignette", last ? corner_darkening : 0.0f);
        if (const Material* m = passes_[i].material) {
            for (auto& name : effect_params(m->shader)) glUniform1f(p.uniform(name), 0.0f);
            // Parameters are uniforms by name; integers go as floats, as the shaders take them.
            for (auto& [name, v] : m->floats()) glUniform1f(p.uniform(name), v);
            for (auto& [name, v] : m->ints()) glUniform1f(p.uniform(name), float(v));
        }
        glDrawArrays(GL_TRIANGLES, 0, 3);
        source = out.color;
    }
}

}  // namespace vid
