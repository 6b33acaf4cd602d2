// A player's start in a window: the window opens while the text files are checked, the splash
// screen is the first frame, and a broken text file still stops the game before any scene runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/store.h"
#include "tests/platform/display.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

namespace fs = std::filesystem;

struct WindowRun {
    int status;
    std::string trace, output;
};

WindowRun play_in_window(const std::string& dir, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {VIDIRU_BINARY, "--store", dir + "/progress.json", "--log", dir + "/trace.log"};
    args.insert(args.end(), extra.begin(), extra.end());
    const int status = test::run_program(args, true, dir + "/out.txt");
    return {status, test::read_text(dir + "/trace.log"), test::read_text(dir + "/out.txt")};
}

TEST(WindowStart, TheSplashScreenIsTheFirstFrameAndSeedsTheStore) {
    if (!test::have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed: no display to open a window on";
    const std::string dir = test::temp_dir();
    const WindowRun run = play_in_window(dir, {"--frames", "3"});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto loaded = run.trace.find("scene \"splash_screen\" loaded");
    const auto shown = run.trace.find("window: first frame shown at ");
    ASSERT_NE(loaded, std::string::npos) << run.trace;
    ASSERT_NE(shown, std::string::npos) << run.trace;
    EXPECT_LT(loaded, shown);
    // The splash screen ran its start in that first frame: a first run's store is seeded.
    const Store store(dir + "/progress.json");
    EXPECT_EQ(store.get_string("id_player"), "asd");
    EXPECT_EQ(store.get_string("demo"), "no");
    EXPECT_EQ(store.get_int("mouse_sensitivity"), 25);

    // A first scene with a world to draw shows it in its first frame too.
    const WindowRun menu = play_in_window(dir, {"--frames", "3", "--scene", "scene_menu_utama"});
    EXPECT_EQ(menu.status, 0) << menu.output;
    EXPECT_NE(menu.trace.find("window: first frame shown at "), std::string::npos) << menu.trace;
    EXPECT_EQ(menu.trace.find("cannot draw"), std::string::npos) << menu.trace;
}

TEST(WindowStart, ABrokenTextFileStopsTheGameBeforeAnySceneAndKeepsTheStore) {
    if (!test::have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed: no display to open a window on";
    const std::string dir = test::temp_dir();
    const std::string content = dir + "/content";
    fs::copy(VIDIRU_CONTENT_DIR, content, fs::copy_options::recursive);
    // The fourth line of the Russian table misspells a field.
    std::stringstream broken;
    {
        std::ifstream in(content + "/text/ru.json");
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (n == 4) line.replace(line.find("\"text\""), 6, "\"txet\"");
            broken << line << "\n";
        }
    }
    std::ofstream(content + "/text/ru.json") << broken.str();
    {
        Store before(dir + "/progress.json");
        before.set_string("id_player", "asd");
        before.set_string("nama_scene", "scene_panti");
        before.set_int("id_bahasa", 2);
    }
    const std::string kept = test::read_text(dir + "/progress.json");

    const WindowRun run = play_in_window(dir, {"--content", content, "--frames", "3"});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("ru.json:4: unknown field \"txet\""), std::string::npos) << run.output;
    EXPECT_EQ(run.trace.find("loaded"), std::string::npos) << run.trace;
    EXPECT_EQ(run.trace.find("first frame shown"), std::string::npos) << run.trace;
    EXPECT_EQ(test::read_text(dir + "/progress.json"), kept);
}

}  // namespace
}  // namespace vid
