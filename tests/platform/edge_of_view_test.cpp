// Shapes wholly outside the camera's view are left out of the drawing; a shape that reaches into
// the view from outside it must still be drawn: a long rail whose middle is far off to the side,
// and a box stretched by its parent's uneven scale after turning (its corner reaches further out
// than its own scale says).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <stb/stb_image.h>

#include "tests/platform/display.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

TEST(EdgeOfView, ShapesReachingIntoTheViewFromOutsideAreDrawn) {
    if (!test::have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed: no display to draw on";
    const std::string dir = test::temp_dir();
    const int status =
        test::run_program({"/usr/bin/env", "ASAN_OPTIONS=detect_leaks=0", VIDIRU_BINARY, "--screenshot",
                           dir + "/shot.png", "--scene", std::string(VIDIRU_TEST_DIR) + "/fixtures/edge_of_view.json",
                           "--store", dir + "/store.json"},
                          true, dir + "/log.txt");
    std::ifstream log(dir + "/log.txt");
    std::stringstream text;
    text << log.rdbuf();
    ASSERT_EQ(status, 0) << text.str();
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load((dir + "/shot.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(rgba, nullptr);
    // Pixels of a colour (red 0, green 1) that stands out, in columns [x0, x1).
    auto count = [&](int channel, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = rgba + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
                n += p[channel] > 40 && p[channel] > 2 * p[(channel + 1) % 3] && p[channel] > 2 * p[(channel + 2) % 3];
            }
        return n;
    };
    // The wedge's corner shows at one side of the picture (which side depends on the camera's
    // handedness), the rail across the middle.
    const int wedge = count(1, 0, 60) + count(1, w - 60, w);
    const int rail = count(0, w / 2 - 100, w / 2 + 100);
    stbi_image_free(rgba);
    EXPECT_GT(wedge, 300);
    EXPECT_GT(rail, 2000);
}

}  // namespace
}  // namespace vid
