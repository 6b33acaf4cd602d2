// The axe's hit volume in the execution fixture: the axe swung into a leg counts hits, drains the
// bar, guards the leg for a while, and after the seventh hit (or a skip) ends the execution with
// the scenario of the leg. Also the laugh button of the execution panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/headless_audio_backend.h"
#include "engine/core/log.h"
#include "engine/ui/rect_layout.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/flow/scene_names.h"
#include "game/interaction/sc_trigger_benda.h"
#include "tests/game/minigames/minigame_scene.h"

namespace vid {
namespace {

constexpr const char* right_leg = "mixamorig:RightLeg";
constexpr const char* left_leg = "mixamorig:LeftLeg";

struct Axe : test::MinigameScene {
    explicit Axe(const std::string& demo = "no", std::string_view scene_name = scene_names::game_rumah_vidiru,
                 DeviceClass device = DeviceClass::Desktop)
        : MinigameScene("execution/scene_game_rumah_vidiru.json", std::string(scene_name), device, 0, demo) {
        him = get<sc_gerakan_the_davide_voda>();
        axe = get<sc_trigger_benda>();
        blade = find("kapak_kena");
        rest = blade->transform.position();
        right = find(right_leg);
        left = find(left_leg);
        log_capture(true);
    }
    ~Axe() { log_capture(false); }

    // A key pressed for one frame, or a finger on a widget for one frame.
    void in_press(Key k) {
        t.engine.input().press_key(k);
        frames(1);
        t.engine.input().release_key(k);
        frames(1);
    }
    void tap_widget(const char* name) {
        bool found = false;
        const ScreenRect r = object_screen_rect(*find(name), found);
        ASSERT_TRUE(found) << name;
        t.engine.input().touch_down(0, r.center());
        frames(1);
        t.engine.input().touch_up(0);
        frames(1);
    }
    // Seven quick presses of H fill the bar: the strike comes down.
    void strike() {
        for (int press = 0; press < 7; ++press) in_press(Key::H);
    }
    // The blade goes into the leg and comes back out, as a swing does.
    void swing_into(GameObject* leg) {
        blade->transform.set_position(leg->transform.position());
        frames(3);
        blade->transform.set_position(rest);
        frames(3);
    }
    bool requested(int scenario) const {
        return log_captured().find("scenario " + std::to_string(scenario) + " requested") != std::string::npos;
    }

    sc_gerakan_the_davide_voda* him = nullptr;
    sc_trigger_benda* axe = nullptr;
    GameObject* blade = nullptr;
    GameObject* right = nullptr;
    GameObject* left = nullptr;
    vec3 rest{0.0f};
};

// Seven strikes with H, each swung into the right leg: every hit counts, drains the bar and
// re-arms the button, and the seventh ends the execution.
TEST(AxeHitVolume, SevenStrikesOnTheRightLegEndWithItsScenario) {
    Axe s;
    ASSERT_TRUE(s.him && s.axe && s.right);
    s.him->siap_mengkapak_kaki();
    for (int hit = 1; hit <= 7; ++hit) {
        SCOPED_TRACE(hit);
        for (int press = 0; press < 7; ++press) s.in_press(Key::H);
        ASSERT_GE(s.him->angka_proses_tekan_H, 1.0f);
        s.swing_into(s.right);
        EXPECT_EQ(s.axe->id_kena_kapak, hit);
        EXPECT_TRUE(s.him->kapak_kena_kaki);
        if (hit < 7) {
            EXPECT_EQ(s.right->name, "asal");
            s.seconds(0.3);
            EXPECT_TRUE(s.him->lepas_tekan_H) << "the bar drains after the hit";
            s.seconds(0.6);
            EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f);
            EXPECT_TRUE(s.him->bs_tekan_H) << "and the button is armed again";
            s.seconds(1.0);
            EXPECT_EQ(s.right->name, right_leg);
        }
    }
    EXPECT_FALSE(s.active("bg_progressbar"));
    EXPECT_FALSE(s.active("Panel_action_eksekusi_mobile"));
    EXPECT_FALSE(s.him->bs_tekan_H);
    EXPECT_EQ(s.anim("Davide_voda", "aksi"), 0);
    EXPECT_EQ(s.anim("Davide_voda", "aksi2"), 8);
    EXPECT_TRUE(s.him->audio_ss_singkat_2->is_playing()) << "the long scream";
    EXPECT_TRUE(s.axe->sekali_teriak);
    s.seconds(5.8);
    EXPECT_FALSE(s.requested(17));
    s.seconds(0.3);
    EXPECT_TRUE(s.requested(17));
    EXPECT_FALSE(s.requested(18));
    EXPECT_FALSE(s.axe->ada_suara_ketawa);

    // An eighth swing sounds but cuts nothing more.
    s.swing_into(s.right);
    EXPECT_EQ(s.axe->id_kena_kapak, 7);
}

// The hit that brings the count to seven, on either leg, with and without the skip flag.
TEST(AxeHitVolume, TheSeventhHitHandsTheLegsScenarioToTheDirector) {
    struct Case {
        const char* leg;
        bool skip;
        int scenario;  // 0: none
    };
    const Case cases[] = {{right_leg, false, 17}, {right_leg, true, 0}, {left_leg, false, 18}, {left_leg, true, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leg) + (c.skip ? " skipped" : ""));
        Axe s;
        s.him->siap_mengkapak_kaki();
        s.axe->id_kena_kapak = 6;
        s.axe->skip = c.skip;
        s.strike();
        s.swing_into(s.find(c.leg));
        EXPECT_EQ(s.axe->id_kena_kapak, 7);
        EXPECT_EQ(s.anim("Davide_voda", "aksi2"), 8);
        s.seconds(5.8);
        EXPECT_FALSE(s.requested(17) || s.requested(18));
        s.seconds(0.3);
        EXPECT_EQ(s.requested(17), c.scenario == 17);
        EXPECT_EQ(s.requested(18), c.scenario == 18);
    }
}

// The leg answers to "asal" for 1.75 s after a hit; a strike that lands meanwhile is lost and
// its full bar drains when the guard's sequence ends at 2.75 s.
TEST(AxeHitVolume, ALegCannotBeHitAgainWhileItIsGuarded) {
    Axe s;
    s.him->siap_mengkapak_kaki();
    for (int press = 0; press < 7; ++press) s.in_press(Key::H);
    s.swing_into(s.left);
    EXPECT_EQ(s.axe->id_kena_kapak, 1);
    EXPECT_EQ(s.left->name, "asal");
    s.seconds(1.0);
    EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f);
    for (int press = 0; press < 7; ++press) s.in_press(Key::H);
    ASSERT_TRUE(s.him->kapak_kena_kaki) << "a new strike";
    s.swing_into(s.left);  // about 1.3 s after the first hit
    EXPECT_EQ(s.axe->id_kena_kapak, 1);
    EXPECT_GE(s.him->angka_proses_tekan_H, 1.0f) << "the lost strike holds the bar full";
    s.seconds(0.5);
    EXPECT_EQ(s.left->name, left_leg);
    EXPECT_GE(s.him->angka_proses_tekan_H, 1.0f);
    s.seconds(1.5);  // past 2.75 s, and drained
    EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f) << "drained by the guard's last step";
    EXPECT_TRUE(s.him->bs_tekan_H);
    s.strike();
    s.swing_into(s.left);
    EXPECT_EQ(s.axe->id_kena_kapak, 2);
}

// A strike comes down through a leg within one rendered frame, which the physics steps (fewer than
// the frames) can miss: the blade above the leg, then below it a frame later, still hits it. The
// axe held against a leg with no strike coming down is no hit, and the bar arms as usual.
TEST(AxeHitVolume, AStrikeHitsTheLegItPassesThroughAndOnlyAStrikeDoes) {
    Axe s;
    s.him->siap_mengkapak_kaki();
    s.blade->transform.set_position(s.left->transform.position());
    s.frames(10);
    EXPECT_EQ(s.axe->id_kena_kapak, 0) << "held against the leg";
    EXPECT_TRUE(s.him->bs_tekan_H);
    EXPECT_EQ(s.left->name, left_leg);
    s.blade->transform.set_position(s.rest);
    s.frames(3);
    const vec3 leg = s.right->transform.position();
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        s.strike();
        ASSERT_TRUE(s.him->kapak_kena_kaki);
        s.blade->transform.set_position(leg + vec3(0, 0.6f, 0));
        s.frames(3);
        s.blade->transform.set_position(leg - vec3(0, 0.6f, 0));
        s.frames(3);
        EXPECT_EQ(s.axe->id_kena_kapak, hit);
        s.blade->transform.set_position(s.rest);
        s.seconds(2.8);
        EXPECT_TRUE(s.him->bs_tekan_H) << "armed for the next strike";
    }
}

// The pause menu opened just after a hit, while the previous hit's guard drains the new full bar:
// behind the menu the bar stands still, so the hit's own drain still finds it full and the button
// is armed again once the game goes on.
TEST(AxeHitVolume, APauseRightAfterAHitLeavesTheButtonToArmAgain) {
    Axe s;
    s.him->siap_mengkapak_kaki();
    s.strike();
    s.swing_into(s.right);
    ASSERT_EQ(s.axe->id_kena_kapak, 1);
    s.seconds(2.25);
    s.strike();
    s.swing_into(s.left);  // about 2.6 s after the first hit
    ASSERT_EQ(s.axe->id_kena_kapak, 2);
    s.seconds(0.15);  // the first hit's guard ends: it drains the full bar
    ASSERT_TRUE(s.him->lepas_tekan_H);
    s.t.engine.clock().time_scale = 0;  // what the pause menu does
    s.frames(60);
    s.t.engine.clock().time_scale = 1;
    s.seconds(1.5);
    EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f);
    EXPECT_TRUE(s.him->bs_tekan_H) << "the button arms again";
    s.strike();
    EXPECT_TRUE(s.him->kapak_kena_kaki) << "and the next strike comes down";
}

// In the demo edition the third hit on the right leg skips the rest: no scenario 17, and the
// skip's ending shows scenario 18. The full edition goes on.
TEST(AxeHitVolume, TheDemoEditionSkipsAtTheThirdRightHit) {
    for (const std::string demo : {"ya", "no"}) {
        SCOPED_TRACE(demo);
        Axe s(demo);
        s.him->siap_mengkapak_kaki();
        for (int hit = 0; hit < 3; ++hit) {
            s.strike();
            s.swing_into(s.right);
            s.seconds(1.8);
        }
        if (demo == "no") {
            EXPECT_EQ(s.axe->id_kena_kapak, 3);
            EXPECT_TRUE(s.active("Panel_eksekusi"));
            continue;
        }
        EXPECT_EQ(s.axe->id_kena_kapak, 7);
        EXPECT_TRUE(s.axe->skip);
        EXPECT_FALSE(s.active("Panel_eksekusi"));
        EXPECT_TRUE(s.him->sekali);
        EXPECT_TRUE(s.director->Panel_hitam_instan->active_self());
        s.seconds(6);
        EXPECT_FALSE(s.requested(17));
        EXPECT_TRUE(s.requested(18));
    }
}

// The skip key: the hit volume is told to skip, its count jumps to seven, and the left leg's
// ending shows scenario 18 once, 6.75 s later, however often the skip is pressed.
TEST(AxeHitVolume, TheSkipKeyEndsTheAxeOnTheLeftLegsScenario) {
    Axe s;
    s.axe->sekali_teriak = true;  // left from an earlier execution
    s.him->siap_mengkapak_kaki();
    EXPECT_FALSE(s.axe->sekali_teriak) << "opening the panel clears the scream latch";
    s.in_press(Key::X);
    EXPECT_TRUE(s.axe->skip);
    EXPECT_EQ(s.axe->id_kena_kapak, 7);
    s.him->fungsi_tombol_skip_eksekusi_kapak();
    s.swing_into(s.right);
    EXPECT_EQ(s.axe->id_kena_kapak, 7) << "no more hits count";
    s.seconds(0.8);
    EXPECT_EQ(s.anim("Davide_voda", "aksi2"), 8);
    EXPECT_TRUE(s.axe->sekali_teriak);
    s.seconds(5.7);
    EXPECT_FALSE(s.requested(18));
    s.seconds(0.3);
    EXPECT_TRUE(s.requested(18));
    EXPECT_FALSE(s.requested(17));
    const std::string log = log_captured();
    EXPECT_EQ(log.find("scenario 18"), log.rfind("scenario 18")) << "one ending";
}

// The laugh button and key L pick a clip from 13 to 17 in the dark street and from 5 to 9
// elsewhere, and nothing more until 2.5 s have passed.
struct ClipRecorder : HeadlessAudioBackend {
    ClipRecorder() { install_audio_backend(this); }
    ~ClipRecorder() override { install_audio_backend(nullptr); }
    void play(VoiceId v, const AudioClip& clip, double position) override {
        if (clip.name.rfind("tawa_", 0) == 0) played.push_back(std::stoi(clip.name.substr(5)));
        HeadlessAudioBackend::play(v, clip, position);
    }
    std::vector<int> played;
};

TEST(LaughButton, PlaysTheScenesLaughsAtMostEveryTwoAndAHalfSeconds) {
    struct Case {
        std::string_view scene;
        DeviceClass device;
        int lowest, highest;
    };
    const Case cases[] = {{scene_names::game_rumah_vidiru, DeviceClass::Desktop, 5, 9},
                          {scene_names::game_rumah_vidiru, DeviceClass::Handheld, 5, 9},
                          {scene_names::ketemu_gembel, DeviceClass::Desktop, 13, 17},
                          {scene_names::ketemu_gembel, DeviceClass::Handheld, 13, 17}};
    std::vector<AudioClip> clips(18);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        clips[i].name = "tawa_" + std::to_string(i);
        clips[i].samples.assign(4410, 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.device == DeviceClass::Desktop ? " desktop" : " handheld"));
        ClipRecorder audio;
        Axe s("no", c.scene, c.device);
        s.director->suara_klipnya.clear();
        for (AudioClip& clip : clips) s.director->suara_klipnya.push_back(&clip);
        s.him->siap_menggerinda_tangan();
        auto laugh = [&] {
            if (c.device == DeviceClass::Desktop)
                s.in_press(Key::L);
            else
                s.tap_widget("Button_ketawa");
        };
        for (int round = 0; round < 8; ++round) {
            laugh();
            ASSERT_EQ(audio.played.size(), std::size_t(round + 1));
            s.seconds(1.0);
            laugh();  // within the 2.5 s: nothing, but its own wait frees the button 2.5 s later
            EXPECT_EQ(audio.played.size(), std::size_t(round + 1));
            s.seconds(2.6);
        }
        for (int clip : audio.played) {
            EXPECT_GE(clip, c.lowest);
            EXPECT_LE(clip, c.highest);
        }
        EXPECT_EQ(s.director->randm, audio.played.back());
    }
}

}  // namespace
}  // namespace vid
