// Handheld movement through the on-screen controls, driven by touches as a player's thumbs would.
#include <gtest/gtest.h>

#include "game/player/fixed_touch_field.h"
#include "game/player/sc_joystick.h"
#include "tests/game/player_room.h"

namespace vid {
namespace {

using test::PlayerRoom;

// Each test starts in a fresh handheld room at location 0 with the touch controls switched on. The
// order in SetUp matters: the controls are shown and the rig has settled before the joystick's
// centre and size are read, and the tests aim their touches with those screen values.
struct Handheld : ::testing::Test {
    PlayerRoom r{DeviceClass::Handheld};
    GameObject* rig = nullptr;
    vec2 stick{0}, stick_size{0};
    void SetUp() override {
        ASSERT_TRUE(r.loaded());
        r.rig->pindahkan_player_ke_lokasi(0);
        r.rig->aktifkan_analog_touchscreen(true);
        r.seconds(0.6);  // the rig settles on the floor and the start-up sensitivity is applied
        rig = &r.object("PlayerGame_HP");
        stick = r.centre_of("analog");
        stick_size = r.size_of("analog");
    }
    sc_JoyStick& joystick() { return r.component<sc_JoyStick>("analog"); }
    // A thumb on the joystick pushed all the way forward (past the ring's edge).
    void push_forward(int finger) {
        // The press gets a frame of its own at the centre, so the move that follows is a drag.
        // Screen y grows downwards, so forward is negative. No frame runs after the move: the
        // caller has to advance one before the push takes effect.
        r.in().touch_down(finger, stick);
        r.frames(1);
        r.in().touch_move(finger, stick + vec2(0, -stick_size.y));
    }
    vec2 horizontal() const { return vec2(rig->transform.position().x, rig->transform.position().z); }
};

TEST_F(Handheld, ADragPastTheEdgeIsFullLengthAndTheHandleStopsAtAThird) {
    r.in().touch_down(0, stick);
    r.frames(1);
    // Both axes are pushed equally far, and the length is capped at 1, so each component becomes
    // about 0.707. That is why RunAxis.y is expected just above 0.7. Up on the screen comes out as
    // positive y.
    r.in().touch_move(0, stick + vec2(stick_size.x * 2, -stick_size.y * 2));  // far up and to the right
    r.frames(1);
    const vec3 d = joystick().InputDirection;
    EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
    EXPECT_NEAR(d.x, d.y, 1e-5f);
    EXPECT_EQ(d.z, 0);
    const vec2 handle = r.component<RectLayout>("analog_pegangan").anchored_position;
    const vec2 area = r.component<RectLayout>("analog").rect_size();
    // The handle follows the capped direction, not the thumb: on an area 300 wide it would stop at
    // 0.707 * 100 = 70.7 to the side.
    EXPECT_NEAR(handle.x, d.x * area.x / 3, 1e-3f);
    EXPECT_NEAR(handle.y, d.y * area.y / 3, 1e-3f);
    EXPECT_GT(r.mover().RunAxis.y, 0.7f);
}

TEST_F(Handheld, ATinyPushWalksSlowlyAndLettingGoStopsAtOnce) {
    const vec2 start = horizontal();
    // The finger lands off centre and never moves, so the offset of the press itself must already
    // count as a push.
    r.in().touch_down(0, stick + vec2(0, -6));  // 6 pixels up: no dead zone
    r.frames(60);
    const float slow = glm::length(horizontal() - start);
    EXPECT_GT(slow, 0.05f);
    EXPECT_LT(slow, 0.5f);
    EXPECT_TRUE(r.mover().audio_s_melangkah->enabled());

    // Pushes to full speed first, so that stopping within one frame is tested from a real walk:
    // any coasting would show as distance after `before`.
    r.in().touch_move(0, stick + vec2(0, -stick_size.y));
    r.frames(30);
    const vec2 before = horizontal();
    r.in().touch_up(0);
    r.frames(1);
    EXPECT_EQ(joystick().InputDirection, vec3(0.0f));
    EXPECT_FALSE(r.mover().audio_s_melangkah->enabled()) << "footsteps stop in the frame the thumb lifts";
    EXPECT_LT(glm::length(horizontal() - before), 1e-4f) << "and so does walking";
    EXPECT_EQ(r.component<RectLayout>("analog_pegangan").anchored_position, vec2(0.0f));
}

TEST_F(Handheld, LeftShiftRunsAtSixAndAHalf) {
    push_forward(0);
    // Ten frames bring the walk up to pace, so the one-second distance can be read directly as a
    // speed: 6.5 with shift and 5 without.
    r.frames(10);
    r.in().press_key(Key::LeftShift);
    const vec2 a = horizontal();
    r.seconds(1);
    EXPECT_NEAR(glm::length(horizontal() - a), 6.5f, 0.15f);
    r.in().release_key(Key::LeftShift);
    const vec2 b = horizontal();
    r.seconds(1);
    EXPECT_NEAR(glm::length(horizontal() - b), 5.0f, 0.15f);
}

TEST_F(Handheld, TheLookFieldTurnsAndPitchesUpToFortyFive) {
    const float yaw = rig->transform.euler_angles().y;
    const vec2 look(900, 400);  // right half of the screen, clear of the buttons
    r.in().touch_down(3, look);
    r.frames(1);
    r.in().touch_move(3, look + vec2(40, 0));
    r.frames(1);
    // 40 pixels at the look speed of 0.25 make 10 degrees; adding 360 keeps the difference
    // positive if the yaw wraps.
    EXPECT_NEAR(std::fmod(rig->transform.euler_angles().y - yaw + 360.0f, 360.0f), 40 * 0.25f, 1e-3f);

    // The x offset stays at 40, so only the pitch changes. 600 pixels up would be 150 degrees and
    // is held at -45; looking up is negative.
    r.in().touch_move(3, look + vec2(40, -600));  // far up
    r.frames(1);
    EXPECT_FLOAT_EQ(r.mover().rotationX, -45);
    r.in().touch_move(3, look + vec2(40, 700));
    r.frames(1);
    // A second drag down, with the pitch already at its limit, must not push it past 45.
    r.in().touch_move(3, look + vec2(40, 1400));
    r.frames(1);
    EXPECT_FLOAT_EQ(r.mover().rotationX, 45);
    r.in().touch_up(3);
    // Once the finger is up, the field has to report no movement, or the view would keep turning.
    r.frames(2);
    EXPECT_EQ(r.component<FixedTouchField>("TouchScreen").TouchDist, vec2(0.0f));
}

// One thumb walks on the joystick while the other looks; lifting the walking thumb first must
// not jolt the view.
TEST_F(Handheld, OneThumbWalksWhileTheOtherLooks) {
    const vec2 start = horizontal();
    // Finger 0 belongs to the joystick and finger 1 to the look field; each control has to keep to
    // its own finger when the other one lifts.
    push_forward(0);
    const vec2 look(900, 400);
    r.in().touch_down(1, look);
    r.frames(1);
    r.in().touch_move(1, look + vec2(20, 0));
    r.frames(30);
    EXPECT_GT(glm::length(horizontal() - start), 1.0f);
    EXPECT_GT(r.mover().RunAxis.y, 0.9f);
    r.in().touch_up(0);
    r.frames(1);
    // Read one frame after the walking thumb lifts. If the look field then took its position from
    // another finger, the yaw would jump during the next five frames.
    const float yaw = rig->transform.euler_angles().y;
    r.frames(5);
    EXPECT_NEAR(rig->transform.euler_angles().y, yaw, 1e-3f) << "the look finger held still";
    // The look finger was last at 20, so moving to 60 adds 40 pixels, or 10 degrees, not the 15
    // that the whole drag would give.
    r.in().touch_move(1, look + vec2(60, 0));
    r.frames(1);
    EXPECT_NEAR(std::fmod(rig->transform.euler_angles().y - yaw + 360.0f, 360.0f), 40 * 0.25f, 1e-3f);
}

TEST_F(Handheld, ALookFingerUnderThePauseMenuTurnsNothing) {
    // The finger goes down before the pause, so the field is already following it when the menu
    // opens. Its 100 pixel move would otherwise turn the view by 25 degrees.
    r.in().touch_down(1, vec2(900, 400));
    r.frames(1);
    r.rig->fungsi_tombol_pause();
    const float yaw = rig->transform.euler_angles().y;
    r.in().touch_move(1, vec2(1000, 400));
    r.frames(3);
    EXPECT_EQ(rig->transform.euler_angles().y, yaw);
    r.rig->fungsi_tombol_back_pause_menu();
}

TEST_F(Handheld, FrozenLooksOnlyWhenAllowed) {
    // The first argument allows walking, the second looking while frozen. With (false, true) the
    // stick is pushed fully for 30 frames and the rig must stay put while the look speed remains
    // 0.25.
    r.mover().bisa_gerak(false, true);
    const vec2 start = horizontal();
    push_forward(0);
    r.in().touch_down(1, vec2(900, 400));
    r.frames(1);
    r.in().touch_move(1, vec2(940, 400));
    r.frames(30);
    EXPECT_LT(glm::length(horizontal() - start), 1e-3f);
    EXPECT_FLOAT_EQ(r.mover().lookSpeed, 0.25f);
    r.mover().bisa_gerak(false, false);
    EXPECT_EQ(r.mover().lookSpeed, 0);
    // Once walking is allowed, the second argument no longer matters: the look speed returns to
    // 0.25 even though false is passed.
    r.mover().bisa_gerak(true, false);
    EXPECT_EQ(r.mover().walkingSpeed, 5);
    EXPECT_FLOAT_EQ(r.mover().lookSpeed, 0.25f);
}

TEST_F(Handheld, TheRunButtonRunsWhileHeld) {
    r.in().touch_down(2, r.centre_of("Button_run"));
    // The joystick is not touched: holding the button alone must change both the speed and the
    // footstep pitch, and lifting it must restore them within a frame.
    r.frames(1);
    EXPECT_FLOAT_EQ(r.mover().walkingSpeed, 6.5f);
    EXPECT_FLOAT_EQ(r.mover().audio_s_melangkah->pitch, 1.25f);
    r.in().touch_up(2);
    r.frames(1);
    EXPECT_FLOAT_EQ(r.mover().walkingSpeed, 5);
    EXPECT_FLOAT_EQ(r.mover().audio_s_melangkah->pitch, 1);
}

}  // namespace
}  // namespace vid
