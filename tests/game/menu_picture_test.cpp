// The window draws a frame only when its picture changes: the idle main menu must come out the
// same frame after frame, and every change a player can see (the pointer over a button, the
// gift's flicker and the shake, a panel opening) must change the picture's key.
#include <gtest/gtest.h>

#include "engine/render/picture_key.h"
#include "engine/render/render_list.h"
#include "engine/ui/ui_draw_list.h"
#include "game/effects/image_effects.h"
#include "tests/game/menu_fixture.h"

namespace vid {
namespace {

const ivec2 picture_size{1280, 720};

std::uint64_t key_of(const Scene& scene, float time) {
    FrameView world;
    std::vector<UiDrawItem> ui;
    build_frame_view(scene, vec2(picture_size), world);
    build_ui_draw_list(scene, vec2(picture_size), ui);
    return picture_key(world, ui, picture_size, time);
}

struct MenuPicture : test::MenuFixture {
    std::uint64_t key() { return key_of(*t.engine.scenes().active(), float(t.engine.clock().time)); }
    // Runs `frames` frames and counts the pictures among them that differ from the one before.
    int changes_over(int frames) {
        int changes = 0;
        std::uint64_t last = key();
        for (int i = 0; i < frames; ++i) {
            t.frames(1);
            const std::uint64_t k = key();
            changes += k != last;
            last = k;
        }
        return changes;
    }
};

TEST_F(MenuPicture, StillBetweenTheDecorationsFlickersAndMovesWithThePlayer) {
    seed_first_run();
    open_menu();
    t.seconds(1.5);  // the fade from black is over
    // The first round of the decoration waits 5 to 8 s: until then nothing on screen moves.
    ASSERT_GE(menu->random_durasi, 5.0f);
    EXPECT_EQ(changes_over(150), 0);

    // The pointer over New Game lights it up, and the picture goes back when it leaves.
    const std::uint64_t still = key();
    GameObject* button = object("Text_tombol_new_game");
    ASSERT_NE(button, nullptr);
    bool found = false;
    const ScreenRect r = object_screen_rect(*button, found);
    ASSERT_TRUE(found);
    t.engine.input().set_mouse_position(r.center());
    t.engine.input().add_mouse_delta({4, 0});
    t.frames(1);
    EXPECT_NE(key(), still);
    t.engine.input().set_mouse_position({4, 4});
    t.engine.input().add_mouse_delta({-4, 0});
    t.frames(2);
    EXPECT_EQ(key(), still);

    // The glitch: the gift changes its look and the camera shakes for half a second, a new
    // picture every frame, then all is still again.
    const int before = menu->id_yy;
    ASSERT_TRUE(t.until([&] { return menu->id_yy != before; }, 9.0));
    EXPECT_GT(changes_over(40), 20);
    const std::uint64_t bloody = key();
    EXPECT_NE(bloody, still);
    EXPECT_EQ(changes_over(60), 0);

    // A click opens the language panel: a new picture, then still.
    click("Text_tombol_pilih_bahasa");
    EXPECT_NE(key(), bloody);
    EXPECT_EQ(changes_over(30), 0);
}

// What a shader reads besides the scene: the eye's lid and the colour shift move with the clock,
// so their pictures are never the same twice; other effects only change with their parameters.
TEST(PictureKey, TheClockMovesOnlyWhatMovesWithIt) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera"},
        {"type": "LinesEffect", "on": true, "material": {"shader": "lines"}},
        {"type": "RGBShiftEffect", "on": false, "material": {"shader": "rgb_shift"}}]},
      {"name": "Eye", "components": [{"type": "MeshRenderer", "materials": [{"shader": "eye", "floats": {"_BlinkSpeed": 1, "_BlinkAmount": 1}}]}]}
    ]})");
    ASSERT_TRUE(scene);
    t.frames(1);
    // The lid is open for the first 90 % of each three-second cycle, and shuts at its end.
    EXPECT_EQ(key_of(*scene, 0.5f), key_of(*scene, 1.0f));
    EXPECT_NE(key_of(*scene, 2.8f), key_of(*scene, 2.85f));

    auto* lines = scene->find("Cam")->get_component<LinesEffect>();
    const std::uint64_t k = key_of(*scene, 1.0f);
    lines->strength = 0.9f;
    t.frames(1);
    EXPECT_NE(key_of(*scene, 1.0f), k);

    scene->find("Cam")->get_component<RGBShiftEffect>()->on = true;
    t.frames(1);
    EXPECT_NE(key_of(*scene, 1.0f), key_of(*scene, 1.1f));
}

}  // namespace
}  // namespace vid
