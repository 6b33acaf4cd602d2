// Walking the test room on both rigs at low, normal and high frame rates: walls slide, the step
// is climbed, the ramp is walked up, and nobody falls through the floor.
#include <gtest/gtest.h>

#include "tests/game/player_room.h"

namespace vid {
namespace {

using test::PlayerRoom;

struct RoomWalker {
    PlayerRoom& r;
    DeviceClass device;
    float fps;
    GameObject& rig() { return r.object(device == DeviceClass::Desktop ? "PlayerGame_PC" : "PlayerGame_HP"); }
    float lowest = 10;
    // Faces the rig along yaw degrees and walks for `seconds`; the highest it stood on the way.
    float walk(float yaw, vec2 axis, float seconds) {
        float highest = -10;
        rig().transform.set_euler_angles(vec3(0, yaw, 0));
        for (int i = 0; i < int(seconds * fps); ++i) {
            if (device == DeviceClass::Handheld) {
                r.mover().RunAxis = axis;  // what the joystick hands over; the adapter is bypassed here
                r.component<MobileInput>("PlayerGame_HP").set_enabled(false);
            } else {
                r.in().release_all();
                if (axis.y > 0) r.in().press_key(Key::W);
                if (axis.x > 0) r.in().press_key(Key::D);
                if (axis.x < 0) r.in().press_key(Key::A);
            }
            r.t.engine.frame(1.0f / fps);
            lowest = std::min(lowest, rig().transform.position().y);
            highest = std::max(highest, rig().transform.position().y);
        }
        r.in().release_all();
        r.mover().RunAxis = vec2(0.0f);
        return highest;
    }
    void place(vec3 at) {
        auto& cc = r.component<CharacterController>(device == DeviceClass::Desktop ? "PlayerGame_PC" : "PlayerGame_HP");
        cc.set_enabled(false);
        rig().transform.set_position(at);
        cc.set_enabled(true);
    }
};

class RoomWalk : public ::testing::TestWithParam<std::tuple<DeviceClass, float>> {};

TEST_P(RoomWalk, WallsSlideTheStepIsClimbedAndTheFloorHolds) {
    const auto [device, fps] = GetParam();
    PlayerRoom r(device);
    ASSERT_TRUE(r.loaded());
    RoomWalker w{r, device, fps};
    r.seconds(0.6);

    // Into the right-hand wall at an angle: stopped by it, sliding along it.
    w.place(vec3(6, 0, -5));
    w.walk(60, vec2(0, 1), 2.0f);
    const vec3 at_wall = w.rig().transform.position();
    EXPECT_LT(at_wall.x, 8.0f - 0.3f);
    EXPECT_GT(at_wall.x, 7.0f);
    EXPECT_GT(at_wall.z, -5.0f + 1.2f) << "slid along the wall";

    // Over the step (0.25 high, z 1 to 3) and down its far side.
    w.place(vec3(3.5f, 0, -1));
    EXPECT_NEAR(w.walk(0, vec2(0, 1), 1.5f), 0.25f, 0.03f) << "climbed onto the step";
    w.walk(0, vec2(0, 0), 0.5f);
    EXPECT_GT(w.rig().transform.position().z, 3.3f);
    EXPECT_NEAR(w.rig().transform.position().y, 0.0f, 0.03f) << "down on the far side";

    // Up the ramp to the platform (1.04 high), then off its side back to the floor.
    w.place(vec3(-4, 0, -1.5f));
    EXPECT_NEAR(w.walk(0, vec2(0, 1), 2.0f), 1.04f, 0.04f) << "walked up onto the platform";
    w.walk(90, vec2(0, 1), 1.0f);
    w.walk(90, vec2(0, 0), 1.0f);
    EXPECT_NEAR(w.rig().transform.position().y, 0.0f, 0.03f) << "fell back to the floor";

    EXPECT_GT(w.lowest, -0.05f) << "never below the floor";
}

INSTANTIATE_TEST_SUITE_P(BothRigs, RoomWalk,
                         ::testing::Combine(::testing::Values(DeviceClass::Desktop, DeviceClass::Handheld),
                                            ::testing::Values(20.0f, 60.0f, 144.0f)));

}  // namespace
}  // namespace vid
