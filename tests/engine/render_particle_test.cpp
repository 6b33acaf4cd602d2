// Particle systems: play, stop and is-playing, emission over game time, lifetimes and the cap.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/render_list.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Loads a scene with a camera and one particle system, then drives it by frames and game seconds
// and checks the live particles after each step. The extra fields are pasted straight after the
// lifetime, so they must be empty or begin with a comma. A failed load gives null, which each test
// asserts against before going on.
ParticleSystem* load_blood(test::TestEngine& t, const std::string& fields) {
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "efek_darah_kaki_kanan", "components": [{"type": "ParticleSystem", "rate": 60, "lifetime": 0.5)" +
                               fields + R"(}]}
    ]})");
    return scene ? scene->find("efek_darah_kaki_kanan")->get_component<ParticleSystem>() : nullptr;
}

TEST(RenderParticles, PlayEmitsStopLetsTheParticlesLiveOut) {
    test::TestEngine t;
    ParticleSystem* ps = load_blood(t, "");
    ASSERT_TRUE(ps);
    // Without "play_on_awake" the system stays idle until play() is called.
    t.frames(30);
    EXPECT_FALSE(ps->is_playing());
    EXPECT_TRUE(ps->particles().empty());

    ps->play();
    EXPECT_TRUE(ps->is_playing());
    t.seconds(1);
    // 60 a second living half a second: about 30 out at once.
    EXPECT_NEAR(double(ps->particles().size()), 30, 2);
    FrameView view;
    build_frame_view(t.engine.scenes().active()->find("Cam")->scene(), {1280, 720}, view);
    // Six vertices a particle, so 30 particles give 180.
    EXPECT_EQ(view.band_vertices.size(), ps->particles().size() * 6);

    ps->stop();
    EXPECT_FALSE(ps->is_playing());
    t.frames(1);
    EXPECT_FALSE(ps->particles().empty());
    // Longer than the 0.5 second lifetime, so even a particle emitted just before stop() has run
    // out.
    t.seconds(0.6);
    EXPECT_TRUE(ps->particles().empty());
}

TEST(RenderParticles, OneShotsEndAndPausedTimeFreezes) {
    test::TestEngine t;
    ParticleSystem* ps =
        load_blood(t,
                   R"(, "play_on_awake": true, "looping": false, "duration": 0.5, "burst": 500, "max_particles": 100)");
    ASSERT_TRUE(ps);
    EXPECT_TRUE(ps->is_playing());
    EXPECT_EQ(ps->particles().size(), 100u);  // the burst is capped
    t.engine.clock().time_scale = 0;
    // Two seconds would outlast both the duration and the lifetime if game time were moving.
    t.seconds(2);
    EXPECT_TRUE(ps->is_playing());
    EXPECT_EQ(ps->particles().size(), 100u);
    t.engine.clock().time_scale = 1;
    // Passes the 0.5 second duration, which ends a system that does not loop.
    t.seconds(0.6);
    EXPECT_FALSE(ps->is_playing());
}

}  // namespace
}  // namespace vid
