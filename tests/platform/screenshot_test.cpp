// The game draws a fixture scene offscreen under Xvfb and writes a PNG that shows the scene and
// its label's text; without a display at all it says so in one line and exits with status 2.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <stb/stb_image.h>

#include "tests/platform/display.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    int brightness(int x, int y) const {
        const unsigned char* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
        return (p[0] + p[1] + p[2]) / 3;
    }
    // Pixels brighter than `level` in the box.
    int bright(int x0, int y0, int x1, int y1, int level) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += brightness(x, y) > level;
        return n;
    }
};

TEST(Screenshot, ShowsTheSceneAndItsLabelText) {
    if (!test::have_xvfb())
        GTEST_SKIP() << "xvfb-run is not installed: no display to draw on (tools/install_deps adds it)";
    const std::string dir = test::temp_dir();
    const std::string png = dir + "/shot.png";
    // In sanitizer builds the X, D-Bus and Mesa libraries leave allocations the leak checker
    // reports at exit; they are not the game's, so the drawing run does not check for leaks.
    const int status = test::run_program({"/usr/bin/env", "ASAN_OPTIONS=detect_leaks=0", VIDIRU_BINARY, "--screenshot",
                                          png, "--scene", std::string(VIDIRU_TEST_DIR) + "/fixtures/render_label.json",
                                          "--after", "0.5", "--store", dir + "/store.json"},
                                         true, dir + "/log.txt");
    ASSERT_EQ(status, 0) << test::read_text(dir + "/log.txt");

    Shot pic;
    int channels = 0;
    unsigned char* data = stbi_load(png.c_str(), &pic.w, &pic.h, &channels, 4);
    ASSERT_NE(data, nullptr) << "no readable PNG at " << png;
    pic.rgba.assign(data, data + std::size_t(pic.w) * std::size_t(pic.h) * 4);
    stbi_image_free(data);
    ASSERT_EQ(pic.w, 1280);
    ASSERT_EQ(pic.h, 720);

    // The label sits in a black panel across the top of the screen (1200 x 300 canvas units,
    // 800 x 200 pixels at 1280 x 720): white glyph pixels inside, and only a part of it covered.
    const int panel_x0 = 240, panel_x1 = 1040, panel_y0 = 60, panel_y1 = 260;
    const int text_pixels = pic.bright(panel_x0, panel_y0, panel_x1, panel_y1, 200);
    const int panel_area = (panel_x1 - panel_x0) * (panel_y1 - panel_y0);
    EXPECT_GT(text_pixels, 2000) << "no text in the label";
    EXPECT_LT(text_pixels, panel_area / 3) << "the label is a block, not letters";
    // The panel's corners hold no text.
    EXPECT_EQ(pic.bright(panel_x0 + 2, panel_y0 + 2, panel_x0 + 40, panel_y0 + 30, 30), 0);
    // The lit ball shows below the panel, so the 3D scene was drawn too.
    EXPECT_GT(pic.bright(580, 330, 700, 440, 40), 300) << "the scene behind the UI is missing";
}

TEST(Screenshot, WithoutADisplayTheGameSaysSoAndExitsWithTwo) {
    const std::string dir = test::temp_dir();
    const std::string log = dir + "/log.txt";
    // No DISPLAY and no Wayland: SDL finds nothing to open but its offscreen stand-in.
    const int status = test::run_program({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                          "SDL_VIDEODRIVER", VIDIRU_BINARY, "--store", dir + "/store.json"},
                                         false, log);
    EXPECT_EQ(status, 2);
    const std::string out = test::read_text(log);
    EXPECT_NE(out.find("no display could be opened"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
}  // namespace vid
