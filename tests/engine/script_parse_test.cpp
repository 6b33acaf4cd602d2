// Reading a play script without running it: lines, comments, quotes and the command names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/script/script_runner.h"

namespace vid {
namespace {

struct Parsed {
    bool ok;
    std::vector<ScriptLine> lines;
    int error_line = 0;
    std::string error;
};

Parsed parse(const std::string& text) {
    std::istringstream in(text);
    Parsed p;
    p.ok = parse_script(in, p.lines, p.error_line, p.error);
    return p;
}

TEST(ScriptParse, LinesWordsAndComments) {
    const Parsed p = parse(
        "\xEF\xBB\xBF# a walkthrough\n"
        "\n"
        "  wait 2.5   # the bell\n"
        "expect text Text_task == \"Chop off # both\" # not this\n"
        "click Button_play#not a comment\n"
        "\f\n"
        " \v \t\n"
        "print text \"unclosed quote\n");
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_EQ(p.lines.size(), 4u);
    EXPECT_EQ(p.lines[0].number, 3);
    EXPECT_EQ(p.lines[0].text, "wait 2.5");
    EXPECT_EQ(p.lines[0].words, (std::vector<std::string>{"wait", "2.5"}));
    EXPECT_EQ(p.lines[1].words, (std::vector<std::string>{"expect", "text", "Text_task", "==", "Chop off # both"}));
    EXPECT_EQ(p.lines[2].words, (std::vector<std::string>{"click", "Button_play#not", "a", "comment"}));
    EXPECT_EQ(p.lines[3].number, 8);
    EXPECT_EQ(p.lines[3].words, (std::vector<std::string>{"print", "text", "unclosed quote"}));
}

TEST(ScriptParse, RefusedWithTheLine) {
    struct Case {
        std::string script;
        int line;
        const char* error;
    } cases[] = {
        {"wait 1\n\njump 3\nwait 1\n", 3, "unknown command \"jump\""},
        {"wait 1\n" + std::string(70000, 'x') + "\nwait 1\n", 2, "longer than"},
        // A byte-order mark anywhere but the very start is part of the word.
        {"wait 1\n\xEF\xBB\xBFwait 1\n", 2, "unknown command"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.script);
        EXPECT_FALSE(p.ok) << c.script.substr(0, 40);
        EXPECT_EQ(p.error_line, c.line) << c.script.substr(0, 40);
        EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
    }
}

// Every shipped play script and walkthrough reads whole with commands the game knows, so a typo
// in a late line is caught without playing up to it.
TEST(ScriptParse, ShippedScriptsAndWalkthroughsRead) {
    int files = 0;
    for (const char* folder : {"scripts", "walkthroughs"})
        for (const auto& e :
             std::filesystem::directory_iterator(std::string(VIDIRU_CONTENT_DIR) + "/../tests/" + folder)) {
            if (e.path().extension() != ".txt") continue;
            std::ifstream in(e.path());
            std::vector<ScriptLine> lines;
            int line = 0;
            std::string error;
            EXPECT_TRUE(parse_script(in, lines, line, error)) << e.path() << ":" << line << ": " << error;
            EXPECT_FALSE(lines.empty()) << e.path();
            ++files;
        }
    EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace vid
