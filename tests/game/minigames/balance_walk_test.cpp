// The balance walk: the drift and its difficulty steps, the mouse and touch controls, the
// countdown, the edition's ending, and the director's P key.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/rigidbody.h"
#include "game/minigames/sc_balance_code.h"
#include "game/minigames/sc_bola_balance.h"
#include "tests/game/minigames/minigame_scene.h"

namespace vid {
namespace {

using test::MinigameScene;

// Plays the balance walk in its house scene and checks the beam, the ball and the director against
// each other. A test first offers the walk, then starts it; from then on mulai is true and the
// drift and countdown run. The beam holds the drift, the difficulty and the time left, and a fall
// handled by the ball lowers that difficulty. The countdown and a boundary both end a stage, but
// they lead to different conversations. Several tests write the tilt, drift or time directly, to
// reach a state without playing up to it.
constexpr const char* balance_fixture = "balance_walk/scene_game_rumah_vidiru.json";

// The lookups may give null, so a test asserts ready() before offer(), play() or tilt(), which use
// the pointers unchecked.
struct BalanceScene : MinigameScene {
    explicit BalanceScene(DeviceClass device = DeviceClass::Desktop, const std::string& demo = "no")
        : MinigameScene(balance_fixture, "scene_game_rumah_vidiru", device, 0, demo) {
        beam = get<sc_balance_code>();
        ball = get<sc_bola_balance>();
    }
    bool ready() const { return beam && ball && director; }
    // The walk offered as after conversation 15.
    void offer() {
        director->munculkan_skenario(22);
        seconds(3);
    }
    // Starts the stage through the director, without the P key. The start is not immediate: the
    // wait gives mulai time to become true.
    void play() {
        director->play_balanced_ball();
        seconds(0.3);
    }
    // Euler angles may come back as 0 to 360, so a lean to the negative side is folded to a signed
    // value: 350 becomes -10. Without this, differences taken across zero would be off by 360.
    float tilt() const {
        const float z = beam->transform().local_euler_angles().z;
        return z > 180 ? z - 360 : z;
    }
    // Each press or release also runs one frame, so a running beam drifts by rotationAmount / 60
    // on top of what the button does.
    void mouse(int button, bool down) {
        if (down)
            t.engine.input().press_mouse(button);
        else
            t.engine.input().release_mouse(button);
        frames(1);
    }
    sc_balance_code* beam = nullptr;
    sc_bola_balance* ball = nullptr;
};

TEST(BalanceWalk, TheDriftFollowsTheDifficultyWithARandomSign) {
    BalanceScene s;
    ASSERT_TRUE(s.ready());
    s.offer();
    EXPECT_EQ(s.beam->tingkat_kesulitan, 5);
    std::set<float> drifts;
    // Forty starts make it all but certain that both signs turn up. The set compares floats
    // exactly, so a drift of any other size would show as an extra entry.
    for (int i = 0; i < 40; ++i) {
        s.beam->start_balance();
        drifts.insert(s.beam->rotationAmount);
    }
    EXPECT_EQ(drifts, (std::set<float>{-20, 20}));

    // Each fall is one step easier, down to the easiest and no further.
    const float after[] = {15, 8.5f, 5, 3.5f, 3.5f, 3.5f};
    // The fall is reported by hand, with no physics involved. The next start then picks the weaker
    // drift: 20 drops to 15, 8.5, 5 and 3.5, where it stays. The sign is still random, hence the
    // absolute value, and each start refills the countdown to 30.
    for (float expected : after) {
        s.ball->proses_vidiru_jatuh_samping("batas_kanan");
        s.beam->start_balance();
        EXPECT_FLOAT_EQ(std::abs(s.beam->rotationAmount), expected);
        EXPECT_FLOAT_EQ(s.beam->timeRemaining, 30);
    }
}

TEST(BalanceWalk, AMouseReleaseSendsTheDriftItsOwnWayWhateverTheTilt) {
    BalanceScene s;
    ASSERT_TRUE(s.ready());
    s.offer();
    s.play();
    ASSERT_TRUE(s.beam->mulai);
    for (float start : {-12.0f, 0.0f, 12.0f}) {
        s.beam->transform().set_local_euler_angles(vec3(0, 0, start));
        const float before = s.tilt();
        s.mouse(0, true);
        // A left press adds 2.5 degrees and the frame adds its share of drift. At a drift of -20
        // that is 2.5 - 0.333 = 2.167 degrees. The drift is read after the press, which must leave
        // it unchanged for the sum to hold.
        EXPECT_NEAR(s.tilt() - before, 2.5f + s.beam->rotationAmount / 60, 0.01f) << start;
        s.mouse(0, false);
        EXPECT_FLOAT_EQ(s.beam->rotationAmount, 20) << start;
        s.mouse(1, true);
        s.mouse(1, false);
        EXPECT_FLOAT_EQ(s.beam->rotationAmount, -20) << start;
    }
}

TEST(BalanceWalk, TheSamePlayDriftsTheSameAtAnyFrameRate) {
    float tilt[2] = {0, 0};
    float left[2] = {0, 0};
    const float rates[2] = {30, 60};
    for (int r = 0; r < 2; ++r) {
        BalanceScene s;
        ASSERT_TRUE(s.ready());
        s.offer();
        s.play();
        s.beam->transform().set_local_euler_angles(vec3(0));
        // A fixed drift replaces the random one, so both runs can be compared: 8.5 degrees a
        // second for two seconds is 17 degrees, whether in 60 frames or 120.
        s.beam->rotationAmount = 8.5f;
        s.beam->timeRemaining = 30;
        for (int i = 0; i < int(rates[r]) * 2; ++i) s.t.engine.frame(1 / rates[r]);
        tilt[r] = s.tilt();
        left[r] = s.beam->timeRemaining;
    }
    EXPECT_NEAR(tilt[0], 17, 0.05f);
    EXPECT_NEAR(tilt[0], tilt[1], 0.01f);
    EXPECT_NEAR(left[0], left[1], 0.001f);
}

TEST(BalanceWalk, TheCountdownStopsAtZeroAndStageOneLeadsToConversation17) {
    BalanceScene s;
    ASSERT_TRUE(s.ready());
    s.offer();
    s.play();
    s.beam->timeRemaining = 0.4f;
    // Twenty frames use up 0.333 of the 0.4 s, so the label already reads 0 while the stage still
    // runs. Six more bring the total to 0.433 s and end it.
    s.frames(20);
    EXPECT_EQ(s.text("Text_seimbangkan_bola_P"), "0");
    EXPECT_TRUE(s.beam->mulai) << "a few hundredths are still left";
    s.frames(6);
    EXPECT_FALSE(s.beam->mulai);
    EXPECT_EQ(s.text("Text_seimbangkan_bola_P"), "Balance the ball for 30 seconds\n[P] to play");
    EXPECT_FALSE(s.active("Panel_balanced_ball"));
    EXPECT_FALSE(s.active("batang_keseimbangan"));
    EXPECT_EQ(s.dialog->id_dialog, 17);
}

TEST(BalanceWalk, TheDemoEditionEndsWithStageOne) {
    BalanceScene s(DeviceClass::Desktop, "ya");
    ASSERT_TRUE(s.ready());
    s.offer();
    s.play();
    s.beam->timeRemaining = 0.01f;
    s.frames(2);
    EXPECT_FALSE(s.beam->mulai);
    EXPECT_EQ(s.director->level_bola_balance, 1);
    s.seconds(3);
    EXPECT_TRUE(s.active("Camera_scene_habis_jalan"));
    EXPECT_EQ(s.dialog->id_dialog, 18);
}

TEST(BalanceWalk, PStartsOnlyAWaitingStageAndOnlyOnce) {
    BalanceScene s;
    ASSERT_TRUE(s.ready());
    auto press_p = [&] {
        s.t.engine.input().press_key(Key::P);
        s.frames(1);
        s.t.engine.input().release_key(Key::P);
        s.frames(1);
    };
    // Before the walk is offered the key must do nothing, not even count as a start.
    press_p();
    EXPECT_EQ(s.director->id_darah_ngocor, 0);
    EXPECT_FALSE(s.beam->mulai);

    s.offer();
    press_p();
    EXPECT_EQ(s.director->id_darah_ngocor, 1);
    EXPECT_FALSE(s.director->bisa_tekan_P);
    s.seconds(0.5);
    ASSERT_TRUE(s.beam->mulai);
    s.seconds(1);
    const float left = s.beam->timeRemaining;
    press_p();
    // The press and the release take one frame each, so only 2/60 s may have passed. A restart
    // would have put the time back near 30.
    EXPECT_NEAR(s.beam->timeRemaining, left - 2.0f / 60, 1e-3f) << "a second P does not restart the countdown";
}

TEST(BalanceWalk, ATouchButtonBeforePlayOnlyClicks) {
    BalanceScene s(DeviceClass::Handheld);
    ASSERT_TRUE(s.ready());
    s.offer();
    ASSERT_TRUE(s.active("button_play_balance"));
    EXPECT_FALSE(s.active("Image_mouse_klik_kiri"));
    // The click goes to the wheelchair's source, which the house keeps switched off while the chair
    // stands still; switched on, it is heard.
    AudioSource& click = *s.director->audio_ss_kursi_roda;
    click.set_enabled(true);
    const float tilt = s.tilt();
    const std::string label = s.text("Text_seimbangkan_bola_P");
    const float left = s.beam->timeRemaining;
    const float drift = s.beam->rotationAmount;
    // The button functions are called directly, as no stage runs yet: the click sounds, but tilt,
    // label, time and drift must all stay as they were.
    s.beam->fungsi_tekan_tombol_merah_balance();
    EXPECT_TRUE(click.is_playing());
    s.beam->fungsi_lepas_tombol_merah_balance();
    s.beam->fungsi_tekan_tombol_biru_balance();
    s.beam->fungsi_lepas_tombol_biru_balance();
    s.frames(2);
    EXPECT_FLOAT_EQ(s.tilt(), tilt);
    EXPECT_EQ(s.text("Text_seimbangkan_bola_P"), label);
    EXPECT_FLOAT_EQ(s.beam->timeRemaining, left);
    EXPECT_FLOAT_EQ(s.beam->rotationAmount, drift);

    // While running, a press tips the beam and runs a step of its own.
    s.play();
    const float running = s.tilt();
    s.beam->fungsi_tekan_tombol_merah_balance();
    // No frame runs between the two readings, so the drift's share comes from the press itself.
    EXPECT_NEAR(s.tilt() - running, 2.5f + s.beam->rotationAmount / 60, 0.02f);
    s.beam->fungsi_lepas_tombol_biru_balance();
    EXPECT_FLOAT_EQ(s.beam->rotationAmount, -20);
}

TEST(BalanceWalk, OnlyABoundaryMakesVidiruFall) {
    BalanceScene s;
    ASSERT_TRUE(s.ready());
    s.offer();
    s.play();
    ASSERT_TRUE(s.beam->mulai);
    // Pushed off the left end, the ball meets "batas_kiri": Vidiru falls to the left.
    s.beam->rotationAmount = 0;
    s.beam->transform().set_local_euler_angles(vec3(0, 0, -25));
    // Counts the frames until the stage stops, or gives -1 after 600. Those are ten seconds, far
    // less than the 30 of the countdown, so a stop in that time can only be a fall.
    const int frames = [&] {
        for (int n = 0; n < 600; ++n) {
            if (!s.beam->mulai) return n;
            s.frames(1);
        }
        return -1;
    }();
    ASSERT_GE(frames, 0) << "the ball never reached a boundary";
    EXPECT_EQ(s.anim("anak", "aksi"), 1);
    s.seconds(0.6);
    EXPECT_FALSE(s.active("batang_keseimbangan"));
    s.seconds(1);
    EXPECT_EQ(s.dialog->id_dialog, 16);
    EXPECT_EQ(s.beam->tingkat_kesulitan, 4);
}

}  // namespace
}  // namespace vid
