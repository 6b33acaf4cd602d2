// The link table: the shipped file loads, broken files are refused with file and line, and a
// link without an address opens nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "game/menus/links.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Writes the text to a file and returns its path. The stream is a temporary that closes at the end
// of its statement, so the file is complete before the loader reads it.
std::string write_links(const std::string& text) {
    std::string path = test::temp_dir() + "/links.json";
    std::ofstream(path) << text;
    return path;
}

// The ids must be present, but their addresses are not checked and may be empty.
TEST(MenuLinks, TheShippedTableLoadsWithEveryLinkId) {
    LinkTable table;
    std::string error;
    ASSERT_TRUE(load_link_table(std::string(VIDIRU_CONTENT_DIR) + "/links.json", table, error)) << error;
    for (int id = 1; id <= 6; ++id) EXPECT_TRUE(table.addresses.count(id)) << id;
}

// The second column is what must follow the path in the error. The line breaks inside each text
// place the fault: in the first case the id "7" stands on the third line, hence ":3:".
TEST(MenuLinks, RefusesBrokenFilesNamingTheLine) {
    struct Case {
        const char* text;
        const char* line_and_what;
    } cases[] = {
        {"{\n\"links\": {\n\"7\": {\"address\": \"\"}}}", ":3: link id \"7\" is not one of 1 to 6"},
        {"{\n\"links\": {\n\"1x\": {\"address\": \"\"}}}", ":3: link id \"1x\""},
        {"{\"links\": {\"1\": {\n\"address\": \"file:///etc/passwd\"}}}",
         ":2: \"address\" must be empty or an http(s)"},
        {"{\"links\": {\"1\": {\n\"address\": \"https://a.example/x y\"}}}", ":2: \"address\" must be empty"},
        {"{\"links\": {\"1\": {\n\"address\": \"https://a.example/\\\"; rm -rf ~\"}}}",
         ":2: \"address\" must be empty"},
        {"{\"links\": {\"1\": {\n\"adress\": \"\"}}}", ":2: unknown field \"adress\""},
        {"{\"links\": {\"1\": {\n\"address\": 5}}}", ":2: \"address\" must be a string"},
        {"{\"links\": {\n\"2\": {\"role\": \"x\"}}}", ":2: \"address\" is missing"},
        {"{\"links\": [],\n\"extra\": 1}", ":2: unknown key \"extra\""},
        {"{\"links\": {\n\"1\": {\"address\": \"\"},,}}", ":2:"},
    };
    // The last case expects just the line number, which leaves the wording of a plain syntax error
    // open.
    for (const auto& c : cases) {
        const std::string path = write_links(c.text);
        LinkTable table;
        // An entry put in beforehand shows whether a refused file has cleared or partly filled the
        // caller's table.
        table.addresses[3] = "https://kept.example/";
        std::string error;
        EXPECT_FALSE(load_link_table(path, table, error)) << c.text;
        EXPECT_NE(error.find(path + c.line_and_what), std::string::npos) << error;
        EXPECT_EQ(table.addresses.at(3), "https://kept.example/") << "a refused file changes nothing";
    }
}

// Besides the addresses, this shows that "about" is an accepted key, that "role" may be left out,
// and that a query string arrives unchanged.
TEST(MenuLinks, AcceptsWebAddressesAndEmptyOnes) {
    LinkTable table;
    std::string error;
    const std::string path = write_links(
        R"({"about": "x", "links": {"1": {"role": "store", "address": "https://store.example/vidiru?ref=menu"},
                                    "2": {"address": "http://donate.example/"}, "6": {"address": ""}}})");
    ASSERT_TRUE(load_link_table(path, table, error)) << error;
    EXPECT_EQ(table.addresses.at(1), "https://store.example/vidiru?ref=menu");
    EXPECT_EQ(table.addresses.at(2), "http://donate.example/");
    EXPECT_EQ(table.addresses.at(6), "");
}

// Id 2 is a real link without an address and must leave a trace in the log; id 9 lies outside 1 to
// 6 and must leave none.
TEST(MenuLinks, AnUnconfiguredLinkOpensNothingAndSaysSo) {
    test::TestEngine t;
    std::vector<std::string> opened;
    // The opener is replaced by one that records the address, so the test can see an attempt to
    // open something without starting a browser.
    t.engine.url_opener = [&](const std::string& url) { opened.push_back(url); };
    log_capture(true);
    open_link(2);
    open_link(9);
    const std::string traced = log_captured();
    log_capture(false);
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(traced.find("link 2 not configured"), std::string::npos) << traced;
    EXPECT_EQ(traced.find("link 9"), std::string::npos) << "an id that is no link is silent";
}

}  // namespace
}  // namespace vid
