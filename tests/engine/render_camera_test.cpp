// Cameras: which one the player sees, screen points to world points and back, and the chain of
// image effects a camera's image goes through.
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "tests/support/test_engine.h"

namespace vid {

class TestEffect : public ImageEffect {
public:
    bool on = true;
    Material material;
    Material* effect_material() override { return on ? &material : nullptr; }
};
VID_REGISTER(TestEffect) { FIELD(on); }

namespace {

Camera* camera_on(Scene& scene, const char* name) { return scene.find(name)->get_component<Camera>(); }

TEST(RenderCamera, TheHighestDepthActiveCameraIsSeen) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Camera_PC", "components": [{"type": "Camera", "depth": 0}]},
      {"name": "Camera_cutscene", "components": [{"type": "Camera", "depth": -1}]},
      {"name": "Camera_off", "active": false, "components": [{"type": "Camera", "depth": 9}]},
      {"name": "Camera_disabled", "components": [{"type": "Camera", "depth": 8, "enabled": false}]}
    ]})");
    ASSERT_TRUE(scene);
    EXPECT_EQ(seen_camera(*scene), camera_on(*scene, "Camera_PC"));
    // The hand-over of a look-at: the cut-scene camera goes to depth 1, the player's to 0.
    camera_on(*scene, "Camera_cutscene")->depth = 1;
    EXPECT_EQ(seen_camera(*scene), camera_on(*scene, "Camera_cutscene"));
    // On equal depths the later camera is drawn last and so is seen.
    camera_on(*scene, "Camera_PC")->depth = 1;
    EXPECT_EQ(seen_camera(*scene), camera_on(*scene, "Camera_cutscene"));
    scene->find("Camera_off")->set_active(true);
    EXPECT_EQ(seen_camera(*scene), camera_on(*scene, "Camera_off"));
    for (const char* n : {"Camera_PC", "Camera_cutscene", "Camera_off"}) scene->find(n)->set_active(false);
    EXPECT_EQ(seen_camera(*scene), nullptr);
}

TEST(RenderCamera, ScreenPointsAndWorldPointsRoundTrip) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Persp", "position": [1, 2, -3], "rotation": [20, 35, 5], "components": [{"type": "Camera", "field_of_view": 50}]},
      {"name": "Ortho", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true, "orthographic_size": 5}]}
    ]})");
    ASSERT_TRUE(scene);
    const vec2 size{1280, 720};
    for (const char* name : {"Persp", "Ortho"}) {
        SCOPED_TRACE(name);
        Camera* cam = camera_on(*scene, name);
        for (vec3 screen : {vec3(640, 360, 4), vec3(0, 0, 1), vec3(1280, 720, 12), vec3(100, 650, 0.5f)}) {
            const vec3 world = cam->screen_to_world_point(screen, size);
            const vec3 back = cam->world_to_screen_point(world, size);
            EXPECT_NEAR(back.x, screen.x, 1e-2);
            EXPECT_NEAR(back.y, screen.y, 1e-2);
            EXPECT_NEAR(back.z, screen.z, 1e-3);
        }
        // The centre of the screen lies straight ahead.
        const vec3 ahead = cam->screen_to_world_point(vec3(640, 360, 5), size);
        const vec3 expected = cam->transform().position() + cam->transform().forward() * 5.0f;
        EXPECT_NEAR(glm::length(ahead - expected), 0, 1e-4);
    }
    // Orthographic: the top left pixel is up and to the left by the view's half extents.
    const vec3 corner = camera_on(*scene, "Ortho")->screen_to_world_point(vec3(0, 0, 10), size);
    EXPECT_NEAR(corner.x, -5 * 1280.0f / 720.0f, 1e-4);
    EXPECT_NEAR(corner.y, 5, 1e-4);
    // Perspective: a screen point's ray passes through the world point it maps to.
    Camera* persp = camera_on(*scene, "Persp");
    const auto ray = persp->screen_point_to_ray(vec2(200, 100), size);
    const vec3 p = persp->screen_to_world_point(vec3(200, 100, 3), size);
    EXPECT_NEAR(glm::length(glm::normalize(p - ray.origin) - ray.direction), 0, 1e-5);
}

TEST(RenderCamera, ImageEffectsFormAChainAndAnEffectThatIsOffIsACopy) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Main", "components": [{"type": "Camera"}, {"type": "TestEffect"}, {"type": "TestEffect", "on": false},
                                      {"type": "TestEffect", "enabled": false}]}
    ]})");
    ASSERT_TRUE(scene);
    Camera* cam = camera_on(*scene, "Main");
    std::vector<TestEffect*> effects = scene->find_components<TestEffect>();
    auto chain = cam->image_effects();
    ASSERT_EQ(chain.size(), 2u);  // the disabled component takes no part
    EXPECT_EQ(chain[0], &effects[0]->material);
    EXPECT_EQ(chain[1], nullptr);
    effects[0]->on = false;
    effects[1]->on = true;
    chain = cam->image_effects();
    EXPECT_EQ(chain[0], nullptr);
    EXPECT_EQ(chain[1], &effects[1]->material);
}

}  // namespace
}  // namespace vid
