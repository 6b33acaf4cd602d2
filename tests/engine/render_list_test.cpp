// What a frame shows: renderers and their material slots, multi-part bodies, see-through order,
// lights and fog, line bands, and the shape meshes themselves.
#include <gtest/gtest.h>

#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/gradient.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/shape.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

const vec2 screen{1280, 720};

TEST(RenderList, SlotsPartsAndVisibility) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Table", "components": [{"type": "MeshRenderer", "materials": [{"color": [0.4, 0.3, 0.2]}, {"color": [1, 1, 1, 0.5], "transparent": true}]}]},
      {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]},
      {"name": "Ghost", "components": [{"type": "MeshRenderer", "materials": [{"transparent": true, "color": [1, 1, 1, 0]}]}]},
      {"name": "Leg_R", "position": [0.2, 0, 0]},
      {"name": "Body", "components": [{"type": "MultiPartRenderer",
        "materials": [{"color": [1, 0, 0]}, {"color": [0, 1, 0]}],
        "parts": [{"name": "torso", "shape": "box", "slot": 0},
                  {"name": "head", "shape": "sphere", "slot": 0, "position": [0, 1, 0]},
                  {"name": "leg_right", "shape": "capsule", "slot": 1, "object": "Leg_R", "scale": [0.2, 0.5, 0.2]},
                  {"name": "stump", "shape": "cylinder", "slot": 4}]}]}
    ]})");
    ASSERT_TRUE(scene);
    FrameView view;
    build_frame_view(*scene, screen, view);
    // Table slot 0, body torso, head and leg; the missing slot 4 draws the plain default.
    EXPECT_EQ(view.opaque.size(), 5u);
    ASSERT_EQ(view.transparent.size(), 1u);  // the table's overlay; the ghost draws nothing
    EXPECT_FLOAT_EQ(view.transparent[0].color.a, 0.5f);

    auto count_color = [&](Color c) {
        int n = 0;
        for (auto& item : view.opaque) n += item.color == c;
        return n;
    };
    EXPECT_EQ(count_color({1, 0, 0, 1}), 2);
    EXPECT_EQ(count_color({0, 1, 0, 1}), 1);
    // Re-dressing slot 0 changes every part of that slot.
    auto* body = scene->find("Body")->get_component<MultiPartRenderer>();
    body->materials[0] = body->materials[1];
    build_frame_view(*scene, screen, view);
    EXPECT_EQ(count_color({0, 1, 0, 1}), 3);
    // A part placed on another object moves with it.
    const mat4 leg = body->part_matrix(*body->find_part("leg_right"));
    EXPECT_NEAR(leg[3].x, 0.2f, 1e-6);
    scene->find("Leg_R")->transform.local_position.x = 3;
    EXPECT_NEAR(body->part_matrix(*body->find_part("leg_right"))[3].x, 3.0f, 1e-6);
    // ...and goes with it when it is switched off: a hidden leg is not drawn.
    scene->find("Leg_R")->set_active(false);
    build_frame_view(*scene, screen, view);
    EXPECT_EQ(view.opaque.size(), 4u);
    EXPECT_EQ(count_color({0, 1, 0, 1}), 2);
}

TEST(RenderList, SeeThroughItemsDrawFarToNearAndSpritesByOrder) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "Near", "position": [0, 0, 2], "components": [{"type": "MeshRenderer", "materials": [{"color": [1, 1, 1, 0.5]}]}]},
      {"name": "Far", "position": [0, 0, 20], "components": [{"type": "MeshRenderer", "materials": [{"color": [1, 1, 1, 0.5]}]}]},
      {"name": "Mid", "position": [0, 0, 8], "components": [{"type": "MeshRenderer", "materials": [{"color": [1, 1, 1, 0.5]}]}]},
      {"name": "Circle1_biru", "position": [0, 0, 50], "components": [{"type": "SpriteRenderer", "sprite": "circle", "color": [1, 0.972549, 0], "sorting_order": 2}]}
    ]})");
    ASSERT_TRUE(scene);
    FrameView view;
    build_frame_view(*scene, screen, view);
    ASSERT_EQ(view.transparent.size(), 4u);
    EXPECT_NEAR(view.transparent[0].distance, 20, 1e-4);
    EXPECT_NEAR(view.transparent[1].distance, 8, 1e-4);
    EXPECT_NEAR(view.transparent[2].distance, 2, 1e-4);
    EXPECT_EQ(view.transparent[3].shape, Shape::Disc);  // a higher sorting order draws last
    EXPECT_FALSE(view.transparent[3].lit);
    EXPECT_EQ(view.transparent[3].color, (Color{1, 0.972549f, 0, 1}));
}

// Solid things draw near to far by the far side of their bounds, so a room's floor and walls,
// though their middles are nearer, come after the furniture standing in front of them.
TEST(RenderList, SolidItemsDrawNearToFarWithTheShellLast) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "Floor", "position": [0, -1, 3], "components": [{"type": "MeshRenderer", "shape": "plane"}]},
      {"name": "Wall", "position": [0, 1, 6], "scale": [8, 3, 0.1], "components": [{"type": "MeshRenderer"}]},
      {"name": "Chair", "position": [0.5, 0, 5], "scale": [0.5, 1, 0.5], "components": [{"type": "MeshRenderer"}]},
      {"name": "Cup", "position": [0, 0, 4], "scale": [0.1, 0.1, 0.1], "components": [{"type": "MeshRenderer", "shape": "sphere"}]}
    ]})");
    ASSERT_TRUE(scene);
    FrameView view;
    build_frame_view(*scene, screen, view);
    ASSERT_EQ(view.opaque.size(), 4u);
    const std::vector<Shape> order = {view.opaque[0].shape, view.opaque[1].shape, view.opaque[2].shape,
                                      view.opaque[3].shape};
    EXPECT_EQ(order, (std::vector<Shape>{Shape::Sphere, Shape::Box, Shape::Plane, Shape::Box}));
    EXPECT_NEAR(view.opaque[1].model[3].z, 5, 1e-5);  // the chair, then the floor and the wall
    EXPECT_NEAR(view.opaque[2].radius, 7.07f, 0.01f);
    EXPECT_NEAR(view.opaque[3].model[3].z, 6, 1e-5);
}

TEST(RenderList, LightsAndFog) {
    test::TestEngine t;
    std::string objects = R"({"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "Moon", "rotation": [90, 0, 0], "components": [{"type": "Light", "kind": "directional", "intensity": 0.5, "color": [1, 1, 1]}]},
      {"name": "Moon2", "components": [{"type": "Light", "kind": "directional"}]})";
    for (int i = 0; i < 12; ++i)
        objects += R"(, {"name": "Lamp)" + std::to_string(i) + R"(", "position": [0, 0, )" + std::to_string(12 - i) +
                   R"(], "components": [{"type": "Light", "range": 4}]})";
    Scene* scene = t.load_text("{\"objects\": [" + objects + "]}");
    ASSERT_TRUE(scene);
    FrameView view;
    build_frame_view(*scene, screen, view);
    ASSERT_TRUE(view.has_sun);
    EXPECT_NEAR(view.sun.direction.y, -1, 1e-5);  // pitched down 90 degrees: shining straight down
    EXPECT_NEAR(view.sun.color.x, 0.5f, 1e-6);
    ASSERT_EQ(view.point_lights.size(), FrameView::max_point_lights);
    EXPECT_NEAR(view.point_lights.front().position.z, 1, 1e-6);  // the nearest first
    EXPECT_NEAR(view.point_lights.back().position.z, 8, 1e-6);
    // Without render settings the scene is dark and foggy.
    EXPECT_TRUE(view.fog);
    EXPECT_LT(view.ambient.r, 0.2f);

    Scene* plain = t.load_text(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "Settings", "components": [{"type": "RenderSettings", "fog": false, "ambient": [0.5, 0.5, 0.5]}]}]})");
    build_frame_view(*plain, screen, view);
    EXPECT_FALSE(view.fog);
    EXPECT_FALSE(view.has_sun);
    EXPECT_TRUE(view.point_lights.empty());
    EXPECT_FLOAT_EQ(view.ambient.g, 0.5f);
}

TEST(RenderList, NoCameraShowsNothing) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [{"name": "Box", "components": [{"type": "MeshRenderer"}]}]})");
    FrameView view;
    build_frame_view(*scene, screen, view);
    EXPECT_EQ(view.camera, nullptr);
    EXPECT_TRUE(view.opaque.empty());
}

TEST(RenderLine, BandsFollowWidthAndGradient) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true}]},
      {"name": "Line", "components": [{"type": "LineRenderer", "start_width": 0.2, "end_width": 0.6,
        "colors": [[0, [1, 0, 0]], [1, [0, 0, 1]]], "positions": [[0, 0, 0], [1, 0, 0], [3, 0, 0]]}]},
      {"name": "Dot", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0]]}]}
    ]})");
    ASSERT_TRUE(scene);
    FrameView view;
    build_frame_view(*scene, screen, view);
    ASSERT_EQ(view.bands.size(), 1u);  // a single point draws no band
    ASSERT_EQ(view.band_vertices.size(), 12u);
    const auto& v = view.band_vertices;
    // The band lies in the view plane, across the line: its half width at each end.
    EXPECT_NEAR(std::abs(v[0].position.y - v[1].position.y), 0.2f, 1e-5);
    EXPECT_NEAR(std::abs(v[8].position.y - v[11].position.y), 0.6f, 1e-5);
    EXPECT_NEAR(v[0].position.z, 0, 1e-6);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(v[8].color, (Color{0, 0, 1, 1}));
    // A third of the way along (by length) the colour is a third blue.
    EXPECT_NEAR(v[2].color.b, 1.0f / 3.0f, 1e-5);

    auto* line = scene->find("Line")->get_component<LineRenderer>();
    line->set_position_count(2);
    line->set_position(1, {0, 4, 0});
    line->set_position(7, {9, 9, 9});  // out of range: ignored
    line->set_width(0.1f);
    line->set_colors({0, 0, 0, 1}, {0, 0, 0, 1});
    build_frame_view(*scene, screen, view);
    ASSERT_EQ(view.band_vertices.size(), 6u);
    EXPECT_NEAR(std::abs(view.band_vertices[0].position.x - view.band_vertices[1].position.x), 0.1f, 1e-5);
}

TEST(RenderGradient, KeysBlendAndHoldAtTheEnds) {
    const Gradient g{{{0.25f, {1, 0, 0, 1}}, {0.75f, {0, 1, 0, 0}}}};
    EXPECT_EQ(g.evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.evaluate(1), (Color{0, 1, 0, 0}));
    EXPECT_NEAR(g.evaluate(0.5f).g, 0.5f, 1e-6);
    EXPECT_NEAR(g.evaluate(0.5f).a, 0.5f, 1e-6);
}

TEST(RenderShape, EveryShapeIsClosedOutwardAndSized) {
    struct Case {
        Shape shape;
        vec3 half_extent;
    };
    const std::vector<Case> cases = {{Shape::Box, {0.5f, 0.5f, 0.5f}},  {Shape::Sphere, {0.5f, 0.5f, 0.5f}},
                                     {Shape::Capsule, {0.5f, 1, 0.5f}}, {Shape::Cylinder, {0.5f, 1, 0.5f}},
                                     {Shape::Plane, {5, 0, 5}},         {Shape::Quad, {0.5f, 0.5f, 0}},
                                     {Shape::Disc, {0.5f, 0.5f, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(shape_name(c.shape)));
        const ShapeMesh mesh = build_shape_mesh(c.shape);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        vec3 lo(1e9f), hi(-1e9f);
        for (auto& v : mesh.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4);
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        EXPECT_NEAR(glm::length(hi - c.half_extent), 0, 1e-4);
        EXPECT_NEAR(glm::length(lo + c.half_extent), 0, 1e-4);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& d = mesh.vertices[mesh.indices[i + 2]];
            const vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            ASSERT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0) << "triangle " << i / 3 << " faces inward";
        }
    }
    EXPECT_EQ(build_shape_mesh(Shape::Quad).vertices[0].normal, vec3(0, 0, -1));
}

// A lamp left out of a shape's lighting must be one that reaches none of it: over shapes of every
// kind, turned, stretched unevenly and sheared (a turned child of a stretched parent), no corner of
// the mesh within a lamp's range may have that lamp left out, and a lamp far off is left out.
TEST(RenderList, LampsLeftOutOfAShapeReachNoneOfIt) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), scale(0.05f, 6), range(0.5f, 8);
    int kept = 0, left_out = 0;
    for (int s = 0; s <= int(Shape::Disc); ++s) {
        const ShapeMesh mesh = build_shape_mesh(Shape(s));
        for (int n = 0; n < 200; ++n) {
            DrawItem item;
            item.shape = Shape(s);
            const mat4 parent = glm::scale(mat4(1), vec3(scale(random), scale(random), scale(random)));
            const mat4 child =
                glm::mat4_cast(glm::normalize(quat(unit(random), unit(random), unit(random), unit(random))));
            item.model = glm::translate(mat4(1), vec3(unit(random), unit(random), unit(random)) * 10.0f) *
                         (n % 2 ? parent * child : child * parent);
            std::vector<LightItem> lamps(8);
            for (LightItem& l : lamps) {
                l.position = vec3(unit(random), unit(random), unit(random)) * 15.0f;
                l.range = range(random);
            }
            const std::uint32_t mask = lamps_reaching(item, lamps);
            for (std::size_t i = 0; i < lamps.size(); ++i) {
                float nearest = 1e30f;
                for (const ShapeVertex& v : mesh.vertices)
                    nearest =
                        std::min(nearest, glm::length(vec3(item.model * vec4(v.position, 1)) - lamps[i].position));
                const bool in_mask = (mask >> i) & 1u;
                if (nearest < lamps[i].range) {
                    EXPECT_TRUE(in_mask) << "shape " << s << " case " << n << " lamp " << i;
                }
                in_mask ? ++kept : ++left_out;
            }
        }
    }
    // Both happen often enough for the check to mean something.
    EXPECT_GT(kept, 1000);
    EXPECT_GT(left_out, 1000);
}

}  // namespace
}  // namespace vid
