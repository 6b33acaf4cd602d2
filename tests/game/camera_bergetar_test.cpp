// Camera shake: a random offset around the rest position while the duration runs down, then
// pinned back at rest.
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "game/player/sc_camera_bergetar.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

// The Rig is raised so that the camera's local and world positions differ: the rest position the
// tests compare with is the local one, (1, 2, 3). The second shaker moves another object than its
// own.
const char* camera_scene = R"({"objects": [
  {"name": "Rig", "position": [0, 1, 0]},
  {"name": "Camera", "parent": "Rig", "position": [1, 2, 3],
   "components": [{"type": "sc_camera_bergetar", "shakeAmount": 0.25}]},
  {"name": "Other_camera", "position": [5, 0, 0]},
  {"name": "Shaker", "components": [{"type": "sc_camera_bergetar", "camTransform": "Other_camera",
                                      "shakeAmount": 0.5, "decreaseFactor": 2}]}
]})";

struct ShakeTest : ::testing::Test {
    test::TestEngine t;
    Scene* scene = nullptr;
    sc_camera_bergetar* shake = nullptr;
    GameObject* camera = nullptr;
    void SetUp() override {
        scene = t.load_text(camera_scene);
        ASSERT_NE(scene, nullptr);
        camera = scene->find("Camera");
        shake = camera->get_component<sc_camera_bergetar>();
        t.frames(1);
    }
};

TEST_F(ShakeTest, OffsetsStayWithinTheAmountAndTheShakeEndsAtRest) {
    const vec3 rest(1, 2, 3);
    EXPECT_EQ(shake->originalPos, rest);
    shake->kamera_bergetar(0.5f);
    int moved = 0;
    // At 60 frames a second, 29 frames use 0.483 s of the 0.5 s, so the shake is just short of its
    // end. The two frames after the loop carry it past zero.
    for (int i = 0; i < 29; ++i) {
        t.frames(1);
        const vec3 p = camera->transform.local_position;
        EXPECT_LE(glm::length(p - rest), 0.25f + 1e-5f);
        if (p != rest) ++moved;
    }
    EXPECT_GT(moved, 25);
    EXPECT_GT(shake->shakeDuration, 0.0f);
    t.frames(2);
    EXPECT_EQ(shake->shakeDuration, 0.0f);
    EXPECT_EQ(camera->transform.local_position, rest);
}

TEST_F(ShakeTest, ZeroAmountStaysStillAndANegativeDurationPinsAtRest) {
    shake->shakeAmount = 0;
    shake->shakeDuration = 1;
    t.frames(10);
    EXPECT_EQ(camera->transform.local_position, vec3(1, 2, 3));

    // Moved away by hand first, so that only a write back to rest can pass. A negative duration
    // counts as run out and is set to zero.
    camera->transform.local_position = vec3(9, 9, 9);
    shake->shakeDuration = -3;
    t.frames(1);
    EXPECT_EQ(shake->shakeDuration, 0.0f);
    EXPECT_EQ(camera->transform.local_position, vec3(1, 2, 3));
}

TEST_F(ShakeTest, AZeroDurationPinsTheCameraAtRest) {
    camera->transform.local_position = vec3(4, 4, 4);
    // An enabled shaker with no time left still writes the rest position, so a move made by other
    // code is undone on the next frame.
    shake->kamera_bergetar(0);
    t.frames(1);
    EXPECT_EQ(shake->shakeDuration, 0.0f);
    EXPECT_EQ(camera->transform.local_position, vec3(1, 2, 3));
}

TEST_F(ShakeTest, ReEnablingTakesTheNewRestPosition) {
    shake->set_enabled(false);
    // Moved while the component is off, since an enabled one would pull it back. Enabling takes
    // the current local position as the new rest, and the old (1, 2, 3) is dropped.
    camera->transform.local_position = vec3(0, 0, 7);
    shake->set_enabled(true);
    t.frames(1);
    EXPECT_EQ(camera->transform.local_position, vec3(0, 0, 7));
}

TEST_F(ShakeTest, ShakesTheNamedTransformAndRunsDownByTheFactor) {
    GameObject* other = scene->find("Other_camera");
    auto* shaker = &probe<sc_camera_bergetar>(scene, "Shaker");
    std::string error;
    ASSERT_TRUE(set_field(*shaker, "shakeDuration", Json(0.5), error)) << error;
    t.frames(1);
    EXPECT_NE(other->transform.local_position, vec3(5, 0, 0));
    EXPECT_EQ(scene->find("Shaker")->transform.local_position, vec3(0));
    t.seconds(0.25);  // twice as fast: 0.5 s of shake has run out after 0.25 s
    // The frame that uses up the time may leave a value below zero; the next one sets it to
    // exactly zero and puts the camera back at rest.
    EXPECT_LE(shaker->shakeDuration, 0.0f);
    t.frames(1);
    EXPECT_EQ(shaker->shakeDuration, 0.0f);
    EXPECT_EQ(other->transform.local_position, vec3(5, 0, 0));
}

}  // namespace
}  // namespace vid
