// The three full-screen looks, drawn for real under Xvfb: each changes the picture the way it
// means to, and switched off, the very next frame is the plain picture again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <stb/stb_image.h>

#include "tests/platform/display.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    int at(int x, int y, int channel) const {
        return rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + std::size_t(channel)];
    }
    bool operator==(const Picture&) const = default;
};

// Plays `script` on the fixture and returns the frame drawn after it.
Picture shot(const std::string& script) {
    const std::string dir = test::temp_dir();
    std::ofstream(dir + "/script.txt") << script;
    const int status =
        test::run_program({"/usr/bin/env", "ASAN_OPTIONS=detect_leaks=0", VIDIRU_BINARY, "--screenshot",
                           dir + "/shot.png", "--scene", std::string(VIDIRU_TEST_DIR) + "/fixtures/screen_effects.json",
                           "--script", dir + "/script.txt", "--store", dir + "/store.json"},
                          true, dir + "/log.txt");
    Picture pic;
    EXPECT_EQ(status, 0) << test::read_text(dir + "/log.txt");
    int channels = 0;
    unsigned char* data = stbi_load((dir + "/shot.png").c_str(), &pic.w, &pic.h, &channels, 4);
    EXPECT_NE(data, nullptr) << "no readable PNG";
    if (data) pic.rgba.assign(data, data + std::size_t(pic.w) * std::size_t(pic.h) * 4);
    stbi_image_free(data);
    return pic;
}

std::string on_then_off(const std::string& effect) {
    return "set " + effect + ".on true\nwait 0.5\nset " + effect + ".on false\n";
}

// The middle of the screen, clear of the darkened corners.
constexpr int x0 = 440, x1 = 840, y0 = 200, y1 = 520;

class ScreenEffects : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::have_xvfb())
            GTEST_SKIP() << "xvfb-run is not installed: no display to draw on (tools/install_deps adds it)";
        plain = shot("wait 0.5\n");
        ASSERT_EQ(plain.w, 1280);
        ASSERT_EQ(plain.h, 720);
    }
    Picture plain;
};

TEST_F(ScreenEffects, LinesDrawPeriodicBandsAndOffShowsThePlainFrame) {
    const Picture lines = shot("set LinesEffect.on true\nwait 0.5\n");
    ASSERT_EQ(lines.w, plain.w);
    // Down one column of the light board: flat in the plain frame, dark bands every 36 pixels
    // (40 lines over the screen's height are 20 periods of 720 / 20 pixels).
    const int x = 500;
    int lo = 255, hi = 0, darkest_rows = 0;
    for (int y = y0; y < y1; ++y) {
        EXPECT_NEAR(plain.at(x, y, 1), plain.at(x, y0, 1), 3);
        const int g = lines.at(x, y, 1);
        lo = std::min(lo, g);
        hi = std::max(hi, g);
        darkest_rows += g < plain.at(x, y, 1) / 2;
    }
    EXPECT_GT(hi - lo, 80) << "no bands";
    int repeats = 0, rows = 0;
    for (int y = y0; y + 36 < y1; ++y, ++rows) repeats += std::abs(lines.at(x, y, 1) - lines.at(x, y + 36, 1)) <= 6;
    EXPECT_GT(repeats, rows * 9 / 10) << "the bands do not repeat every 36 pixels";
    int half = 0;
    for (int y = y0; y + 18 < y1; ++y) half += std::abs(lines.at(x, y, 1) - lines.at(x, y + 18, 1)) > 20;
    EXPECT_GT(half, rows / 3) << "half a period along, the picture should differ";
    EXPECT_GT(darkest_rows, 0);

    EXPECT_TRUE(shot(on_then_off("LinesEffect")) == plain);
}

TEST_F(ScreenEffects, PosterizeAtTwoLeavesTwoValuesPerChannelAndOffShowsThePlainFrame) {
    const Picture poster = shot("set PosterizeEffect.on true\nwait 0.5\n");
    ASSERT_EQ(poster.w, plain.w);
    std::set<int> plain_values[3], poster_values[3];
    for (int y = y0; y < y1; y += 3)
        for (int x = x0; x < x1; x += 3)
            for (int c = 0; c < 3; ++c) {
                plain_values[c].insert(plain.at(x, y, c));
                poster_values[c].insert(poster.at(x, y, c));
            }
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(plain_values[c].size(), 3u) << "the plain frame has three colours";
        EXPECT_LE(poster_values[c].size(), 2u);
    }
    EXPECT_TRUE(shot(on_then_off("PosterizeEffect")) == plain);
}

TEST_F(ScreenEffects, ColourShiftOffsetsTheRedAndBlueEdgesAndOffShowsThePlainFrame) {
    const Picture shift = shot("set RGBShiftEffect.on true\nwait 0.5\n");
    ASSERT_EQ(shift.w, plain.w);
    // Where each channel's edge lies along the middle row, going right from the middle of the
    // light board to the darker background: the first pixel where the channel drops clearly.
    const auto edge = [](const Picture& p, int channel) {
        const int y = 360, ref = p.at(540, y, channel);
        for (int x = 540; x < x1; ++x)
            if (p.at(x, y, channel) < ref - 60) return x;
        return -1;
    };
    const int plain_red = edge(plain, 0), plain_blue = edge(plain, 2);
    ASSERT_GT(plain_red, 0);
    EXPECT_NEAR(plain_red, plain_blue, 1) << "plain: the channels' edges coincide";
    const int red = edge(shift, 0), blue = edge(shift, 2), green = edge(shift, 1);
    EXPECT_NEAR(green, edge(plain, 1), 1) << "green stays in place";
    EXPECT_GT(std::abs(red - plain_red), 5) << "red moved";
    EXPECT_GT(std::abs(blue - plain_blue), 5) << "blue moved";
    EXPECT_LT((red - plain_red) * (blue - plain_blue), 0) << "red and blue slide apart, opposite ways";

    EXPECT_TRUE(shot(on_then_off("RGBShiftEffect")) == plain);
}

}  // namespace
}  // namespace vid
