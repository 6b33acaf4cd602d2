// The scene director: its start in every scene, the wheelchair sound, the door bell, the music
// fades and the desktop shortcuts.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/minigames/sc_balance_code.h"
#include "game/vehicle/RVK_Drivetrain.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

using test::probe;

using test::StoryScene;

TEST(Director, ASceneWithoutARowRunsOnlyTheCommonStart) {
    StoryScene s("story_unknown");
    ASSERT_TRUE(s.loaded());
    sc_script_utama& d = *s.director;
    EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), 0);
    EXPECT_EQ(s.animator("Panel_hitam").get_integer("aksi"), 0);
    EXPECT_FALSE(s.object("Panel_dialog").active_self());
    EXPECT_FLOAT_EQ(d.kec_fade_out, 0.0015f);
    EXPECT_FLOAT_EQ(d.kec_fade_in, 0.0075f);
    EXPECT_EQ(d.id_perangkat, 1);
    EXPECT_TRUE(d.bisa_tekan_space);
    EXPECT_EQ(s.text("Text_tengah_malam"), "");
    // Nothing else: the scene's objects are as the file left them and nothing is waiting.
    EXPECT_EQ(s.object("pintu_depan").tag, "pintu");
    EXPECT_FALSE(s.object("rizud").active_self());
    EXPECT_TRUE(probe<AudioSource>(s.scene, "audio_kursi_roda").enabled());
    EXPECT_EQ(s.scene->scheduler().invoke_count(), 0u);
    EXPECT_EQ(s.scene->scheduler().waiting_count(), 0u);
}

TEST(Director, EachChapterPreparesItsOwnScene) {
    {
        StoryScene s("scene_game_rumah_vidiru");
        ASSERT_TRUE(s.loaded());
        EXPECT_TRUE(s.object("rizud").active_self());
        EXPECT_TRUE(s.object("Panel_hitam_instan").active_self());
        EXPECT_EQ(s.object("pintu_depan").tag, "Untagged");
        EXPECT_FALSE(probe<AudioSource>(s.scene, "audio_kursi_roda").enabled());
    }
    {
        StoryScene s("scene_rumah_rizud");
        ASSERT_TRUE(s.loaded());
        EXPECT_EQ(s.text("Text_tengah_malam"), "Visit Rizud's house");
        EXPECT_EQ(s.director->id_tekan_tombol_play, 1);
        EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), 1);
        EXPECT_EQ(s.scene->scheduler().invoke_count(), 1u) << "the pointer is shown again 1 s later";
    }
    {
        StoryScene s("scene_game_rumah_vidiru_ke_2", DeviceClass::Desktop, 1);
        ASSERT_TRUE(s.loaded());
        EXPECT_EQ(s.text("Text_tengah_malam"), "Setahun kemudian\n24 Desember");
        EXPECT_TRUE(s.object("Button_play").active_self());
        EXPECT_EQ(s.object("arah_panah_anak_di_atas_kasur").tag, "Untagged");
    }
    {
        StoryScene s("scene_dibully_di_awal");
        ASSERT_TRUE(s.loaded());
        EXPECT_FALSE(s.t.engine.input().pointer_visible);
        // The opening hides the instant black, and scenario 0, started inside it, puts it back
        // until its first fade is over.
        EXPECT_TRUE(s.object("Panel_hitam_instan").active_self());
        s.t.frames(50);
        EXPECT_FALSE(s.object("Panel_hitam_instan").active_self());
    }
}

TEST(Director, TheWheelchairSoundFollowsItsSpeed) {
    struct Case {
        float maximum, speed;
        bool sounding;
        float pitch;
    };
    StoryScene s("scene_game_rumah_vidiru");
    ASSERT_TRUE(s.loaded());
    auto& chair = probe<RVK_Drivetrain>(s.scene, "kursi_roda");
    auto& sound = probe<AudioSource>(s.scene, "audio_kursi_roda");
    for (Case c :
         {Case{5, 0.25f, false, 0}, Case{5, 0.3f, true, 0.5f}, Case{5, 1.99f, true, 0.5f}, Case{5, 2, true, 0.75f},
          Case{5, 3.9f, true, 0.75f}, Case{5, 4, true, 1}, Case{5, 9, true, 1}, Case{0, 4, false, 0}}) {
        chair.maximumSpeed = c.maximum;
        chair.speed = c.speed;
        sound.pitch = 0;
        s.frames(3);
        EXPECT_EQ(sound.enabled(), c.sounding) << "speed " << c.speed << ", top speed " << c.maximum;
        if (c.sounding) {
            EXPECT_FLOAT_EQ(sound.pitch, c.pitch) << "speed " << c.speed;
        }
    }
}

TEST(Director, TheWheelchairSoundIsLeftAloneOutsideTheHouse) {
    StoryScene s("scene_rumah_rizud");
    ASSERT_TRUE(s.loaded());
    auto& sound = probe<AudioSource>(s.scene, "audio_kursi_roda");
    probe<RVK_Drivetrain>(s.scene, "kursi_roda").speed = 0;
    s.frames(3);
    EXPECT_TRUE(sound.enabled());
}

TEST(Director, TheDoorBellRingsEveryFiveSecondsUntilTheDoorIsOpened) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    auto& bell = probe<AudioSource>(s.scene, "audio_singkat");
    s.director->pintu_bel_bunyi = true;
    s.frames(1);
    EXPECT_FALSE(s.director->pintu_bel_bunyi) << "the waiting ring clears the flag at once";
    s.seconds(4.9);
    EXPECT_FALSE(bell.is_playing());
    s.seconds(0.2);
    EXPECT_TRUE(bell.is_playing());
    EXPECT_EQ(s.scene->scheduler().waiting_count(), 1u) << "the next ring is already waiting";
    s.seconds(2);
    EXPECT_FALSE(bell.is_playing());
    s.director->buka_pintu = true;
    s.seconds(4);
    EXPECT_FALSE(bell.is_playing());
    EXPECT_FALSE(s.director->pintu_bel_bunyi);
    EXPECT_EQ(s.scene->scheduler().waiting_count(), 0u);
}

TEST(Director, MusicFadesShareOneVolume) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    sc_script_utama& d = *s.director;
    auto& music = probe<AudioSource>(s.scene, "audio_musik");
    d.time_peralpa = 0.05f;

    // A new track while the old one was never faded out: it starts silent, then jumps to the
    // old level plus one step, which already ends the fade.
    d.volume_musik = 0.8f;
    d.mainkan_musik(1);
    EXPECT_FLOAT_EQ(music.volume, 0);
    EXPECT_TRUE(music.loop);
    s.frames(1);
    EXPECT_FLOAT_EQ(music.volume, 0.8075f);
    EXPECT_FALSE(d.fade_in_musik);

    // A fade-out runs to just below 0; the next track's fade-in climbs from there.
    d.kec_fade_out = 0.1f;
    d.fade_out_musik = true;
    s.seconds(1);
    EXPECT_FALSE(d.fade_out_musik);
    EXPECT_LT(d.volume_musik, 0);
    EXPECT_GT(d.volume_musik, -0.1f);
    const float low = d.volume_musik;
    d.mainkan_musik(2);
    EXPECT_FLOAT_EQ(music.volume, 0);
    // The first step comes when the shared step timer runs out; the source plays it within 0..1.
    ASSERT_GE(s.frames_until([&] { return d.volume_musik != low; }, 4), 0);
    EXPECT_FLOAT_EQ(d.volume_musik, low + d.kec_fade_in);
    EXPECT_FLOAT_EQ(music.volume, std::max(0.0f, low + d.kec_fade_in));
    s.seconds(1);
    EXPECT_TRUE(d.fade_in_musik);
    EXPECT_GT(music.volume, low + 3 * d.kec_fade_in);
}

// A finished fade-in, then another track while the step timer still runs: the new track comes
// in at the old level plus one step instead of staying silent.
TEST(Director, ANewTrackAfterAFinishedFadeInIsHeard) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    sc_script_utama& d = *s.director;
    auto& music = probe<AudioSource>(s.scene, "audio_musik");
    d.time_peralpa = 0.5f;
    d.kec_fade_in = 0.5f;
    d.mainkan_musik(1);
    s.seconds(1.2);
    ASSERT_FALSE(d.fade_in_musik);
    s.frames(3);  // the step timer is part-way through
    d.mainkan_musik(2);
    EXPECT_EQ(music.volume, 0);
    s.seconds(0.6);
    EXPECT_FALSE(d.fade_in_musik);
    EXPECT_FLOAT_EQ(music.volume, 1) << "the old level plus one step, within range";
}

TEST(Director, PStartsAWaitingBalanceStageOnce) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    sc_script_utama& d = *s.director;
    auto& balance = probe<sc_balance_code>(s.scene, "Balance");
    s.press(Key::P);
    EXPECT_EQ(d.id_darah_ngocor, 0) << "no stage is waiting";
    d.ada_bola_balance = d.bisa_tekan_P = true;
    s.press(Key::P);
    EXPECT_EQ(d.id_darah_ngocor, 1);
    EXPECT_FLOAT_EQ(balance.timeRemaining, 30);
    EXPECT_FALSE(d.bisa_tekan_P);
    balance.timeRemaining = 12;
    s.press(Key::P);
    EXPECT_FLOAT_EQ(balance.timeRemaining, 12);
}

TEST(Director, CameraSwitchesInTheBedroom) {
    StoryScene s;
    ASSERT_TRUE(s.loaded());
    sc_script_utama& d = *s.director;
    GameObject* cams[] = {&s.scene->create_object("c1"), &s.scene->create_object("c2"), &s.scene->create_object("c3")};
    d.Camera_ngeliatin_ibu_dan_anak_1 = cams[0];
    d.Camera_ngeliatin_ibu_dan_anak_2 = cams[1];
    d.Camera_ngeliatin_ibu_dan_anak_3 = cams[2];
    for (int id : {2, 4, 1, 0, 3}) {
        d.ganti_kamera_di_kamar(id);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(cams[k - 1]->active_self(), k == id) << "id " << id << ", camera " << k;
    }
}

}  // namespace
}  // namespace vid
