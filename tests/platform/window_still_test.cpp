// A window whose picture stands still is not drawn again frame after frame, and what it shows
// stays whole: F12 in such a frame still writes the menu as the player sees it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <stb/stb_image.h>

#include "tests/platform/display.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

TEST(WindowStill, TheIdleMenuIsDrawnOnlyWhenItChangesAndF12StillGetsIt) {
    if (!test::have_xvfb() || access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed: no window to press keys into";
    const std::string dir = test::temp_dir();
    const int status =
        test::run_program({"/bin/sh", std::string(VIDIRU_TEST_DIR) + "/platform/window_still.sh", VIDIRU_BINARY, dir},
                          true, dir + "/out.txt");
    const std::string out = test::read_text(dir + "/out.txt"), trace = test::read_text(dir + "/trace.log");
    ASSERT_EQ(status, 0) << out << trace;
    EXPECT_NE(out.find("game exited with 0"), std::string::npos) << out;

    // The fade from black and the first frames are drawn; the still menu after them is not.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(trace, m, std::regex("window: (\\d+) of (\\d+) frames drawn"))) << trace;
    const int drawn = std::stoi(m[1]), frames = std::stoi(m[2]);
    EXPECT_EQ(frames, 300);
    EXPECT_GT(drawn, 10);
    EXPECT_LT(drawn, frames / 2);

    std::vector<std::filesystem::path> pictures;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/pics")) pictures.push_back(e.path());
    ASSERT_EQ(pictures.size(), 1u) << trace;
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load(pictures[0].string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 600);
    // The menu's light captions on its dark room, not an empty or stale buffer.
    int light = 0, dark = 0;
    for (int i = 0; i < w * h; ++i) {
        const int g = rgba[std::size_t(i) * 4 + 1];
        light += g > 180;
        dark += g < 40;
    }
    stbi_image_free(rgba);
    EXPECT_GT(light, 1000);
    EXPECT_GT(dark, w * h / 2);
}

}  // namespace
}  // namespace vid
