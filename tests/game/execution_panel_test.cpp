// The execution panel: the bar fills with presses of H or the on-screen button, drains once a
// rendered frame when let go, drains fast after a strike, and the censor and skip behave.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/flow/scene_names.h"
#include "game/minigames/press_bar.h"
#include "tests/game/minigames/minigame_scene.h"

namespace vid {
namespace {

using test::MinigameScene;

// Fills the execution bar with presses and checks how it strikes, drains and re-arms, then checks
// the actor's setup per scene and its timed steps. Execution loads the scene and keeps the actor
// in him; the panel tests arm it with siap_mengkapak_kaki or siap_menggerinda_tangan, then send
// keys, touches or direct calls and run frames. They share the actor's state: angka_proses_tekan_H
// is the progress, bs_tekan_H says whether presses count, lepas_tekan_H lets the bar drain and
// kapak_kena_kaki marks a strike. Draining happens only as frames run, so the number of frames
// between calls decides the expected values.
struct Execution : MinigameScene {
    // The same JSON is loaded under whichever scene name is given, and the actor's start picks its
    // mode from that name: 1 for game_rumah_vidiru, 2 for rumah_rizud.
    explicit Execution(std::string_view scene_name = scene_names::game_rumah_vidiru,
                       DeviceClass device = DeviceClass::Desktop)
        : MinigameScene("execution/scene_game_rumah_vidiru.json", std::string(scene_name), device) {
        him = get<sc_gerakan_the_davide_voda>();
    }
    Input& in() { return t.engine.input(); }
    // A quick tap of a key: one frame down, one frame up.
    void tap(Key k) {
        // The press and the release each need a frame to be noticed. The release frame also takes
        // one decay step, so an axe tap nets 0.15 - 0.0015 = 0.1485.
        in().press_key(k);
        frames(1);
        in().release_key(k);
        frames(1);
    }
    void tap_n(Key k, int n) {
        for (int i = 0; i < n; ++i) tap(k);
    }
    // The object must exist: find's result is dereferenced before found is checked.
    vec2 centre_of(const char* name) {
        bool found = false;
        const ScreenRect r = object_screen_rect(*find(name), found);
        EXPECT_TRUE(found) << name;
        return r.center();
    }
    // The shown width, not the progress: it stops at 1 while angka_proses_tekan_H goes on to about
    // 1.04 after seven axe taps.
    float bar_scale() const { return him->Image_progressbar->transform().local_scale.x; }

    sc_gerakan_the_davide_voda* him = nullptr;
};

TEST(ExecutionPanel, QuickPressesFillTheBarInEachMode) {
    struct Case {
        std::string_view scene;
        int mode;
        int presses_to_fill;
        int strike_aksi, strike_aksi2;
    };
    // Six axe taps reach about 0.89 and the seventh passes 1. In the grinder modes the 41st press
    // comes after 40 decay steps of 0.00025, 0.01 in all, so a press has to be worth at least
    // about 0.0246.
    const Case cases[] = {{scene_names::game_rumah_vidiru, 1, 7, 4, 7},
                          {scene_names::rumah_rizud, 2, 41, 4, 10},
                          {scene_names::rumah_rizud, 3, 41, 9, 10},
                          {scene_names::ketemu_gembel, 4, 41, 3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Execution s(c.scene);
        ASSERT_TRUE(s.him);
        // Written after the scene has started, because the start sets a mode of its own:
        // rumah_rizud would stay at 2 and never reach 3, and the street would stay at 0.
        s.him->id_animasi_tekan_H = c.mode;
        if (c.mode == 1)
            s.him->siap_mengkapak_kaki();
        else
            s.him->siap_menggerinda_tangan();
        s.tap_n(Key::H, c.presses_to_fill - 1);
        EXPECT_LT(s.him->angka_proses_tekan_H, 1.0f) << "one press short of full";
        EXPECT_GT(s.him->angka_proses_tekan_H, c.mode == 1 ? 0.85f : 0.97f);
        EXPECT_FALSE(s.him->kapak_kena_kaki);
        s.tap(Key::H);
        EXPECT_GE(s.him->angka_proses_tekan_H, 1.0f);
        EXPECT_TRUE(s.him->kapak_kena_kaki);
        EXPECT_FALSE(s.him->bs_tekan_H);
        EXPECT_EQ(s.anim("Davide_voda", "aksi"), c.strike_aksi);
        EXPECT_EQ(s.anim("Davide_voda", "aksi2"), c.strike_aksi2);
        EXPECT_EQ(s.him->Image_progressbar->color, bar_colour::red);
        if (c.mode == 1) {
            // Compared exactly, because a disarmed bar ignores the release as well as the press:
            // no drain may begin here.
            const float full = s.him->angka_proses_tekan_H;
            s.tap(Key::H);  // disarmed: ignored
            EXPECT_EQ(s.him->angka_proses_tekan_H, full);
            EXPECT_EQ(s.bar_scale(), 1.0f);
        }
    }
}

TEST(ExecutionPanel, WithoutDecayFortyGrinderPressesStayJustShort) {
    Execution s(scene_names::rumah_rizud);
    s.him->siap_menggerinda_tangan();
    // Direct calls run no frames, so nothing decays between them and the sum of the presses alone
    // is measured: 40 stay under 1, one more reaches it.
    for (int i = 0; i < 40; ++i) s.him->fungsi_tekan_button_tebas();
    EXPECT_LT(s.him->angka_proses_tekan_H, 1.0f);
    s.him->fungsi_tekan_button_tebas();
    EXPECT_GE(s.him->angka_proses_tekan_H, 1.0f);
}

TEST(ExecutionPanel, AReleasedAxeBarDrainsOncePerFrameThenReArms) {
    Execution s;
    s.him->siap_mengkapak_kaki();
    s.tap_n(Key::H, 4);  // 0.6 less three frames of decay between the taps
    const float released_at = s.him->angka_proses_tekan_H;
    EXPECT_NEAR(released_at, 0.6f - 4 * 0.0015f, 1e-5);
    EXPECT_EQ(s.anim("Davide_voda", "aksi"), 3);
    EXPECT_EQ(s.him->Image_progressbar->color, bar_colour::yellow);
    // About 0.594 falls by 100 * 0.0015 to 0.444, low enough for the animation to step back from 3
    // to 2.
    s.frames(100);
    EXPECT_NEAR(s.him->angka_proses_tekan_H, released_at - 100 * 0.0015f, 1e-4);
    EXPECT_EQ(s.anim("Davide_voda", "aksi"), 2);
    // The remaining 0.444 needs about 296 steps, so 400 frames surely reach the bottom. This slow
    // drain stops at the first value at or below 0 without being set to 0, which is why the next
    // press is measured from rest.
    s.frames(400);
    EXPECT_LE(s.him->angka_proses_tekan_H, 0.0f);
    EXPECT_GT(s.him->angka_proses_tekan_H, -0.0015f) << "stops within one step below 0";
    EXPECT_TRUE(s.him->bs_tekan_H);
    EXPECT_EQ(s.anim("Davide_voda", "aksi"), 1);
    EXPECT_EQ(s.anim("Davide_voda", "aksi2"), 7);
    EXPECT_EQ(s.him->Image_progressbar->color, bar_colour::green);
    const float rest = s.him->angka_proses_tekan_H;
    s.in().press_key(Key::H);
    s.frames(1);
    EXPECT_NEAR(s.him->angka_proses_tekan_H, rest + 0.15f, 1e-6);
    s.frames(30);  // held: no decay
    EXPECT_NEAR(s.him->angka_proses_tekan_H, rest + 0.15f, 1e-6);
}

TEST(ExecutionPanel, TheDecayCountsFramesNotSeconds) {
    // One second released at 0.6: the faster the frames, the more the bar loses.
    for (int fps : {30, 60}) {
        Execution s;
        s.him->siap_mengkapak_kaki();
        s.him->angka_proses_tekan_H = 0.6f;
        s.him->fungsi_lepas_button_tebas();
        // Steps the engine with its own frame time, so both rates cover one second: 30 frames
        // leave 0.555, 60 frames leave 0.51.
        for (int i = 0; i < fps; ++i) s.t.engine.frame(1.0f / float(fps));
        EXPECT_NEAR(s.him->angka_proses_tekan_H, 0.6f - fps * 0.0015f, 1e-4) << fps << " fps";
    }
}

TEST(ExecutionPanel, GrinderModesReArmAtHalfOrLess) {
    for (int mode : {2, 3, 4}) {
        SCOPED_TRACE(mode);
        Execution s(scene_names::rumah_rizud);
        s.him->id_animasi_tekan_H = mode;
        s.him->siap_menggerinda_tangan();
        // Starts just above the threshold: one step gives 0.50975, still over half, and 41 steps
        // give 0.49975, which re-arms the bar long before it is empty.
        s.him->angka_proses_tekan_H = 0.51f;
        s.him->bs_tekan_H = false;  // disarmed
        s.him->lepas_tekan_H = true;
        s.frames(1);
        EXPECT_FALSE(s.him->bs_tekan_H) << "above half";
        s.frames(40);  // 0.01 at 0.00025 a frame
        EXPECT_LE(s.him->angka_proses_tekan_H, 0.5f);
        EXPECT_TRUE(s.him->bs_tekan_H);
        EXPECT_FALSE(s.him->kapak_kena_kaki);
    }
}

TEST(ExecutionPanel, AfterAHitTheBarDrainsFastToExactlyZeroAndStartsAgain) {
    Execution s;
    s.him->siap_mengkapak_kaki();
    s.tap_n(Key::H, 7);
    ASSERT_TRUE(s.him->kapak_kena_kaki);
    // What the axe's hit volume writes a quarter second after a hit.
    s.him->bs_tekan_H = false;
    s.him->lepas_tekan_H = true;
    const float full = s.him->angka_proses_tekan_H;
    s.frames(1);
    // With kapak_kena_kaki still set a frame takes 0.035 instead of the 0.0015 of a plain release.
    EXPECT_NEAR(s.him->angka_proses_tekan_H, full - 0.035f, 1e-6);
    // From about 1.041 the bar is empty within 30 steps. Unlike the slow drain this one ends on
    // exactly 0, so the next press gives exactly 0.15.
    s.frames(40);
    EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f);
    EXPECT_EQ(s.bar_scale(), 0.0f);
    EXPECT_TRUE(s.him->bs_tekan_H);
    EXPECT_FALSE(s.him->kapak_kena_kaki);
    s.in().press_key(Key::H);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.him->angka_proses_tekan_H, 0.15f);
}

TEST(ExecutionPanel, OnAHandheldTheButtonFillsAndKeysDoNothing) {
    Execution s(scene_names::game_rumah_vidiru, DeviceClass::Handheld);
    s.him->siap_mengkapak_kaki();
    EXPECT_EQ(s.text("Text_button_tebas"), "Execution");
    EXPECT_EQ(s.text("Text_button_skip"), "Skip");
    const vec2 button = s.centre_of("Button_tebas");
    s.in().touch_down(0, button);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.him->angka_proses_tekan_H, 0.15f);
    s.in().touch_up(0);
    s.frames(1);
    EXPECT_TRUE(s.him->lepas_tekan_H);
    const float released = s.him->angka_proses_tekan_H;
    // Three taps run six frames, and the bar loses six steps, 0.009, with nothing added by the
    // key.
    s.tap_n(Key::H, 3);
    EXPECT_NEAR(s.him->angka_proses_tekan_H, released - 6 * 0.0015f, 1e-6) << "keys ignored, decay runs";
    s.tap(Key::M);
    EXPECT_FALSE(s.active("sensor_1"));
}

TEST(ExecutionPanel, DesktopCaptionsCarryTheirKeys) {
    Execution s;
    s.him->siap_mengkapak_kaki();
    EXPECT_EQ(s.text("Text_button_tebas"), "[H] Execution");
    EXPECT_EQ(s.text("Text_button_ketawa"), "[L] Laugh");
    EXPECT_EQ(s.text("Text_button_sensor"), "[M] Cencored");
    EXPECT_EQ(s.text("Text_button_skip"), "[X] Skip");
    EXPECT_TRUE(s.active("Panel_eksekusi"));
    EXPECT_TRUE(s.active("kapak_di_tangan_eksekusi"));
    EXPECT_FALSE(s.active("kapak_di_tangan"));
}

TEST(ExecutionPanel, TheCensorKeyHeldTogglesOnce) {
    Execution s;
    s.him->siap_mengkapak_kaki();
    EXPECT_FALSE(s.active("sensor_1"));
    s.in().press_key(Key::M);
    // Twenty frames with the key down must count as one press; a toggle on each frame would end
    // with the censor hidden again.
    s.frames(20);
    EXPECT_TRUE(s.active("sensor_1"));
    s.him->fungsi_tekan_tombol_munculkan_sensor();  // the button pressed while the key is held
    EXPECT_TRUE(s.active("sensor_1"));
    // The release frame ends the hold, so the next tap counts as a new press and hides the censor.
    s.in().release_key(Key::M);
    s.frames(1);
    s.tap(Key::M);
    EXPECT_FALSE(s.active("sensor_1"));
}

TEST(ExecutionPanel, TheAxeSkipTwiceEndsOnce) {
    Execution s;
    s.him->siap_mengkapak_kaki();
    s.tap(Key::X);
    EXPECT_FALSE(s.active("Panel_eksekusi"));
    EXPECT_FALSE(s.him->kemunculan_panel_eksekusi);
    s.seconds(0.25);
    s.him->fungsi_tombol_skip_eksekusi_kapak();  // a second skip while the first still waits
    s.seconds(0.55);
    EXPECT_TRUE(s.him->sekali);
    ASSERT_TRUE(s.director->Panel_hitam_instan);
    EXPECT_TRUE(s.director->Panel_hitam_instan->active_self());
    // Hidden by hand so that a second ending, if one were still pending, would show the panel
    // again within the next half second.
    s.director->Panel_hitam_instan->set_active(false);
    s.seconds(0.5);
    EXPECT_FALSE(s.director->Panel_hitam_instan->active_self()) << "the second skip has no ending";
}

TEST(ExecutionPanel, NormalisingClosesThePanelAndEmptiesTheBar) {
    Execution s(scene_names::rumah_rizud);
    s.him->siap_menggerinda_tangan();
    // The open panel asks for the cursor through the store, and closing it must take that request
    // back.
    EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), 1);
    s.tap_n(Key::H, 10);
    s.him->normalkan_progressbar();
    EXPECT_FALSE(s.active("Panel_eksekusi"));
    EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f);
    EXPECT_EQ(s.bar_scale(), 0.0f);
    EXPECT_FALSE(s.him->bs_tekan_H);
    EXPECT_EQ(s.t.engine.store().get_int("lg_butuh_cursor"), 0);
    s.tap(Key::H);
    EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f) << "a closed panel takes no keys";
}

TEST(Antagonist, TheClockOnlyChangesForIdOne) {
    Execution s;
    auto* clock = s.find("jam_dinding")->get_component<MeshRenderer>();
    ASSERT_TRUE(clock);
    // A copy, not a reference: the list is compared with itself otherwise and a change would go
    // unnoticed.
    const std::vector<Material*> before = clock->materials;
    s.him->ganti_mat_jam(2);
    EXPECT_EQ(clock->materials, before);
    s.him->ganti_mat_jam(1);
    ASSERT_EQ(clock->materials.size(), 2u);
    EXPECT_EQ(clock->materials[0], before[0]);
    EXPECT_EQ(clock->materials[1], s.him->mat_jam_stgh_satu);
}

TEST(Antagonist, StartsByScene) {
    {
        // The block ends this scene and its engine before the next one is loaded.
        Execution house;
        EXPECT_EQ(house.him->id_animasi_tekan_H, 1);
        EXPECT_FALSE(house.active("kantong_3"));
        EXPECT_FALSE(house.active("kapak_di_tangan"));
        EXPECT_EQ(house.him->mesh_render_prayer->materials[0], house.him->material_celana_baju[1]);
    }
    {
        Execution rizud(scene_names::rumah_rizud);
        EXPECT_EQ(rizud.him->id_animasi_tekan_H, 2);
        EXPECT_FALSE(rizud.active("kantong_1"));
        EXPECT_FALSE(rizud.active("gerinda_di_tangan_the_prayer"));
        EXPECT_EQ(rizud.him->head_aim[0]->weight, 1.0f);
        EXPECT_FALSE(rizud.him->gantikan_arah_kepala);
    }
    Execution street(scene_names::ketemu_gembel);
    EXPECT_EQ(street.him->id_animasi_tekan_H, 0) << "the street keeps the mode its scene authored";
    EXPECT_EQ(street.text("Text_button_tebas"), "[H] Execution");
}

TEST(Antagonist, BringsTheLegsThenConversationThirteenOpens) {
    Execution s;
    s.him->proses_ambil_kaki();
    EXPECT_EQ(s.anim("Davide_voda", "aksi2"), 3);
    // The sacks are swapped and the legs shown by 0.65 s, the animation is at 5 by 3.7 s, and the
    // conversation opens between 3.7 and 4.25 s.
    s.seconds(0.65);
    EXPECT_FALSE(s.active("kantong_2"));
    EXPECT_TRUE(s.active("kantong_3"));
    EXPECT_TRUE(s.active("kaki_kiri_rizud"));
    EXPECT_TRUE(s.active("kaki_kanan_rizud"));
    s.seconds(3.05);
    EXPECT_EQ(s.anim("Davide_voda", "aksi2"), 5);
    EXPECT_FALSE(s.director->ada_dialog);
    s.seconds(0.55);
    EXPECT_EQ(s.dialog->id_dialog, 13);
    EXPECT_TRUE(s.director->ada_dialog);

    s.him->proses_lepas_kaki();  // the legs are let go, twice as the conversation asks
    s.him->proses_lepas_kaki();
    EXPECT_EQ(s.find("kaki_kiri_rizud")->parent(), s.find("pemindahan_parent"));
    EXPECT_EQ(s.find("kaki_kanan_rizud")->parent(), s.find("pemindahan_parent"));
}

TEST(Antagonist, HeadAndMaterials) {
    Execution s;
    // Directions count from 1 while head_aim counts from 0, so direction 2 gives its weight to
    // entry 1 and takes it from entry 0.
    s.him->ganti_arah_kepala(2);
    EXPECT_EQ(s.him->head_aim[0]->weight, 0.0f);
    EXPECT_EQ(s.him->head_aim[1]->weight, 1.0f);
    s.him->id_arah_kepala = 7;  // no such direction: zeroes and keeps asking every frame
    s.him->gantikan_arah_kepala = true;
    s.frames(2);
    EXPECT_EQ(s.him->head_aim[1]->weight, 0.0f);
    EXPECT_TRUE(s.him->gantikan_arah_kepala);

    s.him->ganti_material(4);
    const auto& body = s.him->mesh_render_prayer->materials;
    // The number picks the entry in each material list, and each list feeds its own slot: clothes
    // go to 0, the belt to 4.
    EXPECT_EQ(body[0], s.him->material_celana_baju[4]);
    EXPECT_EQ(body[4], s.him->material_sabuk[4]);
    EXPECT_NE(body[5], nullptr) << "slots past the belt keep theirs";
    s.him->ganti_material_gerinda(1);
    EXPECT_EQ(s.him->mesh_gerinda->materials[0], s.him->material_gerinda[1]);
}

TEST(Execution, TheFirstGrinderStageClosesThePanelAndLaughs) {
    Execution s(scene_names::rumah_rizud);
    s.him->siap_menggerinda_tangan();
    // The 41 presses run no frames, so the strike comes at time zero and the waits below count
    // from it.
    for (int i = 0; i < 41; ++i) s.him->fungsi_tekan_button_tebas();
    EXPECT_TRUE(s.him->kapak_kena_kaki);
    EXPECT_TRUE(s.active("Panel_eksekusi"));
    // The panel closes and the bar empties within 0.45 s, and the laugh begins only after that, by
    // 0.55 s.
    s.seconds(0.45);
    EXPECT_FALSE(s.active("Panel_eksekusi"));
    EXPECT_EQ(s.him->angka_proses_tekan_H, 0.0f);
    EXPECT_EQ(s.him->mesh_render_prayer->materials[0], s.him->material_celana_baju[4]);
    EXPECT_FALSE(s.him->audio_ss_ketawa->is_playing());
    s.seconds(0.1);
    EXPECT_TRUE(s.him->audio_ss_ketawa->is_playing());
}

TEST(Execution, TheSecondStageFlashesRed) {
    Execution s(scene_names::rumah_rizud);
    s.him->id_animasi_tekan_H = 3;
    s.him->siap_menggerinda_tangan();
    for (int i = 0; i < 41; ++i) s.him->fungsi_tekan_button_tebas();
    EXPECT_EQ(s.anim("Davide_voda", "aksi"), 9);
    // Brackets the flash: still off 2.3 s after the strike, on by 2.5 s.
    s.seconds(2.3);
    EXPECT_FALSE(s.active("Panel_merah_camera"));
    s.seconds(0.2);
    EXPECT_TRUE(s.active("Panel_merah_camera"));
}

TEST(Execution, TheGrinderSkipGoesToTheStreet) {
    // Capturing starts before the scene does, since the request for the next scene is recognised
    // by its log line.
    log_capture(true);
    Execution s(scene_names::rumah_rizud);
    s.him->siap_menggerinda_tangan();
    s.tap(Key::X);
    EXPECT_FALSE(s.active("Panel_eksekusi"));
    // With the two frames of the tap this is about 11.93 s after the key, and the next wait ends
    // at about 12.13 s, so the request must fall between them.
    s.seconds(11.9);
    EXPECT_EQ(log_captured().find("load scene \"scene_ketemu_gembel\" requested"), std::string::npos);
    s.seconds(0.2);
    EXPECT_NE(log_captured().find("load scene \"scene_ketemu_gembel\" requested"), std::string::npos);
    log_capture(false);
}

}  // namespace
}  // namespace vid
