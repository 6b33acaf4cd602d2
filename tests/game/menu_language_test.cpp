// The menu in every language: the UI text table first, then the menu's own captions for
// languages 0 to 3; the checkpoint drop-down is refilled in English only.
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "game/dialog/text_tables.h"
#include "tests/game/menu_fixture.h"

namespace vid {
namespace {

using MenuLanguage = test::MenuFixture;

// The position is the entry number the checkpoint tests use: "Ketemu Dediror" at 4 is the entry
// that writes checkpoint 2.
const std::vector<std::string> english_checkpoints = {
    "Awal",         "Ketemu kucing",     "Di rumah Vidiru", "Ketemu Rizud Lagi", "Ketemu Dediror",
    "Jadi Dediror", "Di rumah Vidiru 2", "Di rumah Rizud",  "Di luar gelap",     "Di panti"};

// Pairs a label in the scene with the text id it shows. The same id is valid in both text sources,
// so one table serves all languages.
struct Caption {
    const char* label;
    int id;
};
const Caption captions[] = {
    {"Text_tombol_new_game", 33},   {"Text_tombol_another_ending", 34}, {"Text_tombol_coba_game_lain", 35},
    {"Text_tombol_support_me", 36}, {"Text_tombol_exit_game", 37},      {"Text_peringatan", 38},
    {"Text_isi_peringatan", 39},    {"Text_cancel_play", 40},           {"Text_lanjut_play", 41},
};

// Languages 0 to 3 must match the menu's own captions and 4 to 6 the UI text table. One open menu
// goes through all seven, so each switch has to replace what the previous language left.
TEST_F(MenuLanguage, EveryLanguageShowsItsCaptionsFromTheRightSource) {
    seed_first_run();
    open_menu();
    const TextTables& tables = text_tables();
    for (int language = 0; language <= 6; ++language) {
        menu->fungsi_pilih_sesuai_bahasanya(language);
        // The warning is opened after each switch, so ids 38 to 41 are read as the player would
        // see them, and closed again before the next language.
        menu->munculkan_peringatan(0);
        EXPECT_EQ(store().get_int("id_bahasa"), language);
        for (const auto& c : captions) {
            const std::string* wanted =
                language <= 3 ? tables.caller_text(language, c.id) : tables.ui_table_entry(language, c.id);
            // Stops the test on a missing text, since the pointer is dereferenced right after.
            ASSERT_NE(wanted, nullptr) << "language " << language << " id " << c.id;
            EXPECT_EQ(text(c.label), *wanted) << "language " << language << " " << c.label;
            // For a language whose table is shipped, the text must also differ from English;
            // otherwise English text standing in for a translation would pass the comparison
            // above.
            if (language >= 4 && tables.shipped(language)) {
                EXPECT_NE(*wanted, *tables.caller_text(0, c.id)) << "language " << language << " id " << c.id;
            }
        }
        // These three captions stay the same in all seven languages.
        EXPECT_EQ(text("Text_tombol_pilih_bahasa"), "Language/Bahasa");
        EXPECT_EQ(text("Text_tombol_bahasa_back"), "Back");
        EXPECT_EQ(text("Text_support_back"), "Back");
        menu->fungsi_tombol_close_warning();
    }
}

// The expected texts are written out here, because the test above compares the screen with the
// tables and would not notice a wrong entry in the tables themselves.
TEST_F(MenuLanguage, TheMenusOwnCaptionsForRussianAndIndonesian) {
    seed_first_run();
    open_menu();
    menu->fungsi_pilih_sesuai_bahasanya(2);
    EXPECT_EQ(text("Text_tombol_new_game"), "Новая игра");
    EXPECT_EQ(text("Text_tombol_another_ending"), "Продолжить");
    EXPECT_EQ(text("Text_tombol_coba_game_lain"), "Попробуйте другую игру");
    EXPECT_EQ(text("Text_tombol_support_me"), "Пожалуйста, поддержите меня");
    EXPECT_EQ(text("Text_tombol_exit_game"), "Выйти");
    menu->fungsi_tombol_pilih_bahasa_indonesia();
    EXPECT_EQ(store().get_int("id_bahasa"), 1);
    EXPECT_EQ(text("Text_tombol_new_game"), "Mulai Baru");
    EXPECT_EQ(text("Text_tombol_exit_game"), "Keluar Game");
    menu->fungsi_tombol_pilih_bahasa_inggris();
    EXPECT_EQ(store().get_int("id_bahasa"), 0);
    EXPECT_EQ(text("Text_tombol_new_game"), "New Game");
}

TEST_F(MenuLanguage, OnlyEnglishRefillsTheCheckpointDropDown) {
    seed_first_run();
    open_menu();
    auto* dropdown = object("Dropdown_reset_skenario")->get_component<Dropdown>();
    EXPECT_EQ(dropdown->options, english_checkpoints);

    // Language 5 is chosen first and the marker texts are put in afterwards. A refill on the
    // switch to 6 would overwrite them, so their survival shows that there was none.
    menu->fungsi_pilih_sesuai_bahasanya(5);
    dropdown->options = {"Début", "Le chat"};
    // Index 1 has to survive the later refill, which then shows the English entry 1, "Ketemu
    // kucing".
    dropdown->set_value(1);
    object("Text_skenario_cekpoint_bug")->get_component<Text>()->text = "Choisir";
    menu->fungsi_pilih_sesuai_bahasanya(6);
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{"Début", "Le chat"}));
    EXPECT_EQ(text("Text_skenario_cekpoint_bug"), "Choisir");

    menu->fungsi_pilih_sesuai_bahasanya(0);
    EXPECT_EQ(dropdown->options, english_checkpoints);
    EXPECT_EQ(text("Text_dropdown_pilihan"), "Ketemu kucing") << "the refill keeps the index and shows it";
    EXPECT_EQ(text("Text_skenario_cekpoint_bug"), "Pilih cekpoint jika terjadi \"bug\"");
}

// The language is stored before the menu opens and no language button is pressed, so the captions
// must come from the menu's own start.
TEST_F(MenuLanguage, TheStoredLanguageIsShownAtStart) {
    seed_first_run();
    store().set_int("id_bahasa", 3);
    open_menu();
    EXPECT_EQ(text("Text_tombol_new_game"), "Novo jogo");
    EXPECT_EQ(text("Text_tombol_exit_game"), "Sair");
}

}  // namespace
}  // namespace vid
