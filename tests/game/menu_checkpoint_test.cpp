// The checkpoint drop-down, the test buttons and the wipe of all data.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/dropdown.h"
#include "tests/game/menu_fixture.h"

namespace vid {
namespace {

using MenuCheckpoint = test::MenuFixture;

constexpr int untouched = 7;  // a value no entry writes

// Entries 2 to 5 ask for the same scene and differ in the checkpoint they write, 0 to 3. Entries 6
// to 9 must leave the checkpoint alone, so the 7 seeded before each case has to survive them.
TEST_F(MenuCheckpoint, EachEntryWritesItsCheckpointAndAsksForItsScene) {
    struct Case {
        int entry;
        int id_cekpoin;
        const char* scene;
    } cases[] = {
        {0, 0, "scene_dibully_di_awal"},
        {1, 0, "scene_ditabrak"},
        {2, 0, "scene_game_rumah_vidiru"},
        {3, 1, "scene_game_rumah_vidiru"},
        {4, 2, "scene_game_rumah_vidiru"},
        {5, 3, "scene_game_rumah_vidiru"},
        {6, untouched, "scene_game_rumah_vidiru_ke_2"},
        {7, untouched, "scene_rumah_rizud"},
        {8, untouched, "scene_ketemu_gembel"},
        {9, untouched, "scene_panti"},
    };
    // Each pass reseeds the store and reopens the menu on the same engine, so a checkpoint written
    // for one entry cannot pass for the next one's.
    for (const auto& c : cases) {
        seed_first_run();
        store().set_int("id_cekpoin", untouched);
        open_menu();
        object("Dropdown_reset_skenario")->get_component<Dropdown>()->set_value(c.entry);
        // The change handler is called by hand here; the next test reaches it through clicks. It
        // copies the drop-down's index into id_dropdown, which is what the continue button goes
        // by.
        menu->ubah_dropdown_reset_skenario();
        EXPECT_EQ(menu->id_dropdown, c.entry);
        menu->fungsi_tombol_lanjut_skenario_bug();
        EXPECT_EQ(store().get_int("id_cekpoin"), c.id_cekpoin) << "entry " << c.entry;
        // The request is on record as soon as the handler returns, so no frame has to run before
        // this check.
        EXPECT_EQ(t.engine.scenes().last_requested(), c.scene) << "entry " << c.entry;
    }
}

// The same path as above, driven by the mouse: open the list, pick a row, press the continue
// button. Entry 4 must give checkpoint 2.
TEST_F(MenuCheckpoint, ChoosingAnEntryFromTheOpenListRecordsIt) {
    seed_first_run();
    open_menu();
    click("Dropdown_reset_skenario");
    auto* dropdown = object("Dropdown_reset_skenario")->get_component<Dropdown>();
    ASSERT_TRUE(dropdown->expanded());
    // The row is looked up by a name made of its index and caption, so rewording or reordering the
    // captions breaks this lookup.
    click("Canvas/Dropdown List/Item 4: Ketemu Dediror");
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(menu->id_dropdown, 4);
    // The log line is matched exactly as the menu writes it, odd spelling included.
    EXPECT_NE(log_captured().find("id_dropwn:4"), std::string::npos);
    click("Button_lanjut_skenario_bug");
    EXPECT_EQ(store().get_int("id_cekpoin"), 2);
    EXPECT_EQ(t.engine.scenes().last_requested(), "scene_game_rumah_vidiru");
}

// The valid entries are 0 to 9 and the valid test buttons 0 to 7, so -1, 10 and 8 probe the values
// just outside; 99 and 42 lie far out.
TEST_F(MenuCheckpoint, EntriesAndTestButtonsWithoutACaseDoNothing) {
    seed_first_run();
    store().set_int("id_cekpoin", untouched);
    open_menu();
    for (int entry : {-1, 10, 99}) {
        // The field is set directly because the list has no row for these values.
        menu->id_dropdown = entry;
        menu->fungsi_tombol_lanjut_skenario_bug();
    }
    for (int id : {-1, 8, 42}) menu->fungsi_tombol_test_main_menu(id);
    EXPECT_EQ(store().get_int("id_cekpoin"), untouched);
    EXPECT_EQ(t.engine.scenes().last_requested(), "");
}

// The position in the array is the button's id. The loop bound of 8 has to follow the array's
// length.
TEST_F(MenuCheckpoint, TestButtonsGoStraightToEachChapter) {
    const char* scenes[] = {"scene_menu_utama",
                            "scene_dibully_di_awal",
                            "scene_ditabrak",
                            "scene_game_rumah_vidiru",
                            "scene_game_rumah_vidiru_ke_2",
                            "scene_rumah_rizud",
                            "scene_ketemu_gembel",
                            "scene_panti"};
    for (int id = 0; id < 8; ++id) {
        seed_first_run();
        store().set_int("id_cekpoin", untouched);
        open_menu();
        menu->fungsi_tombol_test_main_menu(id);
        EXPECT_EQ(t.engine.scenes().last_requested(), scenes[id]) << id;
        // Button 1, the first chapter, also resets the checkpoint to 0. The others, button 0 with
        // the menu itself included, must leave the 7 in place.
        EXPECT_EQ(store().get_int("id_cekpoin"), id == 1 ? 0 : untouched) << id;
    }
}

// Tells which of the candidate keys exist in the store. A key that is not among the candidates
// goes unnoticed, and the set makes comparisons independent of order.
std::set<std::string> keys_of(const Store& s, const std::vector<std::string>& candidates) {
    std::set<std::string> present;
    for (const auto& k : candidates)
        if (s.has_key(k)) present.insert(k);
    return present;
}

// The twelve keys the wipe tests look for. A key the game stores but this list lacks would escape
// those tests.
const std::vector<std::string> every_key = {"id_player",    "id_bahasa",         "id_dialog",  "sudah_tamat",
                                            "sudah_rating", "mouse_sensitivity", "nama_scene", "id_cekpoin",
                                            "demo",         "lg_butuh_cursor",   "lagi_pause", "bisa_gerak"};

// Follows the wipe along its timeline: the keys vanish at once, the seeds return between 0.45 and
// 0.55 s, the splash is asked for by 1.05 s, and the menu is back within another 10.6 s.
TEST_F(MenuCheckpoint, TheWipeReseedsForTheMenuAndRestartsAtTheSplash) {
    seed_first_run();
    // These values differ from the seeded ones, so what is read later must come from the new
    // seeds: the sensitivity goes from 80 back to 25, for instance.
    store().set_string("nama_scene", "scene_panti");
    store().set_int("sudah_tamat", 1);
    store().set_int("sudah_rating", 1);
    store().set_int("id_bahasa", 6);
    store().set_int("mouse_sensitivity", 80);
    store().set_int("lg_butuh_cursor", 1);
    store().set_int("bisa_gerak", 2);
    open_menu();
    menu->fungsi_tombol_mau_reset();
    EXPECT_TRUE(visible("Panel_reset_data"));
    menu->fungsi_tombol_delete();
    EXPECT_TRUE(keys_of(store(), every_key).empty());
    t.seconds(0.45);
    EXPECT_TRUE(keys_of(store(), every_key).empty());
    t.seconds(0.1);
    // Eight of the twelve keys return. "nama_scene", "lg_butuh_cursor", "lagi_pause" and
    // "bisa_gerak" have to stay absent, although the first three of them to be set above held
    // values before the wipe.
    EXPECT_EQ(keys_of(store(), every_key),
              (std::set<std::string>{"id_player", "id_bahasa", "id_dialog", "sudah_tamat", "sudah_rating",
                                     "mouse_sensitivity", "id_cekpoin", "demo"}));
    EXPECT_EQ(store().get_int("mouse_sensitivity"), 25);
    EXPECT_EQ(store().get_string("demo"), "no");
    EXPECT_EQ(store().get_int("sudah_tamat"), 0);
    // Reseeding and restarting are separate steps: at 0.55 s the store is filled but no scene has
    // been requested yet.
    EXPECT_EQ(t.engine.scenes().last_requested(), "");
    t.seconds(0.5);
    EXPECT_EQ(t.engine.scenes().last_requested(), "splash_screen");
    EXPECT_EQ(t.engine.scenes().active_name(), "splash_screen");

    // The splash finds a seeded store, so "nama_scene" stays empty and Continue stays hidden.
    t.seconds(10.6);
    ASSERT_EQ(t.engine.scenes().active_name(), "scene_menu_utama");
    EXPECT_EQ(store().get_string("nama_scene"), "");
    t.frames(1);
    EXPECT_FALSE(visible("Button_try_another_ending"));
    EXPECT_EQ(text("Text_tombol_new_game"), "New Game");
}

TEST_F(MenuCheckpoint, CancellingTheResetKeepsEverything) {
    seed_first_run();
    open_menu();
    menu->fungsi_tombol_mau_reset();
    menu->fungsi_cancel_mau_reset();
    EXPECT_FALSE(visible("Panel_reset_data"));
    // Two seconds outlast the whole schedule of a real wipe, so a deletion left pending would show
    // here.
    t.seconds(2);
    EXPECT_EQ(store().get_string("id_player"), "asd");
    EXPECT_EQ(t.engine.scenes().last_requested(), "");
}

// The two seconds go past the moments at which the full wipe would reseed (0.55 s) and restart
// (1.05 s); a store still empty and the menu still active show that neither step follows.
TEST_F(MenuCheckpoint, DeleteOnlyWipesWithoutReseedingOrReloading) {
    seed_first_run();
    open_menu();
    menu->fungsi_tombol_delete_doang();
    t.seconds(2);
    EXPECT_TRUE(keys_of(store(), every_key).empty());
    EXPECT_EQ(t.engine.scenes().active_name(), "scene_menu_utama");
    EXPECT_EQ(t.engine.scenes().last_requested(), "");
}

}  // namespace
}  // namespace vid
