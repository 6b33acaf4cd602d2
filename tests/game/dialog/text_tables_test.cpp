// The shipped text files and the rules of their lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "game/dialog/text_tables.h"
#include "tests/game/dialog/text_fixture.h"

namespace vid {
namespace {

using Json = nlohmann::json;
using test::TextCopy;

// Only read from here; a test that changes a file does so in a TextCopy.
const std::string shipped_dir = std::string(VIDIRU_CONTENT_DIR) + "/text";

// The expected load failure: file name, line and a piece of the message.
void expect_refused(const std::string& dir, const std::string& file, int line, const std::string& what) {
    // Only TextFileError counts as a refusal. Another exception type passes through and fails the
    // calling test, and a load that succeeds is recorded as a failure without stopping it.
    try {
        TextTables::load(dir);
        ADD_FAILURE() << "loaded, but " << file << ":" << line << " is broken";
    } catch (const TextFileError& e) {
        // Only the file name is compared, because the folder is a temporary one with a different
        // name in each run.
        EXPECT_EQ(std::filesystem::path(e.file).filename().string(), file) << e.what();
        EXPECT_EQ(e.line, line) << e.what();
        EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
    }
}

// Walks every conversation, language and edition of the shipped files through the public lookups,
// so a text that loads but comes out empty is caught as well.
TEST(TextFiles, ShippedFilesPassEveryCheck) {
    const TextTables t = TextTables::load(shipped_dir);
    // Counted by the inner loop across all conversations, not per conversation; the total is
    // compared once at the end.
    int lines = 0;
    for (const auto& shape : conversation_shapes) {
        ASSERT_EQ(t.line_count(shape.id), shape.line_count) << "conversation " << shape.id;
        std::string speaker;
        for (int k = 0; k < shape.line_count; ++k, ++lines) {
            const DialogLine* line = t.line(shape.id, k);
            ASSERT_NE(line, nullptr);
            // An empty speaker means the previous line's speaker goes on talking. The name is
            // therefore carried along and starts empty in each conversation, so a conversation
            // whose first line names nobody fails.
            if (!line->speaker.empty()) speaker = line->speaker;
            EXPECT_FALSE(speaker.empty()) << shape.id << "." << k;
            for (int lang = 0; lang < language_count; ++lang)
                for (bool demo : {false, true})
                    EXPECT_FALSE(t.line_text(*line, lang, demo).empty())
                        << shape.id << "." << k << " language " << lang;
        }
    }
    // The total is spelled out because the loop above only compares the tables with
    // conversation_shapes; a line dropped from both would otherwise go unnoticed.
    EXPECT_EQ(lines, 423);
    for (int lang = 3; lang < language_count; ++lang) {
        // Translations are numbered from 1 to translation_count. Index 0 and the one past the end
        // must give an empty text instead of reading outside the list.
        EXPECT_TRUE(t.translation(lang, 0).empty());
        for (int index = 1; index <= translation_count; ++index) EXPECT_FALSE(t.translation(lang, index).empty());
        EXPECT_TRUE(t.translation(lang, translation_count + 1).empty());
    }
    for (int id = 1; id <= ui_text_count; ++id) {
        // From language 4 on, the table answers every id.
        for (int lang = 4; lang < language_count; ++lang) EXPECT_NE(t.ui_table_entry(lang, id), nullptr) << id;
        // For languages 0 to 3 the callers bring the text, except that language 3 has none from id
        // 42 on: id 41 is checked for languages 0 to 3, id 42 only for 0 to 2.
        for (int lang = 0; lang <= (id >= 42 ? 2 : 3); ++lang) EXPECT_NE(t.caller_text(lang, id), nullptr) << id;
    }
    for (int lang = 0; lang < language_count; ++lang) {
        // Fatal, because the next line uses the pointer.
        ASSERT_NE(t.quiz(lang), nullptr);
        EXPECT_FALSE(t.quiz(lang)->questions[9].options[2].empty());
    }
}

// Once a translator's file is in, it can never silently go missing again.
TEST(TextFiles, EveryShippedLanguageIsRequired) {
    const TextTables t = TextTables::load(shipped_dir);
    EXPECT_TRUE(t.shipped(0));
    for (int lang = 0; lang < language_count; ++lang) {
        const bool present = std::filesystem::exists(shipped_dir + "/" + t.file_name(lang));
        // Checked in both directions: a file on disk that the tables do not report fails just like
        // a reported one that is absent.
        EXPECT_EQ(t.shipped(lang), present) << t.file_name(lang);
        if (present) {
            // A language without a file may stay optional. With the flag set, taking the file away
            // makes the whole load fail, as the fr.json case in broken_files() shows.
            EXPECT_TRUE(t.required(lang)) << t.file_name(lang) << " is shipped: mark it required in structure.json";
        }
    }
}

// Compares the speaker stored with each line, before any translation of the name, with a compact
// table of one letter per line.
TEST(TextFiles, SpeakersFollowTheDialogTable) {
    // Speaker codes per conversation, "=" keeping the previous line's speaker.
    const std::map<char, std::string> code = {{'S', "Saya:"},    {'I', "Ibu:"},           {'Y', "Ayah:"},
                                              {'A', "Rizud:"},   {'D', "Vidiru:"},        {'P', "The Davide Voda:"},
                                              {'U', "Unknown:"}, {'M', "Ibunya Rizud:"},  {'G', "Viviz:"},
                                              {'N', "Rerorav:"}, {'K', "Anak pemulung:"}, {'L', "Vedez:"},
                                              {'W', "Warga:"},   {'R', "Suster:"},        {'=', ""}};
    const std::map<int, std::string> table = {{0, "I==S"},
                                              {1, "ISISII"},
                                              {2, "ISIISIS"},
                                              {3, "SSSASAASASA"},
                                              {4, "SAAASSSAA"},
                                              {5, "AAASSA"},
                                              {6, "A"},
                                              {7, "SA"},
                                              {8, "SSSSSS"},
                                              {81, "SSSS"},
                                              {82, "SS"},
                                              {9, "IISIISSISSSSIISIISSSIIIS"},
                                              {10, "SSS"},
                                              {11, "IYIIYI"},
                                              {12, "DDUDUUDPDDPPPPD"},
                                              {13, "PDPPPDPPDDPPPP"},
                                              {14, "P"},
                                              {15, "PDPDP"},
                                              {16, "DP"},
                                              {17, "PP"},
                                              {18, "PPDPPP"},
                                              {19, "PIDIIDIDIIPDIDIP"},
                                              {20, "PDPI"},
                                              {31, "MMGNNNNNNNNNGNGNNGNNNAAGGDD"},
                                              {32, "ADAADANADANGNGA"},
                                              {33, "AAA"},
                                              {34, "NAANANNA"},
                                              {35, "PAAPAAPAPPPPAPAAAAAPAPAAPPPPPPPP"},
                                              {36, "P"},
                                              {37, "PPP"},
                                              {38, "SKKSSKSK"},
                                              {39, "SKSKKSKKKKKKKKKKSKKSKKSSLSLPPP"},
                                              {40, "AASAA"},
                                              {41, "AASAAWAWSWSWSWSWSWWS"},
                                              {42, "SSS"},
                                              {43, "SSSS"},
                                              {44, "S"},
                                              {45, "ISIS"},
                                              {46, "ISISISIISI"},
                                              {47, "SSSSSSSSSSSS"},
                                              {48, "ISISIII"},
                                              {49, "PPLP"},
                                              {50, "PLLPPLPPPPLPLPLPPLPLLLPPP"},
                                              {51, "PLPPLP"},
                                              {52, "PL"},
                                              {53, "LPLPLPLPL"},
                                              {54, "LPLLLRLRLPLPPPLLLPRLRPRPPLPP"}};
    // Only lines that have a letter are compared, so a string that is too short passes here; the
    // line counts are checked in ShippedFilesPassEveryCheck. A string must not be longer than its
    // conversation, as the line is used without a null check.
    const TextTables t = TextTables::load(shipped_dir);
    for (const auto& [id, speakers] : table)
        for (std::size_t k = 0; k < speakers.size(); ++k)
            EXPECT_EQ(t.line(id, static_cast<int>(k))->speaker, code.at(speakers[k])) << id << "." << k;
}

TEST(TextFiles, FixedLinesReadTheSameInEveryLanguage) {
    const TextTables t = TextTables::load(shipped_dir);
    const std::map<std::pair<int, int>, std::string> fixed = {
        {{9, 5}, "......."},   {{9, 15}, "......."},  {{9, 17}, "......."},    {{10, 1}, "......"},
        {{31, 23}, "......."}, {{39, 14}, "......."}, {{39, 18}, "......."},   {{41, 12}, "......."},
        {{47, 6}, "......."},  {{50, 1}, "........"}, {{50, 19}, "........."}, {{1, 4}, ":)"}};
    for (const auto& [at, text] : fixed)
        for (int lang = 0; lang < language_count; ++lang)
            EXPECT_EQ(t.line_text(*t.line(at.first, at.second), lang, false), text) << at.first << "." << at.second;
    for (const auto& [id, k] : {std::pair{0, 0}, std::pair{3, 0}})
        EXPECT_EQ(t.line_text(*t.line(id, k), 0, false), t.line_text(*t.line(id, k), 1, false));
}

TEST(TextFiles, DemoEditionOpensConversation18WithConversation17sFirstLine) {
    TextCopy copy;
    // Gives each language from 3 up a file to look texts up in, whether or not its translation has
    // shipped.
    copy.fill_missing_languages();
    const TextTables t = TextTables::load(copy.dir().string());
    const DialogLine& first_of_18 = *t.line(18, 0);
    for (int lang = 3; lang < language_count; ++lang) {
        // The demo flag is set on one side only: the demo text of 18.0 has to equal the ordinary
        // text of 17.0.
        EXPECT_EQ(t.line_text(first_of_18, lang, true), t.line_text(*t.line(17, 0), lang, false));
        EXPECT_EQ(t.line_text(first_of_18, lang, false), t.translation(lang, 131));
        // Two neighbouring lines at the end of conversation 54 also read the same in these
        // languages.
        EXPECT_EQ(t.line_text(*t.line(54, 27), lang, false), t.line_text(*t.line(54, 26), lang, false));
    }
    // English must have a demo wording of its own for this line; if the flag were ignored, both
    // calls would return the same text.
    EXPECT_NE(t.line_text(first_of_18, 0, true), t.line_text(first_of_18, 0, false));
}

TEST(TextFiles, UiTableHoldsOnlyWhatTheCallersDoNotCover) {
    TextCopy copy;
    copy.fill_missing_languages();
    const TextTables t = TextTables::load(copy.dir().string());
    // Spanish and French share the axe instruction; Chinese words it twice.
    for (int lang : {4, 5}) EXPECT_EQ(*t.ui_table_entry(lang, 6), *t.ui_table_entry(lang, 7));
    EXPECT_NE(*t.ui_table_entry(6, 6), *t.ui_table_entry(6, 7));
    // Portuguese: only the stitching hints are in the table; its callers bring the rest.
    EXPECT_EQ(t.ui_table_entry(3, 30), nullptr);
    // Languages 4 to 6 are answered by the table throughout, language 3 only for 42 and 43. Each
    // of its ids has one source: where the table gives null the caller has the text, and the other
    // way round.
    ASSERT_NE(t.ui_table_entry(3, 42), nullptr);
    ASSERT_NE(t.ui_table_entry(3, 43), nullptr);
    EXPECT_NE(t.caller_text(3, 30), nullptr);
    EXPECT_EQ(t.caller_text(3, 42), nullptr);
    // Languages 0 to 2 have no table entries, while 7 and -1 are no languages at all. Both cases
    // give null, so a caller can test the pointer without checking the range first.
    for (int lang : {0, 1, 2, 7, -1}) EXPECT_EQ(t.ui_table_entry(lang, 17), nullptr) << lang;
    // The ids on either side of the valid range 1 to 43.
    for (int id : {0, 44}) EXPECT_EQ(t.ui_table_entry(4, id), nullptr) << id;
    // Whole texts compared byte for byte, so a changed quote mark or letter fails.
    EXPECT_EQ(*t.caller_text(0, 27), "Let's eat \"soto\"!");
    EXPECT_EQ(*t.caller_text(2, 11), "Отрубить обе ноги Ravidaа");
}

TEST(TextFiles, SpeakerLabelsAreExact) {
    // Each row holds the labels for languages 0 to 6 in order. Punctuation belongs to the label:
    // French puts a space before the colon, and Chinese uses the full-width colon in some labels
    // and the plain one in others. "Viviz:" shares the labels of "Ibu:", and "Rerorav:" those of
    // "Ibunya Rizud:".
    const std::map<std::string, std::array<std::string, 7>> labels = {
        {"Saya:", {"Me:", "Saya:", "Я:", "Eu:", "A mí:", "Moi :", "我："}},
        {"Ibu:", {"Mom:", "Ibu:", "Мама:", "Mamãe:", "Mamá:", "Maman :", "妈妈:"}},
        {"Viviz:", {"Mom:", "Ibu:", "Мама:", "Mamãe:", "Mamá:", "Maman :", "妈妈:"}},
        {"Ayah:", {"Dad:", "Ayah:", "Папа:", "Pai:", "Padre:", "Père :", "父亲："}},
        {"Anak pemulung:",
         {"Child scavenger:", "Anak pemulung:", "Ребенок-падальщик:", "Garoto catador:", "Niño carroñero:",
          "Garçon charognard :", "清道夫男孩："}},
        {"Vedez:", {"Vedez:", "Vedez:", "Vorud:", "Vedez:", "Vedez:", "Vedez:", "卢克:"}},
        {"Suster:", {"Sister:", "Suster:", "Сестра:", "Irmã:", "Hermana:", "Sœur :", "修女:"}},
        {"Warga:", {"Someone:", "Warga:", "Кто-то:", "Alguém:", "Alguien:", "Quelqu'un :", "某人:"}},
        {"Ibunya Rizud:",
         {"Rizud's mom:", "Ibunya Rizud:", "Мама Антона:", "A mãe de Rizud:", "La mamá de Rizud:", "La mère d'Rizud :",
          "安东的妈妈:"}},
        {"Rerorav:",
         {"Rizud's mom:", "Ibunya Rizud:", "Мама Антона:", "A mãe de Rizud:", "La mamá de Rizud:", "La mère d'Rizud :",
          "安东的妈妈:"}},
        {"Vidiru:", {"Vidiru:", "Vidiru:", "Ravida:", "Vidiru:", "Vidiru:", "Vidiru:", "丹尼尔:"}},
        {"Rizud:", {"Rizud:", "Rizud:", "Dazud:", "Rizud:", "Rizud:", "Rizud:", "安东:"}},
        {"The Davide Voda:",
         {"Dediror Voravi:", "Dediror Voravi:", "Dudoruv Iroved:", "Dediror Voravi:", "Dediror Voravi:",
          "Dediror Voravi:", "莫尔加-利约萨尔:"}},
        {"Unknown:", {"Unknown:", "Unknown:", "Неизвестен:", "Desconhecido:", "Desconocido:", "Inconnu:", "未知："}}};
    const TextTables t = TextTables::load(shipped_dir);
    for (const auto& [key, per] : labels) {
        for (int lang = 0; lang < language_count; ++lang)
            EXPECT_EQ(t.speaker_label(key, lang), per[lang]) << key << lang;
        // Past the last language the lookup falls back in two ways. These four keys give their
        // English label, so "The Davide Voda:" becomes "Dediror Voravi:" in language 7; any other
        // key, such as "Ibu:", comes back as it is.
        const bool story_name = key == "Vidiru:" || key == "Rizud:" || key == "The Davide Voda:" || key == "Unknown:";
        EXPECT_EQ(t.speaker_label(key, 7), story_name ? per[0] : key) << key;
        EXPECT_EQ(t.speaker_label(key, 12), story_name ? per[0] : key) << key;
    }
    // A key without labels is returned unchanged, even in a valid language.
    EXPECT_EQ(t.speaker_label("Nobody:", 0), "Nobody:");
}

// Breaks the numbering of one translator's file twice, first with a gap in the middle and then
// with an early end, since the two are reported at different places.
TEST(TextFiles, MissingTranslationIndexIsRefusedWithFileAndLine) {
    TextCopy copy;
    copy.fill_missing_languages();
    // Make a translator's file with index 200 left out.
    Json es = Json::parse(copy.read("es.json"));
    auto& list = es["translations"];
    // Indexes start at 1 and the list is in order, so position 199 holds index 200.
    list.erase(list.begin() + 199);
    const std::string text = es.dump(2);
    copy.write("es.json", text);
    // The gap shows at the entry that follows it, so the refusal names the line of index 201. The
    // comma in the needle keeps a longer number from matching.
    expect_refused(copy.dir().string(), "es.json", test::line_of(text, "\"index\": 201,"),
                   "translation index 200 is missing");
    // And one whose list stops short.
    list.erase(list.begin() + 199, list.end());
    copy.write("es.json", es.dump(2));
    // Named at the opening brace of the last entry, the one before the gap.
    expect_refused(copy.dir().string(), "es.json", test::line_of(es.dump(2), "\"index\": 199,") - 1, "422 are needed");
}

struct BrokenFile {
    // "from" is replaced by "to" in the file. needle_after is looked up in the changed text and
    // gives the line the refusal must name; message is a piece of its words.
    std::string file, from, to, needle_after, message;
};

// One change to one shipped file each, and what the load says about it.
const std::vector<BrokenFile>& broken_files() {
    static const std::vector<BrokenFile> cases = {
        {"en.json",
         "    {\"line\": \"17.0\", \"speaker\": \"The Davide Voda:\", \"text\": \"Good. The legs remember how to stand.\"},\n",
         "", "\"line\": \"17.1\"", "line 17.0 is missing"},
        {"en.json", "\"text\": \"Lunch is ready, sweetheart!\"", "\"text\": \" \"", "\"line\": \"0.1\"",
         "the text is empty"},
        {"en.json", "{\"line\": \"9.5\", \"speaker\": \"Saya:\", \"text\": \".......\"}",
         "{\"line\": \"9.5\", \"speaker\": \"Saya:\", \"text\": \"Hm.\"}", "\"line\": \"9.5\"",
         "must read exactly \".......\""},
        {"en.json", "\"27\": \"Let's eat \\\"soto\\\"!\"", "\"27\": \"Eat soto\"", "\"27\":", "must read exactly"},
        {"en.json", "{\"line\": \"3.4\", \"speaker\": \"Saya:\"", "{\"line\": \"3.4\", \"speaker\": \"Rizud:\"",
         "\"line\": \"3.4\"", "spoken by \"Saya:\""},
        {"en.json", "\"Coming, Mom!\"}", "\"Coming, Mom!\"", "\"line\": \"1.0\"", "parse error"},
        {"en.json", "Fried rice again?", "Fried rice \xC3 again?", "Fried rice", "UTF-8"},
        {"en.json", "\"43\": \"Drag line to sew the foot\"\n", "\"44\": \"Drag line to sew the foot\"\n",
         "\"44\":", "no UI text \"44\""},
        {"structure.json", "{\"line\": \"12.3\", \"speaker\": \"Vidiru:\", \"index\": 95}",
         "{\"line\": \"12.3\", \"speaker\": \"Vidiru:\", \"index\": 96}", "\"line\": \"12.3\"", "translation index 95"},
        {"structure.json", "{\"line\": \"40.0\", \"speaker\": \"Rizud:\"", "{\"line\": \"40.0\", \"speaker\": \"=\"",
         "\"line\": \"40.0\"", "names its speaker"},
        {"structure.json", "\"file\": \"fr.json\", \"texts\": \"translations\", \"required\": false",
         "\"file\": \"fr.json\", \"texts\": \"translations\", \"required\": true", "\"fr.json\"",
         "fr.json is required"},
    };
    return cases;
}

TEST(TextFiles, BrokenFilesAreRefusedWithFileAndLine) {
    for (const BrokenFile& c : broken_files()) {
        // Names the failing case, since all cases run through the same assertions.
        SCOPED_TRACE(c.message);
        TextCopy copy;
        if (c.file == "structure.json" && c.message == "fr.json is required" &&
            std::filesystem::exists(copy.path("fr.json")))
            std::filesystem::remove(copy.path("fr.json"));  // already marked required: take the file away instead
        else
            copy.replace(c.file, c.from, c.to);
        // Looked up after the change, because removing a line moves everything below it up by one.
        const int line = test::line_of(copy.read(c.file), c.needle_after);
        // A needle that is not found gives 0, which is also the line reported for a file that
        // cannot be opened, so it must not reach the comparison.
        ASSERT_GT(line, 0);
        expect_refused(copy.dir().string(), c.file, line, c.message);
    }
}

// Trying one changed file against the others read once says what a whole load of the folder
// with that file changed says: the same file, line and words, or nothing.
TEST(TextFiles, OneFileCheckedAgainstTheRestIsRefusedAsInAWholeLoad) {
    // Reads the folder once and serves all the cases below, so a refused check must leave nothing
    // behind that affects the next one.
    const TextFileCheck check(shipped_dir);
    std::vector<std::string> shipped;
    for (const auto& e : std::filesystem::directory_iterator(shipped_dir))
        if (e.path().extension() == ".json") shipped.push_back(e.path().filename().string());
    // A directory is listed in no particular order, while files() is expected in sorted order.
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(check.files(), shipped);
    TextCopy unchanged;
    // The shipped contents must pass first; otherwise a refusal further down might not come from
    // the change.
    for (const std::string& file : shipped) EXPECT_NO_THROW(check.check(file, unchanged.read(file))) << file;

    // A reason and where it stands, with the folder left out (the two read different folders).
    auto refusal = [](const std::function<void()>& load) {
        try {
            load();
        } catch (const TextFileError& e) {
            const std::string what = e.what();
            return std::filesystem::path(e.file).filename().string() + ":" + std::to_string(e.line) +
                   what.substr(e.file.size() + (e.line > 0 ? 1 + std::to_string(e.line).size() : 0));
        }
        // Stands for a load without a refusal, so both outcomes can be compared as strings.
        return std::string("loaded");
    };
    // A copy, because a case is added that only this test can use: its needle and message are
    // empty, and the result of the whole load serves as the expectation.
    std::vector<BrokenFile> cases = broken_files();
    // A change in one file that another file must follow is reported in the other file.
    cases.push_back({"en.json", "\"text\": \"Vidiru!\"", "\"text\": \"Vidiru?\"", "", ""});
    for (const BrokenFile& c : cases) {
        if (c.message == "fr.json is required") continue;  // a file taken away, not a file changed
        SCOPED_TRACE(c.file + ": " + c.from);
        TextCopy copy;
        copy.replace(c.file, c.from, c.to);
        const std::string whole = refusal([&] { TextTables::load(copy.dir().string()); });
        // Without this, a change that neither way of loading notices would compare equal and pass.
        EXPECT_NE(whole, "loaded");
        // The check gets the changed text directly; the other files are the shipped ones it read
        // at the start.
        EXPECT_EQ(refusal([&] { check.check(c.file, copy.read(c.file)); }), whole);
    }
}

// UI texts 6 and 7 follow opposite rules: French must not bring a wording of its own for 7, and
// Chinese must not repeat the one for 6.
TEST(TextFiles, TranslatorFileRulesForTheAxeInstruction) {
    TextCopy copy;
    copy.fill_missing_languages();
    Json fr = Json::parse(copy.read("fr.json"));
    // Adds the key if the file does not have it, which is what gets refused.
    fr["ui"]["7"] = "Remettez la hache dans le sac";
    copy.write("fr.json", fr.dump(2));
    // The opening quote in the needle keeps "17" and "27" from matching.
    expect_refused(copy.dir().string(), "fr.json", test::line_of(fr.dump(2), "\"7\":"), "shares UI text 6");

    // A fresh copy, because the broken fr.json in the first one would be refused as well.
    TextCopy other;
    other.fill_missing_languages();
    Json zh = Json::parse(other.read("zh.json"));
    zh["ui"]["7"] = zh["ui"]["6"];
    other.write("zh.json", zh.dump(2));
    expect_refused(other.dir().string(), "zh.json", test::line_of(zh.dump(2), "\"7\":"), "two different wordings");
}

TEST(TextFiles, MissingStructureIsRefused) {
    TextCopy copy;
    std::filesystem::remove(copy.path("structure.json"));
    // No text was read, so there is no line to name and 0 is expected.
    expect_refused(copy.dir().string(), "structure.json", 0, "cannot be opened");
}

}  // namespace
}  // namespace vid
