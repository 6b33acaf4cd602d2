// The pause menu: it stops time and sound, keeps the look sensitivity, and its close routine
// also runs once after every scene start.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio/audio_backend.h"
#include "engine/script/script_runner.h"
#include "game/flow/progress.h"
#include "tests/game/player_room.h"

namespace vid {
namespace {

using test::PlayerRoom;

// Counts the times the pause menu's click starts sounding.
int clicks_over(PlayerRoom& r, double seconds) {
    AudioSource& click = r.component<AudioSource>("audio_klik_pause");
    int clicks = 0;
    // Starts from the present state, so a click already sounding at the call is not counted.
    bool was = click.is_playing();
    // Counted in frames at 60 a second: 0.45 seconds is 27 frames. The source is read after each
    // one, and only a change from silent to playing counts, so a click lasting many frames is one
    // click.
    for (int i = 0; i < int(seconds * 60); ++i) {
        r.frames(1);
        if (click.is_playing() && !was) ++clicks;
        was = click.is_playing();
    }
    return clicks;
}

// The player's own sensitivity survives every scene start: the scene's authored slider value
// does not overwrite it, and a stored 0 (never a valid choice) comes back as the default.
TEST(PauseMenu, TheStartUpCloseClicksOnceAndAppliesTheStoredSensitivity) {
    {
        PlayerRoom r(DeviceClass::Desktop);
        ASSERT_TRUE(r.loaded());
        // The stored 80 and the slider's 0.4 differ on purpose, so the result tells which one won.
        // On the desktop the look speed is four times the fraction: 0.8 * 4 = 3.2, where the
        // slider would have given 1.6.
        r.t.engine.store().set_int("mouse_sensitivity", 80);
        r.component<Slider>("slider").value = 0.4f;
        // Nothing sounds in the first 0.45 seconds; the start-up close falls in the stretch after
        // it. Tests that open the menu themselves wait 0.6 seconds first, so that this close
        // doesn't shut it again.
        EXPECT_EQ(clicks_over(r, 0.45), 0);
        EXPECT_EQ(clicks_over(r, 1.5), 1);
        EXPECT_EQ(r.t.engine.store().get_int("mouse_sensitivity"), 80);
        EXPECT_FLOAT_EQ(r.fps().RotationSpeed, 3.2f);
    }
    {
        PlayerRoom r(DeviceClass::Handheld);
        ASSERT_TRUE(r.loaded());
        r.t.engine.store().set_int("mouse_sensitivity", 0);
        r.seconds(0.6);
        EXPECT_EQ(r.t.engine.store().get_int("mouse_sensitivity"), 25);
        // On the handheld the fraction is used as it is, without the desktop's factor of four: 25
        // gives 0.25.
        EXPECT_FLOAT_EQ(r.mover().lookSpeed, 0.25f);
    }
}

TEST(PauseMenu, EscapeOpensItOnceAndFreezesTimeAndSound) {
    PlayerRoom r(DeviceClass::Desktop);
    ASSERT_TRUE(r.loaded());
    r.seconds(0.6);
    // Changed after the start-up close, so the slider can show 0.37 only if opening the menu reads
    // the store again.
    r.t.engine.store().set_int("mouse_sensitivity", 37);
    r.in().press_key(Key::Escape);
    r.frames(1);
    r.in().release_key(Key::Escape);
    EXPECT_TRUE(r.rig->lg_pause);
    EXPECT_TRUE(r.object("panel_pause").active_self());
    EXPECT_FLOAT_EQ(r.component<Slider>("slider").value, 0.37f);
    EXPECT_EQ(r.t.engine.clock().time_scale, 0);
    EXPECT_TRUE(audio_listener_paused());
    EXPECT_TRUE(r.in().pointer_visible);
    EXPECT_EQ(r.in().pointer_lock, PointerLock::Confined);
    EXPECT_EQ(r.fps().RotationSpeed, 0);
    EXPECT_EQ(r.t.engine.store().get_int("lagi_pause"), 1);
    EXPECT_EQ(r.t.engine.store().get_int("lg_butuh_cursor"), 0) << "the menu does not claim the pointer for the story";

    // The pose is taken with the menu already open. The ten frames below still run, but at time
    // scale 0, so neither the held key nor the mouse may change it.
    const vec3 p = r.object("PlayerGame_PC").transform.position();
    const quat facing = r.object("PlayerGame_PC").transform.rotation();
    r.in().add_mouse_delta(vec2(200, 0));
    r.in().press_key(Key::W);
    r.frames(10);
    EXPECT_EQ(r.object("PlayerGame_PC").transform.position(), p) << "time stands still";
    EXPECT_EQ(r.object("PlayerGame_PC").transform.rotation(), facing) << "and the mouse turns nothing";
    r.in().release_key(Key::W);

    for (Key k : {Key::Escape, Key::O}) {
        r.in().press_key(k);
        r.frames(1);
        r.in().release_key(k);
        EXPECT_TRUE(r.object("panel_pause").active_self()) << "a second press does not close it";
    }

    // A click takes a press and a release over the button, each seen in its own frame.
    r.in().set_mouse_position(r.centre_of("Button_back_pause"));
    r.in().press_mouse(0);
    r.frames(1);
    r.in().release_mouse(0);
    r.frames(1);
    EXPECT_FALSE(r.rig->lg_pause);
    EXPECT_FALSE(r.object("panel_pause").active_self());
    EXPECT_EQ(r.t.engine.clock().time_scale, 1);
    EXPECT_FALSE(audio_listener_paused());
    EXPECT_EQ(r.in().pointer_lock, PointerLock::Locked);
    // Closing gives the look speed back from the slider, 0.37 * 4 = 1.48, after the open menu had
    // held it at 0.
    EXPECT_FLOAT_EQ(r.fps().RotationSpeed, 0.37f * 4);
    EXPECT_EQ(r.t.engine.store().get_int("mouse_sensitivity"), 37);
}

// The story hides the pointer in the frame the menu opens (a sequence's step falls due in it):
// the menu keeps its pointer free, its back button still closes it, and the pointer the story
// asked for comes when it closes.
TEST(PauseMenu, TheStoryCannotTakeThePointerFromTheOpenMenu) {
    PlayerRoom r(DeviceClass::Desktop);
    ASSERT_TRUE(r.loaded());
    r.seconds(0.6);
    // The story has the pointer out before the menu opens and takes it back while the menu is
    // open. Closing must therefore end locked and hidden: the latest request counts, not the state
    // at opening.
    show_pointer();
    r.in().press_key(Key::Escape);
    r.frames(1);
    r.in().release_key(Key::Escape);
    ASSERT_TRUE(r.rig->lg_pause);
    hide_pointer();
    r.frames(1);
    EXPECT_TRUE(r.in().pointer_visible);
    EXPECT_EQ(r.in().pointer_lock, PointerLock::Confined);
    std::istringstream back("click Button_back_pause\n");
    std::ostringstream out;
    EXPECT_EQ(run_script(r.t.engine, back, "back", out), 0);
    EXPECT_FALSE(r.rig->lg_pause);
    EXPECT_EQ(r.t.engine.clock().time_scale, 1);
    EXPECT_EQ(r.in().pointer_lock, PointerLock::Locked);
    EXPECT_FALSE(r.in().pointer_visible);
}

TEST(PauseMenu, TheSliderIsStoredAsTheNearestWholePercentage) {
    PlayerRoom r(DeviceClass::Handheld);
    ASSERT_TRUE(r.loaded());
    r.seconds(0.6);
    // The slider position, the whole percentage expected in the store, and the look speed expected
    // in play.
    struct Case {
        float slider;
        int stored;
        float look;
    };
    // Only the stored number is rounded; the look speed keeps the exact slider. 0.334 is stored as
    // 33 but looks at 0.334, and 0.995 rounds up to 100. At 0 both fall back to the default, 25
    // and 0.25.
    for (Case c : {Case{0.334f, 33, 0.334f}, Case{0.336f, 34, 0.336f}, Case{0.995f, 100, 0.995f}, Case{0, 25, 0.25f}}) {
        r.rig->fungsi_tombol_pause();
        // Set after opening, because opening writes the stored value into the slider and would
        // wipe out an earlier one.
        r.component<Slider>("slider").value = c.slider;
        r.rig->fungsi_tombol_back_pause_menu();
        EXPECT_EQ(r.t.engine.store().get_int("mouse_sensitivity"), c.stored) << c.slider;
        EXPECT_FLOAT_EQ(r.mover().lookSpeed, c.look) << "a slider at 0 is reset to the default";
    }
}

TEST(PauseMenu, ClosingRestoresLookingEvenWhenFrozenExceptInTheCareHome) {
    {
        PlayerRoom r(DeviceClass::Handheld);
        r.seconds(0.6);
        // The player is frozen before the menu opens. Closing still gives the look speed back,
        // here the 0.25 that the reset put in.
        r.mover().bisa_gerak(false, false);
        r.in().touch_down(0, r.centre_of("Button_pause"));
        r.frames(1);
        r.in().touch_up(0);
        r.frames(1);
        ASSERT_TRUE(r.rig->lg_pause);
        r.rig->fungsi_tombol_reset_sensitivity();
        EXPECT_TRUE(r.object("panel_pause").active_self()) << "reset keeps the menu open";
        r.rig->fungsi_tombol_back_pause_menu();
        EXPECT_FLOAT_EQ(r.mover().lookSpeed, 0.25f);
    }
    {
        PlayerRoom r(DeviceClass::Desktop, "scene_panti");
        r.seconds(0.6);
        EXPECT_FLOAT_EQ(r.fps().RotationSpeed, 1.0f) << "the care home keeps the controller's own look speed";
        // Opening sets the look speed to 0, and in the care home closing leaves it there. It comes
        // back only when the controller is allowed to move again, with 4.25 for mode 2.
        r.rig->fungsi_tombol_pause();
        r.rig->fungsi_tombol_back_pause_menu();
        EXPECT_EQ(r.fps().RotationSpeed, 0);
        r.fps().bisa_gerak(2);
        EXPECT_FLOAT_EQ(r.fps().RotationSpeed, 4.25f);
    }
}

TEST(PauseMenu, MainMenuLeavesAfterATenthOfASecond) {
    PlayerRoom r(DeviceClass::Handheld);
    r.seconds(0.6);
    r.rig->fungsi_tombol_pause();
    r.rig->fungsi_tombol_ke_main_menu();
    EXPECT_FALSE(r.object("Button_pause").active_self());
    EXPECT_FALSE(r.rig->lg_pause);
    EXPECT_EQ(r.t.engine.clock().time_scale, 1);
    // Three frames are 0.05 seconds, too early for the tenth of a second; five more make about
    // 0.13. The time scale is already back at 1 while the wait runs.
    r.frames(3);
    EXPECT_EQ(r.t.engine.scenes().last_requested(), "");
    r.frames(5);
    EXPECT_EQ(r.t.engine.scenes().last_requested(), "scene_menu_utama");
}

TEST(PauseMenu, PerSourcePauseResumesOnlyWhatWasPlaying) {
    PlayerRoom r(DeviceClass::Desktop);
    AudioSource& a = r.component<AudioSource>("audio_kursi_roda");
    AudioSource& b = r.component<AudioSource>("player_dgn_kursi_roda");
    r.rig->audio_sourcenya = {&a, &b};
    // The clip is borrowed from the menu's click and looped, so the source can't run out by itself
    // and pass for a paused one.
    a.clip = r.rig->suara_klik;
    a.loop = true;
    a.play();
    r.rig->pausekan_audio();
    // The marks run side by side with audio_sourcenya: 1 for a source that was playing when the
    // pause came, 0 for a silent one. They are what play_audionya has to go by when it resumes.
    EXPECT_EQ(r.rig->id_audio_yg_play[0], 1);
    EXPECT_EQ(r.rig->id_audio_yg_play[1], 0);
    EXPECT_FALSE(a.is_playing());
    r.rig->play_audionya();
    EXPECT_TRUE(a.is_playing());
}

}  // namespace
}  // namespace vid
