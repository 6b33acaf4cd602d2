// The glitching decoration of the full edition: after a random pause of 5 to 8 s a glitch sound,
// half a second later a camera shake and the next look (the gift bloody, then clean, ...; or
// Rizud's pose), then the next cycle.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/sc_camera_bergetar.h"
#include "tests/game/menu_fixture.h"

namespace vid {
namespace {

using MenuDecoration = test::MenuFixture;

// The length of one frame in seconds. Events are noticed on frame boundaries, so the timing checks
// below allow one and a half frames of error.
constexpr double frame = 1.0 / 60.0;

double now(test::MenuFixture& f) { return f.t.engine.clock().time; }

// Runs frames until `done` holds (at most `limit` seconds); false when it never did.
template <class F>
bool run_until(test::MenuFixture& f, F done, double limit = 10) {
    // The condition is tested before each frame, so one that already holds runs none. The default
    // limit of 10 s gives 600 frames, enough for the longest pause of 8 s plus the half second
    // after it.
    for (int i = 0; i < int(limit * 60) && !done(); ++i) f.t.frames(1);
    return done();
}

// Each pass of the loop covers one cycle: it begins on the frame that started the cycle and ends
// one frame after the look has changed, when the next cycle is under way.
TEST_F(MenuDecoration, TheGiftStartsBloodyAndAlternatesAfterEachGlitch) {
    seed_first_run();
    open_menu();
    auto* gift = object("kado")->get_component<MeshRenderer>();
    auto* camera = object("Main Camera")->get_component<sc_camera_bergetar>();
    auto* glitch_source = object("audio_ss_suara_panjang")->get_component<AudioSource>();
    const auto& looks = menu->mat_kado;
    ASSERT_EQ(looks.size(), 4u);
    // mat_kado holds the clean pair first and the bloody pair second; the order matters because
    // the looks are picked out by index here.
    const std::vector<Material*> clean{looks[0], looks[1]}, bloody{looks[2], looks[3]};
    EXPECT_EQ(gift->materials, clean) << "the scene starts clean";

    std::vector<float> pauses;
    const std::vector<Material*>* expected[] = {&bloody, &clean, &bloody};
    for (const auto* look : expected) {
        // This frame started a cycle.
        EXPECT_FALSE(menu->ganti_mat_kado) << "one cycle at a time";
        const double started = now(*this);
        const float pause = menu->random_durasi;
        EXPECT_GE(pause, 5.0f);
        EXPECT_LE(pause, 8.0f);
        pauses.push_back(pause);
        // A copy, so that the change of look can be detected by comparing the gift with it.
        const std::vector<Material*> before = gift->materials;

        ASSERT_TRUE(run_until(*this, [&] { return glitch_source->is_playing(); }));
        EXPECT_NEAR(now(*this) - started, pause, 1.5 * frame);
        EXPECT_GE(menu->random_glitch, 0);
        EXPECT_LE(menu->random_glitch, 2);
        EXPECT_EQ(gift->materials, before);
        // The shake belongs to the look change, so none may be running while the glitch sound has
        // just begun.
        EXPECT_EQ(camera->shakeDuration, 0.0f);
        const double glitched = now(*this);

        ASSERT_TRUE(run_until(*this, [&] { return gift->materials != before; }));
        EXPECT_NEAR(now(*this) - glitched, 0.5, 1.5 * frame) << "the look changes half a second after the glitch";
        EXPECT_EQ(gift->materials, *look);
        EXPECT_GT(camera->shakeDuration, 0.0f);
        EXPECT_LE(camera->shakeDuration, 0.5f);
        // The flag is raised again together with the new look. The extra frame below lets the next
        // cycle start, which clears the flag and draws a new pause before the loop reads both.
        EXPECT_TRUE(menu->ganti_mat_kado);
        t.frames(1);
    }
    // The counter starts at 1 and grows by one with each cycle: 1 + 3 = 4.
    EXPECT_EQ(menu->id_yy, 4);
    // This fails when all three pauses are equal; two equal draws are let through as chance.
    EXPECT_FALSE(pauses[0] == pauses[1] && pauses[1] == pauses[2]) << "the pauses are drawn afresh";
}

TEST_F(MenuDecoration, AfterTheStoryRizudAlternatesHisPoseStartingAtZero) {
    seed_first_run();
    store().set_int("sudah_tamat", 1);
    store().set_int("sudah_rating", 1);
    open_menu();
    auto* pose = object("rizud")->get_component<Animator>();
    auto* gift = object("kado")->get_component<MeshRenderer>();
    const std::vector<Material*> gift_before = gift->materials;
    EXPECT_EQ(pose->current_state_name(), "berdiri");
    // The pose follows the parity of id_yy after its step: 2 gives 0, 3 gives 1, 4 gives 0.
    for (int wanted : {0, 1, 0}) {
        const int yy = menu->id_yy;
        // The counter marks the end of a cycle here, because the gift's materials do not change
        // once the story is finished.
        ASSERT_TRUE(run_until(*this, [&] { return menu->id_yy != yy; }));
        EXPECT_EQ(pose->get_integer("aksi"), wanted);
        EXPECT_EQ(menu->id_mat_kado, menu->id_yy % 2);
        t.frames(1);
    }
    EXPECT_EQ(menu->id_yy, 4);
    EXPECT_EQ(gift->materials, gift_before);
    // The last cycle left the pose at 0, so 1 is set by hand to show that this value leads to the
    // bowed state.
    pose->set_integer("aksi", 1);
    t.frames(1);
    EXPECT_EQ(pose->current_state_name(), "menunduk");
}

}  // namespace
}  // namespace vid
