// Keys pressed into the real window reach the player's window settings and the picture folder:
// F11 goes fullscreen and back to the window's own size, F12 writes the frame on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/user_settings.h"
#include "engine/store/store.h"
#include "tests/platform/display.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Width and height from a PNG's header; {0, 0} when it is not one.
std::pair<unsigned, unsigned> png_size(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int at) {
        return unsigned(h[at]) << 24 | unsigned(h[at + 1]) << 16 | unsigned(h[at + 2]) << 8 | h[at + 3];
    };
    return {be(16), be(20)};
}

TEST(WindowKeys, F11SwitchesTheWindowAndF12KeepsAPicture) {
    if (!test::have_xvfb() || access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed: no window to press keys into";
    const std::string dir = test::temp_dir();
    const int status =
        test::run_program({"/bin/sh", std::string(VIDIRU_TEST_DIR) + "/platform/window_keys.sh", VIDIRU_BINARY, dir},
                          true, dir + "/out.txt");
    const std::string out = test::read_text(dir + "/out.txt"), trace = test::read_text(dir + "/trace.log");
    ASSERT_EQ(status, 0) << out << trace;
    EXPECT_NE(out.find("game exited with 0"), std::string::npos) << out;

    // The screen is 1280x720; the window goes back to its own 900x600, which is what is remembered.
    EXPECT_NE(trace.find("window: fullscreen 1280x720"), std::string::npos) << trace;
    Store store(dir + "/store.json");
    const UserSettings s = read_user_settings(store);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.window_size.x, 900);
    EXPECT_EQ(s.window_size.y, 600);

    std::vector<std::filesystem::path> pictures;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/pics")) pictures.push_back(e.path());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].filename().string().rfind("vidiru_", 0), 0u);
    EXPECT_EQ(png_size(pictures[0].string()), (std::pair<unsigned, unsigned>{1280, 720}));
}

}  // namespace
}  // namespace vid
