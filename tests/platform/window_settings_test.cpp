// The player's window settings reach the real window: the game opens fullscreen when the setting
// says so, and at the size it was left at otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/user_settings.h"
#include "engine/store/store.h"
#include "tests/platform/display.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Plays a few frames of the main menu in a window on a store holding `settings`; the trace log.
std::string window_trace(const UserSettings& settings, const std::string& dir) {
    const std::string store = dir + "/progress.json", log = dir + "/trace.log";
    {
        Store s(store);
        write_user_settings(s, settings);
    }
    const int status = test::run_program({VIDIRU_BINARY, "--scene", "scene_menu_utama", "--store", store, "--frames",
                                          "5", "--log", log},
                                         true, dir + "/out.txt");
    EXPECT_EQ(status, 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowSettings, FullscreenAndTheRememberedSizeReachTheWindow) {
    if (!test::have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed: no display to open a window on";
    const std::string dir = test::temp_dir();
    UserSettings s;
    s.window_size = {900, 600};
    EXPECT_NE(window_trace(s, dir).find("window: windowed 900x600"), std::string::npos);
    s.fullscreen = true;
    EXPECT_NE(window_trace(s, dir).find("window: fullscreen"), std::string::npos);
}

}  // namespace
}  // namespace vid
