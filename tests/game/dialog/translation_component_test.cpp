// The text-table component on the shipped tables: which languages and ids the UI lookup answers,
// the translation array, and the language read afresh at every lookup.
#include <gtest/gtest.h>

#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_tables.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

struct TranslationComponent : ::testing::Test {
    test::TestEngine t;
    sc_isi_dialog_terjemahan_lain* texts = nullptr;
    sc_isi_dialog* lines = nullptr;
    void SetUp() override {
        ASSERT_NE(
            t.load_text(
                R"({"objects": [{"name": "Texts", "components": [{"type": "sc_isi_dialog_terjemahan_lain", "sc_Isi_Dialog": "Lines"}]},
                                           {"name": "Lines", "components": [{"type": "sc_isi_dialog"}]}]})"),
            nullptr);
        texts = t.engine.scenes().active()->find_component<sc_isi_dialog_terjemahan_lain>();
        lines = t.engine.scenes().active()->find_component<sc_isi_dialog>();
        t.frames(1);
    }
    std::string lookup(int language, int id, const std::string& before = "previous") {
        t.engine.store().set_int("id_bahasa", language);
        texts->string_terjemahan_perintilan = before;
        texts->isi_terjemahan_perintilan(id);
        return texts->string_terjemahan_perintilan;
    }
};

TEST_F(TranslationComponent, UiTableAnswersOnlyWhereItHasEntries) {
    // Languages 0 to 2 and anything above 6 never touch the field; neither do ids outside 1..43.
    for (int language : {0, 1, 2, 7, 12})
        for (int id : {1, 6, 30, 42}) EXPECT_EQ(lookup(language, id), "previous") << language << "/" << id;
    for (int language : {4, 5, 6})
        for (int id : {0, 44}) EXPECT_EQ(lookup(language, id), "previous") << language << "/" << id;
    // Portuguese has table entries for the two stitching hints only.
    EXPECT_EQ(lookup(3, 30), "previous");
    EXPECT_EQ(lookup(3, 1), "previous");
    EXPECT_NE(lookup(3, 42), "previous");
    EXPECT_NE(lookup(3, 43), "previous");
    EXPECT_NE(lookup(3, 42), lookup(3, 43));
    for (int id = 1; id <= 43; ++id)
        for (int language : {4, 5, 6}) EXPECT_FALSE(lookup(language, id, "").empty()) << language << "/" << id;
}

TEST_F(TranslationComponent, AxeInstructionIsOneEntryInFrenchAndTwoInChinese) {
    EXPECT_EQ(lookup(5, 6), lookup(5, 7));
    EXPECT_EQ(lookup(4, 6), lookup(4, 7));
    ASSERT_TRUE(text_tables().shipped(6));
    EXPECT_NE(lookup(6, 6), lookup(6, 7));
}

TEST_F(TranslationComponent, TranslationArrayFollowsTheLanguageAndKeepsEntryZeroEmpty) {
    ASSERT_EQ(texts->array_text_terjemahan.size(), 500u);
    t.engine.store().set_int("id_bahasa", 1);
    texts->isi_terjemahan();
    EXPECT_TRUE(texts->array_text_terjemahan[1].empty());  // languages 0..2 carry their own texts

    t.engine.store().set_int("id_bahasa", 4);
    texts->isi_terjemahan();
    const std::string spanish = texts->array_text_terjemahan[5];
    EXPECT_FALSE(spanish.empty());
    EXPECT_TRUE(texts->array_text_terjemahan[0].empty());
    EXPECT_TRUE(texts->array_text_terjemahan[423].empty());
    EXPECT_EQ(texts->array_text_terjemahan[422], text_tables().translation(4, 422));

    // Switching the language between two lookups changes the next text.
    t.engine.store().set_int("id_bahasa", 6);
    texts->isi_terjemahan();
    ASSERT_TRUE(text_tables().shipped(4) && text_tables().shipped(6));
    EXPECT_NE(texts->array_text_terjemahan[5], spanish);
    EXPECT_TRUE(texts->array_text_terjemahan[0].empty());

    // An index outside the array changes nothing and does not crash.
    texts->isi_terjemahan_lain(500);
    texts->isi_terjemahan_lain(-1);
}

TEST_F(TranslationComponent, ShortenedArrayIsFilledAndReadOnlyWithinItsLength) {
    // The array is a public field a scene or script may set to any length.
    t.engine.store().set_int("id_bahasa", 5);
    for (std::size_t size : {0u, 1u, 3u, 422u, 423u}) {
        texts->array_text_terjemahan.assign(size, "old");
        texts->isi_terjemahan();
        ASSERT_EQ(texts->array_text_terjemahan.size(), size);
        for (std::size_t k = 1; k < size; ++k)
            EXPECT_EQ(texts->array_text_terjemahan[k], text_tables().translation(5, int(k))) << size << "/" << k;
        for (int n : {0, 2, 3, 422, 423, 499}) {
            lines->dialognya = "before";
            texts->isi_terjemahan_lain(n);
            EXPECT_EQ(lines->dialognya, std::size_t(n) < size ? texts->array_text_terjemahan[std::size_t(n)] : "before")
                << size << "/" << n;
        }
    }
}

TEST_F(TranslationComponent, SpeakerLabelsFollowTheLanguage) {
    struct Case {
        int language;
        const char* key;
        const char* label;
    } cases[] = {{0, "Warga:", "Someone:"}, {1, "Warga:", "Warga:"},
                 {2, "Rizud:", "Dazud:"},   {5, "Saya:", "Moi :"},
                 {6, "Saya:", "我："},      {8, "Rizud:", "Rizud:"},
                 {8, "Ibu:", "Ibu:"},       {9, "The Davide Voda:", "Dediror Voravi:"}};
    for (const auto& c : cases) {
        t.engine.store().set_int("id_bahasa", c.language);
        EXPECT_EQ(texts->label_penama(c.key), c.label) << c.language << " " << c.key;
    }
}

}  // namespace
}  // namespace vid
