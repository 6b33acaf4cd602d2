// The screen-effect components without a display: what each writes into its material and when,
// the glitch overlay's rhythm, and the frame-rate label's smoothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/br_sc_tampil_fps.h"
#include "game/effects/eye_blink_controller.h"
#include "game/effects/image_effects.h"
#include "game/effects/sc_animasi_glitch_sendiri.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

// Three effects sit on one camera, with posterize alone switched on in the scene text. That gives
// a written material and two untouched ones to compare in the same frame.
TEST(ScreenEffectComponents, EachFeedsItsMaterialOnlyWhileOnAndTheCameraChainFollows) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera"},
        {"type": "LinesEffect", "material": {"shader": "lines"}},
        {"type": "PosterizeEffect", "on": true, "level": 3, "material": {"shader": "posterize"}},
        {"type": "RGBShiftEffect", "material": {"shader": "rgb_shift"}}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    auto& lines = probe<LinesEffect>(scene, "Cam");
    auto& poster = probe<PosterizeEffect>(scene, "Cam");
    auto& shift = probe<RGBShiftEffect>(scene, "Cam");
    auto& cam = probe<Camera>(scene, "Cam");
    t.frames(1);
    EXPECT_FALSE(lines.material->has_int("_Amount")) << "off: nothing written";
    EXPECT_FALSE(shift.material->has_float("_Amount"));
    EXPECT_EQ(poster.material->get_float("_Level"), 3.0f);
    // The chain keeps one entry per effect in component order, with null for an effect that is
    // off. Position 0 is therefore the lines effect whether it is on or not, which the last check
    // relies on.
    EXPECT_EQ(cam.image_effects(), (std::vector<Material*>{nullptr, poster.material, nullptr}));

    // The scene text sets no values for these two effects, so the numbers expected below are the
    // components' own defaults.
    lines.on = shift.on = true;
    t.frames(1);
    EXPECT_EQ(lines.material->get_int("_Amount"), 400);
    EXPECT_EQ(lines.material->get_float("_Strength"), 0.5f);
    EXPECT_EQ(lines.material->get_float("_Angle"), 0.5f);
    EXPECT_EQ(shift.material->get_float("_Amount"), 0.05f);
    EXPECT_EQ(shift.material->get_float("_Speed"), 5.0f);

    // Turned off, the last values stay in the material but the camera copies its image unchanged.
    lines.on = false;
    // Changed while the effect is off: if the component still wrote, 12 would replace the 400 left
    // in the material.
    lines.amount = 12;
    t.frames(1);
    EXPECT_EQ(lines.material->get_int("_Amount"), 400);
    EXPECT_EQ(cam.image_effects()[0], nullptr);
}

// The first frame runs with `kedip` unset and must leave the property absent. The speed and amount
// read afterwards are those given in the scene text, not defaults.
TEST(ScreenEffectComponents, TheEyeBlinkIsFedOnlyWhileBlinking) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Mata", "components": [{"type": "EyeBlinkController", "blinkSpeed": 2, "blinkAmount": 0.7,
                                       "eyeMaterial": {"shader": "eye"}}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    auto& blink = probe<EyeBlinkController>(scene, "Mata");
    t.frames(1);
    EXPECT_FALSE(blink.eyeMaterial->has_float("_BlinkSpeed"));
    blink.kedip = true;
    t.frames(1);
    EXPECT_EQ(blink.eyeMaterial->get_float("_BlinkSpeed"), 2.0f);
    EXPECT_EQ(blink.eyeMaterial->get_float("_BlinkAmount"), 0.7f);
}

// With a one-entry sprite list each showing looks the same, so the rhythm can be seen only by
// clearing the image and timing when the sprite comes back.
TEST(ScreenEffectComponents, AOneSpriteGlitchShowsItAgainEveryFifteenToThirtyFiveHundredths) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectLayout"}]},
      {"name": "gambar_efek_glitch", "parent": "Canvas", "components": [{"type": "RectLayout"}, {"type": "Image"},
        {"type": "sc_animasi_glitch_sendiri", "gambar_efek_glitch": "gambar_efek_glitch", "glithnya": ["disc"]}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    auto& image = probe<Image>(scene, "gambar_efek_glitch");
    auto& glitch = probe<sc_animasi_glitch_sendiri>(scene, "gambar_efek_glitch");
    ASSERT_EQ(glitch.glithnya.size(), 1u);
    // Each new frame is the same sprite: blank it after every showing to see the next one land.
    double last = -1;
    int shown = 0;
    // Five seconds at sixty frames a second, long enough for more than a dozen showings even at
    // the slowest rhythm.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        t.frames(1);
        if (image.sprite) {
            const double now = game_clock().time;
            // The first showing has no predecessor, so it sets the starting time without checking
            // a gap.
            if (last >= 0) {
                EXPECT_GE(now - last, 0.15 - 1e-6);
                // A change can land only on a frame, so a gap of 0.35 may be seen up to one frame
                // late, at about 0.367. The tiny extra term absorbs rounding.
                EXPECT_LE(now - last, 0.35 + 1.0 / 60 + 1e-6);
            }
            EXPECT_EQ(image.sprite, glitch.glithnya[0]);
            EXPECT_EQ(glitch.id_sprite, 0);
            last = now;
            ++shown;
            image.sprite = nullptr;
        }
    }
    // At the slowest, 5 / 0.35 is about 14.3 showings, and at the fastest 5 / 0.15 is about 33.3.
    // With one showing of slack either way, counts from 14 to 34 pass.
    EXPECT_GE(shown, 5 / 0.35 - 1);
    EXPECT_LE(shown, 5 / 0.15 + 1);
}

// The expected figures fit a smoothed frame time that starts at zero and moves a tenth of the way
// to the real one each frame. After n frames the rate is then 60 / (1 - 0.9^n): 600 at first,
// about 62.7 at frame 30 and nearly 60 at frame 120.
TEST(ScreenEffectComponents, AtASteadySixtyTheShownRateFallsTowardSixtyFromAbove) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectLayout"}]},
      {"name": "fps", "parent": "Canvas", "components": [{"type": "RectLayout"}, {"type": "Text"},
                                                        {"type": "br_sc_tampil_fps", "display_Text": "fps"}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    auto& label = probe<Text>(scene, "fps");
    game_clock().time_scale = 0;  // paused: it counts real time all the same
    double previous = 1e9;
    for (int n = 1; n <= 120; ++n) {
        t.frames(1);
        // rfind with position 0 can match only at the very start, so this is a prefix test. It
        // also makes the substr(4) below cut exactly after the colon.
        ASSERT_EQ(label.text.rfind("FPS:", 0), 0u) << label.text;
        const double shown = std::stod(label.text.substr(4));
        EXPECT_GT(shown, 60.0 - 1e-3);
        // The fall is strict down to the last frame, where two neighbouring values differ by only
        // about 0.00002. A label rounded to four decimals would repeat itself and fail here.
        EXPECT_LT(shown, previous) << "frame " << n;
        if (n == 1) {
            EXPECT_NEAR(shown, 600, 0.01) << "a tenth of the first frame time";
        }
        if (n == 30) {
            // The limit is 63, against about 62.7 expected at this frame; noticeably slower
            // smoothing would miss it.
            EXPECT_LT(shown, 60 * 1.05);
        }
        previous = shown;
    }
    EXPECT_NEAR(previous, 60, 0.01);
    // std::stod also reads exponent notation, so the numeric checks above would not notice it; the
    // text itself has to be searched.
    EXPECT_EQ(label.text.find('e'), std::string::npos) << "plain decimal";
}

}  // namespace
}  // namespace vid
