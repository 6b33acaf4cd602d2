// Desktop movement: keys walk, the locked mouse looks, and the movement modes.
#include <gtest/gtest.h>

#include "tests/game/player_room.h"

namespace vid {
namespace {

using test::PlayerRoom;

// Each test gets its own freshly loaded desktop room, so modes, keys and stored values never carry
// over. SetUp asserts the load first because everything after it dereferences the rig, and `rig`
// points into the scene held by `r`, so it is valid only as long as the fixture.
struct Desktop : ::testing::Test {
    PlayerRoom r{DeviceClass::Desktop};
    GameObject* rig = nullptr;
    void SetUp() override {
        ASSERT_TRUE(r.loaded());
        r.rig->pindahkan_player_ke_lokasi(0);
        r.seconds(0.6);  // the start-up close routine locks the pointer and sets the look speed
        rig = &r.object("PlayerGame_PC");
    }
    float yaw() const { return rig->transform.euler_angles().y; }
    // Height is dropped so that settling on the floor does not count as distance walked.
    vec2 horizontal() const { return vec2(rig->transform.position().x, rig->transform.position().z); }
};

TEST_F(Desktop, StartsWithTheStoredSensitivityAndThenTheSliders) {
    EXPECT_EQ(r.in().pointer_lock, PointerLock::Locked);
    EXPECT_FLOAT_EQ(r.fps().RotationSpeed, 1.0f);
    EXPECT_FLOAT_EQ(r.fps().kec_mousenya, 1.0f);
    // PlayerRoom stores 25 before the scene loads, yet the speed stays 1 until this call reads it:
    // 4 + 0.25 = 4.25.
    r.fps().load_database();
    EXPECT_FLOAT_EQ(r.fps().kec_mousenya, 4.25f) << "the stored 25 plus 4";
}

TEST_F(Desktop, KeysAndArrowsWalkAndMouseLooks) {
    for (Key k : {Key::W, Key::Up}) {
        const vec2 a = horizontal();
        r.in().press_key(k);
        r.seconds(1);
        r.in().release_key(k);
        r.seconds(0.5);
        EXPECT_GT(glm::length(horizontal() - a), 3.0f) << key_name(k);
    }
    const float before = yaw();
    // 30 pixels at 0.1 degree each make 3 degrees; the plain subtraction holds as long as the turn
    // does not cross 360.
    r.in().add_mouse_delta(vec2(30, 0));
    r.frames(1);
    EXPECT_NEAR(yaw() - before, 3.0f, 1e-3f) << "a tenth of a degree a pixel at the default sensitivity";
}

TEST_F(Desktop, ModeZeroStillCreepsAndModesAreStored) {
    r.fps().bisa_gerak(0);
    const float before = yaw();
    // The tenth of a degree a pixel is scaled by the frozen look speed: 1000 * 0.1 * 0.001 = 0.1
    // degree.
    r.in().add_mouse_delta(vec2(1000, 0));
    r.frames(1);
    EXPECT_NEAR(yaw() - before, 0.1f, 1e-4f) << "1000 pixels at 0.001";
    const vec2 a = horizontal();
    r.in().press_key(Key::W);
    r.seconds(1);
    r.in().release_key(Key::W);
    EXPECT_LT(glm::length(horizontal() - a), 1e-3f);
    EXPECT_EQ(r.t.engine.store().get_int("bisa_gerak"), 0);

    struct Row {
        int mode;
        float move, sprint, rotation;
    };
    const float look = r.fps().kec_mousenya;
    // Mode 1 stops walking but keeps the look, 2 allows both, and 3 walks with the look frozen.
    // Mode 7 behaves like 3 and is still stored as 7.
    for (Row row : {Row{1, 0, 0, look}, Row{2, 4, 6, look}, Row{3, 4, 6, 0.001f}, Row{7, 4, 6, 0.001f}}) {
        r.fps().bisa_gerak(row.mode);
        EXPECT_EQ(r.fps().MoveSpeed, row.move) << row.mode;
        EXPECT_EQ(r.fps().SprintSpeed, row.sprint) << row.mode;
        EXPECT_FLOAT_EQ(r.fps().RotationSpeed, row.rotation) << row.mode;
        EXPECT_EQ(r.t.engine.store().get_int("bisa_gerak"), row.mode);
    }
}

TEST_F(Desktop, FootstepsFollowTheTargetSpeed) {
    AudioSource& steps = r.component<AudioSource>("audio_langkah_PC");
    EXPECT_FALSE(steps.enabled());
    r.fps().MoveSpeed = 1;
    r.in().press_key(Key::D);
    r.frames(2);
    EXPECT_TRUE(steps.enabled());
    EXPECT_FLOAT_EQ(steps.pitch, 0.35f);
    EXPECT_FLOAT_EQ(steps.volume, 0.5f);
    // Raising the speed brings the pitch back to 1 but leaves the volume set at speed 1.
    r.fps().MoveSpeed = 4;
    r.frames(1);
    EXPECT_FLOAT_EQ(steps.pitch, 1.0f);
    EXPECT_FLOAT_EQ(steps.volume, 0.5f) << "the creep's half volume stays";
    r.in().press_key(Key::LeftShift);
    r.frames(1);
    EXPECT_FLOAT_EQ(steps.pitch, 1.25f);
    // Shift is still down here, so sprinting without a direction must not keep the steps sounding.
    r.in().release_key(Key::D);
    r.frames(1);
    EXPECT_FALSE(steps.enabled());
}

TEST_F(Desktop, AGamepadWalksAndLooks) {
    r.in().gamepad.connected = true;
    r.in().gamepad.left_stick = vec2(0, 1);
    const vec2 a = horizontal();
    r.seconds(1);
    EXPECT_GT(glm::length(horizontal() - a), 3.0f);
    r.in().gamepad.left_stick = vec2(0.05f, 0.05f);  // inside the dead zone
    // The rig gets half a second to come to rest before the drift inside the dead zone is
    // measured.
    r.seconds(0.5);
    const vec2 b = horizontal();
    r.seconds(0.5);
    EXPECT_LT(glm::length(horizontal() - b), 1e-3f);
    const float before = yaw();
    r.in().gamepad.right_stick = vec2(1, 0);
    r.seconds(0.5);
    // Adding 360 before the remainder handles a turn past 360: from 350 to 15 is -335, which
    // becomes 25.
    EXPECT_GT(std::fmod(yaw() - before + 360.0f, 360.0f), 20.0f);
}

}  // namespace
}  // namespace vid
