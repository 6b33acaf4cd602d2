// The main menu on the real scene: what a first start shows, continue and new game behind the
// warning, the panels, the rating prompt, the edition, links and exit.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "tests/game/menu_fixture.h"

namespace vid {
namespace {

using MainMenu = test::MenuFixture;

// A seeded store has no story scene, no finished story and the full edition. That hides Continue
// and the rating prompt and shows the gift instead of Rizud. The texts are literal, so a changed
// caption has to be changed here too.
TEST_F(MainMenu, FirstStartShowsTheFullEditionInEnglishWithoutContinueOrRating) {
    seed_first_run();
    open_menu();
    EXPECT_FALSE(visible("Button_try_another_ending"));
    EXPECT_FALSE(visible("Panel_minta_rating"));
    EXPECT_FALSE(visible("Panel_warning"));
    EXPECT_FALSE(visible("Panel_reset_data"));
    EXPECT_TRUE(visible("panel_tombol_utama_main_menu"));
    EXPECT_FALSE(visible("panel_tombol_pilih_bahasa"));
    EXPECT_FALSE(visible("panel_tombol_pilihan_support_me"));
    EXPECT_TRUE(visible("kado"));
    EXPECT_FALSE(visible("rizud"));
    EXPECT_TRUE(visible("Text_uncencored_version"));
    EXPECT_FALSE(visible("Text_demo_version"));
    EXPECT_FALSE(visible("kapak"));
    EXPECT_TRUE(visible("tombol_reset"));
    EXPECT_EQ(text("Text_tombol_new_game"), "New Game");
    EXPECT_EQ(text("Text_tombol_another_ending"), "Continue");
    EXPECT_EQ(text("Text_tombol_coba_game_lain"), "Try Another Game");
    EXPECT_EQ(text("Text_tombol_support_me"), "Please Support Me");
    EXPECT_EQ(text("Text_tombol_exit_game"), "Exit Game");
    EXPECT_EQ(text("Text_tombol_pilih_bahasa"), "Language/Bahasa");
    EXPECT_EQ(text("Text_tombol_bahasa_back"), "Back");
    EXPECT_EQ(text("Text_support_back"), "Back");
    EXPECT_EQ(text("Text_skenario_cekpoint_bug"), "Pilih cekpoint jika terjadi \"bug\"");
    EXPECT_EQ(text("text_test"), "v1.0--scene_menu_utama");
    EXPECT_EQ(store().get_string("demo"), "no");
    // The desktop start writes this key; the handheld test below expects it to be absent.
    EXPECT_EQ(store().get_int("lagi_pause"), 1);
    EXPECT_FALSE(store().has_key("lg_butuh_cursor")) << "the menu frees the pointer without the key";
    EXPECT_TRUE(t.engine.input().pointer_visible);
    EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Confined);
}

// Three values hide Continue: no scene, the menu itself and the first chapter, which New Game
// would start anyway. The later chapters show it.
TEST_F(MainMenu, ContinueIsShownOnlyForAStorySceneBeyondTheFirst) {
    struct Case {
        const char* nama_scene;
        bool shown;
    } cases[] = {{"", false},
                 {"scene_menu_utama", false},
                 {"scene_dibully_di_awal", false},
                 {"scene_ditabrak", true},
                 {"scene_rumah_rizud", true},
                 {"scene_panti", true}};
    for (const auto& c : cases) {
        seed_first_run();
        store().set_string("nama_scene", c.nama_scene);
        open_menu();
        EXPECT_EQ(visible("Button_try_another_ending"), c.shown) << c.nama_scene;
        // Coming back from another panel applies the same rule.
        menu->fungsi_tombol_pilih_bahasa();
        // Going back rebuilds the main panel, so the rule has to be applied there as well and not
        // just at the start.
        menu->fungsi_tombol_back();
        EXPECT_EQ(visible("Button_try_another_ending"), c.shown) << c.nama_scene;
    }
}

TEST_F(MainMenu, ContinueLoadsTheStoredSceneTwoSecondsAfterTheWarningIsAccepted) {
    seed_first_run();
    store().set_string("nama_scene", "scene_rumah_rizud");
    store().set_int("id_cekpoin", 2);
    open_menu();
    ASSERT_TRUE(visible("Button_try_another_ending"));
    // The argument is kept as the choice to carry out once the warning is accepted: 1 continues
    // the stored scene, 0 starts a new game.
    menu->munculkan_peringatan(1);
    EXPECT_TRUE(visible("Panel_warning"));
    EXPECT_EQ(text("Text_peringatan"), "WARNING !!!");
    EXPECT_EQ(text("Text_lanjut_play"), "I bear the consequences. Play !");
    menu->tombol_lanjutkan_di_panel_warning();
    EXPECT_FALSE(visible("Panel_warning"));
    EXPECT_FALSE(visible("kumpulan_panel2x_tombol"));
    EXPECT_TRUE(menu->fade_out_musik);
    EXPECT_FALSE(t.engine.input().pointer_visible);
    EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Locked);
    // The black panel's fade is set off by the same press, so it can be checked before a frame has
    // run.
    EXPECT_EQ(object("Panel_hitam")->get_component<Animator>()->get_integer("aksi"), 1);
    // The two waits bracket the delay: nothing at 1.95 s, the request by 2.05 s.
    t.seconds(1.95);
    EXPECT_FALSE(requested("scene_rumah_rizud"));
    t.seconds(0.1);
    // The request is looked up in the captured log, which keeps it even after the scene has been
    // loaded.
    EXPECT_TRUE(requested("scene_rumah_rizud"));
    EXPECT_NE(log_captured().find("lanjuttt scene_rumah_rizud"), std::string::npos);
    EXPECT_EQ(store().get_int("id_cekpoin"), 2) << "continuing keeps the checkpoint";
}

TEST_F(MainMenu, NewGameWritesTheFirstCheckpointAndAsksForTheFirstChapterFourSecondsLater) {
    seed_first_run();
    // A checkpoint other than 0, so that the reset can be seen when it happens.
    store().set_int("id_cekpoin", 3);
    open_menu();
    menu->munculkan_peringatan(0);
    menu->tombol_lanjutkan_di_panel_warning();
    EXPECT_FALSE(visible("kumpulan_panel2x_tombol"));
    EXPECT_EQ(object("Panel_hitam")->get_component<Animator>()->get_integer("aksi"), 1);
    t.seconds(3.95);
    // The checkpoint is still 3 just before the four seconds are over. It is reset together with
    // the scene request and not when the button is pressed.
    EXPECT_EQ(store().get_int("id_cekpoin"), 3);
    EXPECT_FALSE(requested("scene_dibully_di_awal"));
    t.seconds(0.1);
    EXPECT_EQ(store().get_int("id_cekpoin"), 0);
    EXPECT_TRUE(requested("scene_dibully_di_awal"));
}

TEST_F(MainMenu, CancellingTheWarningOnlyHidesIt) {
    seed_first_run();
    open_menu();
    menu->munculkan_peringatan(0);
    menu->fungsi_tombol_close_warning();
    EXPECT_FALSE(visible("Panel_warning"));
    EXPECT_TRUE(visible("kumpulan_panel2x_tombol"));
    // Five seconds outlast the four-second delay of a new game, so a start left pending by the
    // cancelled warning would show up here.
    t.seconds(5);
    EXPECT_EQ(t.engine.scenes().last_requested(), "");
}

// The other warning tests call the handlers directly; this one checks that the widgets in the
// scene are wired to them and that the New Game button passes choice 0.
TEST_F(MainMenu, TheWarningButtonsWorkByClick) {
    seed_first_run();
    open_menu();
    click("Button_new_game");
    EXPECT_TRUE(visible("Panel_warning"));
    EXPECT_EQ(menu->id_play, 0);
    click("Button_lanjut_play");
    EXPECT_FALSE(visible("Panel_warning"));
    EXPECT_FALSE(visible("kumpulan_panel2x_tombol"));
}

TEST_F(MainMenu, PanelsAreExclusiveAndBackReturnsToTheMainPanel) {
    seed_first_run();
    open_menu();
    menu->fungsi_tombol_pilih_bahasa();
    EXPECT_TRUE(visible("panel_tombol_pilih_bahasa"));
    EXPECT_FALSE(visible("panel_tombol_utama_main_menu"));
    EXPECT_FALSE(visible("panel_tombol_pilihan_support_me"));
    // The support panel is opened straight from the language panel, without going back first, so
    // it has to hide the other two panels by itself.
    menu->fungsi_tombol_please_support_me();
    EXPECT_TRUE(visible("panel_tombol_pilihan_support_me"));
    EXPECT_FALSE(visible("panel_tombol_pilih_bahasa"));
    EXPECT_FALSE(visible("panel_tombol_utama_main_menu"));
    menu->fungsi_tombol_back();
    EXPECT_TRUE(visible("panel_tombol_utama_main_menu"));
    EXPECT_FALSE(visible("panel_tombol_pilihan_support_me"));
}

// The menu is opened three times on one store. Postponing closes the prompt but leaves
// "sudah_rating" at 0, so it returns; confirming writes 1, and the third start stays without it.
TEST_F(MainMenu, RatingPromptComesBackAtEveryStartUntilConfirmed) {
    seed_first_run();
    store().set_int("sudah_tamat", 1);
    open_menu();
    EXPECT_TRUE(visible("Panel_minta_rating"));
    EXPECT_TRUE(visible("rizud"));
    EXPECT_FALSE(visible("kado"));
    menu->fungsi_tombol_later_rating();
    EXPECT_FALSE(visible("Panel_minta_rating"));
    EXPECT_EQ(store().get_int("sudah_rating"), 0);

    open_menu();
    EXPECT_TRUE(visible("Panel_minta_rating"));
    menu->fungsi_tombol_ok_rating();
    EXPECT_FALSE(visible("Panel_minta_rating"));
    EXPECT_EQ(store().get_int("sudah_rating"), 1);
    EXPECT_NE(log_captured().find("link 1 not configured"), std::string::npos) << "desktop rates on the desktop store";

    open_menu();
    EXPECT_FALSE(visible("Panel_minta_rating"));
    // Rizud depends on the finished story alone, so he stays after the rating has been given.
    EXPECT_TRUE(visible("rizud"));
}

struct HandheldMenu : test::MenuFixture {
    HandheldMenu() : MenuFixture(DeviceClass::Handheld) {}
};

// Covers the points where the handheld menu differs: device id 0, no "lagi_pause" key, link 5 for
// the rating where the desktop uses link 1, and a pointer that stays hidden and locked.
TEST_F(HandheldMenu, RatesOnTheAppStoreAndLeavesThePointerAlone) {
    seed_first_run();
    store().set_int("sudah_tamat", 1);
    t.engine.input().pointer_visible = false;
    t.engine.input().pointer_lock = PointerLock::Locked;
    open_menu();
    EXPECT_EQ(menu->id_perangkat, 0);
    EXPECT_FALSE(store().has_key("lagi_pause"));
    menu->fungsi_tombol_ok_rating();
    EXPECT_NE(log_captured().find("link 5 not configured"), std::string::npos);
    menu->munculkan_peringatan(0);
    menu->tombol_lanjutkan_di_panel_warning();
    EXPECT_FALSE(t.engine.input().pointer_visible);
    EXPECT_EQ(t.engine.input().pointer_lock, PointerLock::Locked);
}

// The start reads the flag before it overwrites it, so this visit shows the demo although the
// store already says "no". The next start on this store would therefore show the full edition.
TEST_F(MainMenu, TheDemoEditionShowsItsLabelAndAxeAndNeverStartsTheDecoration) {
    seed_first_run();
    store().set_string("demo", "ya");
    open_menu();
    EXPECT_EQ(store().get_string("demo"), "no") << "the start writes the full edition back";
    EXPECT_TRUE(visible("Text_demo_version"));
    EXPECT_FALSE(visible("Text_uncencored_version"));
    EXPECT_TRUE(visible("kapak"));
    EXPECT_FALSE(visible("kado_menu"));
    EXPECT_FALSE(visible("tombol_reset"));
    EXPECT_FALSE(menu->ganti_mat_kado);
    // Thirty seconds would hold at least three full decoration cycles of 8.5 s at most.
    t.seconds(30);
    // No pause drawn, the counter still at 1 and the camera at its place show that no cycle began
    // and nothing shook.
    EXPECT_EQ(menu->random_durasi, 0.0f);
    EXPECT_EQ(menu->id_yy, 1);
    EXPECT_EQ(object("Main Camera")->transform.local_position, vec3(0, 1.3f, -3.2f));
}

// The flag is neither "no" nor "ya", so neither edition's setup applies: the full edition's label
// stays as the scene has it, but the decoration is not started either.
TEST_F(MainMenu, AnUnknownEditionFlagLeavesTheSceneAsAuthored) {
    seed_first_run();
    store().set_string("demo", "maybe");
    open_menu();
    EXPECT_FALSE(menu->ganti_mat_kado);
    EXPECT_TRUE(visible("Text_uncencored_version"));
    EXPECT_TRUE(visible("tombol_reset"));
    EXPECT_FALSE(visible("kapak"));
}

// Fading in adds 0.5 a frame and is over after two frames. Fading out takes about 0.005 a frame,
// so 100 frames bring the volume from 1.0 to 0.5.
TEST_F(MainMenu, MusicFadesInToFullAndOutAfterNewGame) {
    seed_first_run();
    open_menu();
    auto* music = object("audioSource_musik")->get_component<AudioSource>();
    EXPECT_EQ(music->clip, menu->suara_klipnya.at(1));
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->is_playing());
    EXPECT_FLOAT_EQ(menu->volume_musik, 0.5f) << "the first step comes with the first frame";
    t.frames(1);
    EXPECT_FLOAT_EQ(menu->volume_musik, 1.0f);
    EXPECT_FALSE(menu->fade_in_musik);
    // A few more frames let the source catch up with volume_musik before it is read.
    t.frames(3);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);

    // Called directly, without the warning, so the fade begins at a known frame.
    menu->fungsi_tombol_new_game();
    t.frames(100);
    EXPECT_NEAR(menu->volume_musik, 0.5f, 1e-4f);
    EXPECT_NEAR(music->volume, 0.5f, 1e-4f);
    // The fade needs about 200 frames, so 210 in all get past its end. They last 3.5 s, less than
    // the four seconds after which the first chapter is requested, so the menu and its music
    // source are still there to be read.
    t.frames(110);
    EXPECT_FALSE(menu->fade_out_musik);
    // The last step takes the menu's own value slightly below zero; the source has to stop at
    // exactly 0.
    EXPECT_LT(menu->volume_musik, 0.0f);
    EXPECT_EQ(music->volume, 0.0f) << "the source never gets a negative volume";
}

// Each button hands its own id to the link table. Ids 2, 3 and 4 are known links without an
// address and are logged; 0 is no link and stays silent.
TEST_F(MainMenu, LinksOpenTheirConfiguredAddressOrNothingAndExitQuits) {
    seed_first_run();
    open_menu();
    std::vector<std::string> opened;
    t.engine.url_opener = [&](const std::string& url) { opened.push_back(url); };
    menu->fungsi_tombol_support_ko_fi(2);
    menu->fungsi_tombol_support_saweria(3);
    menu->fungsi_tombol_try_another_game(4);
    menu->fungsi_tombol_support_itch(0);
    for (int id : {2, 3, 4})
        EXPECT_NE(log_captured().find("link " + std::to_string(id) + " not configured"), std::string::npos);
    EXPECT_EQ(log_captured().find("link 0"), std::string::npos);
    EXPECT_TRUE(opened.empty());
    // Checked before the exit button as well, so the quit request can be put down to that press
    // and not to one of the links.
    EXPECT_FALSE(t.engine.quit_requested());
    menu->fungsi_tombol_exit();
    EXPECT_TRUE(t.engine.quit_requested());
}

}  // namespace
}  // namespace vid
