// The cut-scene camera's look-at: the pose copy and the depth switch, the turn and the tilt, the
// hand-back half a second later; and the chase volume that fires once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/player/sc_camera.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

// The player stands at the origin looking along +z; the look-at targets sit to his right.
const char* cameras_scene = R"({"objects": [
  {"name": "Camera_PC", "position": [0, 1.6, 0], "components": [{"type": "Camera"}]},
  {"name": "Camera_HP", "position": [0, 1.6, 0], "components": [{"type": "Camera", "depth": -5}]},
  {"name": "target_1", "position": [5, 3, 5]},
  {"name": "target_2", "position": [5, 0, 0]},
  {"name": "Camera_cutscene", "position": [3, 2, -4],
   "components": [{"type": "Camera", "depth": -1},
                  {"type": "sc_camera", "Camera_PC": "Camera_PC", "Camera_HP": "Camera_HP",
                   "Camera_cutscene": "Camera_cutscene", "target_1": "target_1", "target_2": "target_2"}]}
]})";

struct LookAtTest : ::testing::Test {
    test::TestEngine t;
    Scene* scene = nullptr;
    sc_camera* look = nullptr;
    Camera *player = nullptr, *cutscene = nullptr;
    void SetUp() override {
        scene = t.load_text(cameras_scene);
        ASSERT_NE(scene, nullptr);
        look = &probe<sc_camera>(scene, "Camera_cutscene");
        player = &probe<Camera>(scene, "Camera_PC");
        cutscene = &probe<Camera>(scene, "Camera_cutscene");
        t.frames(1);
    }
    float yaw() const { return cutscene->transform().euler_angles().y; }
    // Pitch in degrees, negative looking up.
    float pitch() const {
        // A pitch above 180 is an upward one: 350 reads as -10.
        const float x = cutscene->transform().euler_angles().x;
        return x > 180 ? x - 360 : x;
    }
};

TEST_F(LookAtTest, TheDesktopPlayerCameraIsTheOneHandedOver) { EXPECT_EQ(look->cameranya, player); }

TEST_F(LookAtTest, IdTwoShowsTheCutSceneOnlyIfItIsAlreadyOnTopAndHandsBackAfterHalfASecond) {
    look->melihat_target(2);
    t.frames(1);
    // The cut-scene camera still has depth -1, below the player's, so this look runs without being
    // seen.
    EXPECT_EQ(seen_camera(*scene), player) << "no pose copy and no depth change at the start";
    EXPECT_EQ(cutscene->transform().position(), vec3(3, 2, -4));
    EXPECT_TRUE(look->nengok);
    t.seconds(0.6);
    EXPECT_EQ(seen_camera(*scene), player);
    EXPECT_FALSE(look->nengok);

    // Handing back has left the player's camera at depth 1, so the cut-scene camera needs 2 to be
    // on top. The checks at 0.45 and 0.55 s then stand on either side of the half second.
    cutscene->depth = 2;
    look->melihat_target(2);
    t.seconds(0.45);
    EXPECT_EQ(seen_camera(*scene), cutscene) << "already on top: the turn is seen";
    EXPECT_TRUE(look->nengok_atas);
    t.seconds(0.1);
    EXPECT_EQ(seen_camera(*scene), player);
    EXPECT_EQ(cutscene->depth, -1);
    EXPECT_EQ(player->depth, 1);
    EXPECT_FALSE(look->nengok || look->nengok_atas || look->nengok_bawah);
}

TEST_F(LookAtTest, IdOneCopiesThePlayersPoseDrawsOnTopAndTurnsTowardTheTarget) {
    look->melihat_target(1);
    // No frame has run yet: the call itself copies the pose and sets both depths.
    EXPECT_EQ(cutscene->transform().position(), vec3(0, 1.6f, 0));
    EXPECT_EQ(cutscene->depth, 1);
    EXPECT_EQ(player->depth, 0);
    t.seconds(3);
    EXPECT_EQ(seen_camera(*scene), cutscene) << "id 1 does not hand back by itself";
    EXPECT_NEAR(yaw(), 45, 1) << "target_1 is ahead and to the right at 45 degrees; its height is ignored";
    look->stop_lihat();
    // Compared exactly after another second, since stop_lihat has to end the turn and the tilt at
    // once and not let them fade out.
    const quat held = cutscene->transform().rotation();
    t.seconds(1);
    EXPECT_EQ(cutscene->transform().rotation(), held) << "stopped, the view stays where it is";
}

TEST_F(LookAtTest, TiltingWhileTurningSettlesBetweenLevelAndTheFullTilt) {
    // Each frame tilts by rate/60 degrees, then the turn takes back 5/60 of what is off level:
    // the pitch settles where the two balance, rate/5 x 55/60 degrees (1.3 up, 6.4 down).
    struct Case {
        int id;
        float settled;
    };
    // The settled pitch p solves p = (p + rate/60) x 55/60, which gives rate/5 x 55/60. Id 1 tilts
    // up at 7 degrees a second, hence -1.28. Id 3 tilts down at 35, hence 6.42, which also shows
    // that no upward tilt is left over from id 1.
    for (const Case c : {Case{1, -7.0f / 5 * 55 / 60}, Case{3, 35.0f / 5 * 55 / 60}}) {
        SCOPED_TRACE(c.id);
        look->melihat_target(c.id);
        // Each frame keeps 55/60 of the distance to the settled pitch, so after 240 frames about a
        // billionth of it is left and the starting pose no longer matters.
        t.seconds(4);
        const float after_4 = pitch();
        t.seconds(2);
        EXPECT_NEAR(pitch(), c.settled, 0.05f);
        EXPECT_NEAR(pitch(), after_4, 0.05f) << "settled, not still tilting";
        EXPECT_NEAR(yaw(), c.id == 1 ? 45 : 90, 1);
    }
}

TEST_F(LookAtTest, OtherIdsDoNothing) {
    look->melihat_target(1);
    // Values on both sides of the valid 1 to 3, asked while a look is running: they must not stop
    // it.
    for (int id : {0, 4, -1}) look->melihat_target(id);
    EXPECT_TRUE(look->nengok);
    EXPECT_TRUE(look->nengok_atas);
}

TEST(LookAtHandheld, TheHandheldCameraIsTheOneHandedOver) {
    // Not built on the fixture, whose engine is a desktop one: the device class decides which of
    // the two cameras is handed over.
    test::TestEngine t({}, DeviceClass::Handheld);
    Scene* scene = t.load_text(cameras_scene);
    ASSERT_NE(scene, nullptr);
    t.frames(1);
    auto& look = probe<sc_camera>(scene, "Camera_cutscene");
    EXPECT_EQ(look.cameranya, &probe<Camera>(scene, "Camera_HP"));
    look.melihat_target(3);
    // Camera_HP started at -5, so 0 shows that the look has written its depth, as id 1 does on the
    // desktop.
    EXPECT_EQ(probe<Camera>(scene, "Camera_HP").depth, 0);
    EXPECT_EQ(seen_camera(*scene), &probe<Camera>(scene, "Camera_cutscene"));
}

TEST(ChaseVolume, ReactsOnceAndOnlyToItsOwnVolume) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
      {"name": "Cube_lain", "position": [2, 1, 0], "components": [{"type": "BoxCollider", "is_trigger": true}]},
      {"name": "Cube_deteksi_mau_dikejar", "position": [5, 1, 0],
       "components": [{"type": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]}]},
      {"name": "raycastnya", "components": [{"type": "sc_raycast"}]},
      {"name": "Player", "position": [0, 0.1, 0],
       "components": [{"type": "CharacterController"}, {"type": "sc_player_melihat_target", "sc_Raycast": "raycastnya"}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    auto& cc = probe<CharacterController>(scene, "Player");
    GameObject& volume = probe(scene, "Cube_deteksi_mau_dikejar");
    auto walk = [&](float speed, float time) {
        // One move a frame at 60 frames a second; rounding keeps float error in time * 60 from
        // dropping a step. The small downward part of the move holds the player on the floor.
        for (int i = 0; i < int(std::lround(time * 60)); ++i) {
            cc.move(vec3(speed / 60.0f, -0.05f, 0));
            t.frames(1);
        }
    };
    // Three units, to x = 3: past the other trigger at 2 and short of the chase volume, which
    // spans 4 to 6. The next walk ends at 5.4, inside it.
    walk(3, 1);  // through the other volume
    EXPECT_TRUE(probe(scene, "Cube_lain").active_self());
    EXPECT_TRUE(volume.active_self());
    walk(3, 0.8f);  // into the chase volume
    EXPECT_FALSE(volume.active_self());
    walk(3, 1);
    // From 8.4 back to 3.9, across the whole span again: the volume has to stay switched off.
    walk(-3, 1.5f);  // out and back through where it was
    EXPECT_FALSE(volume.active_self());
}

}  // namespace
}  // namespace vid
