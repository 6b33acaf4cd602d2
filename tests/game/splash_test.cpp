// The splash screen: first-run seeding, the edition flag, and the hand-over to the main menu.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "game/flow/progress.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Checks what the splash screen leaves in the store and when it asks for the menu. Apart from the
// kill test, which runs seed_first_run in a child process, each test loads this one-object scene,
// runs a frame and then reads the keys through the engine's Store. The text stays the same
// throughout, so in the demo flag test the name passed to load_text is what makes the difference.
// Keys that should already be there have to be set before the scene is loaded.
const char* splash = R"({"objects": [{"name": "Splash", "components": [{"type": "sc_splash_screen"}]}]})";

TEST(Splash, SeedsAnEmptyStoreOnceAndRequestsTheMenuAfterTenAndAHalfSeconds) {
    test::TestEngine t;
    ASSERT_NE(t.load_text(splash, "splash_screen"), nullptr);
    // Capture starts before the first frame, so a menu request made too early would show up in the
    // log and fail the first search below.
    log_capture(true);
    t.frames(1);
    Store& s = t.engine.store();
    EXPECT_EQ(s.get_string("id_player"), "asd");
    EXPECT_EQ(s.get_int("mouse_sensitivity"), 25);
    EXPECT_EQ(s.get_string("nama_scene"), "scene_menu_utama");
    EXPECT_EQ(s.get_string("demo"), "no");
    // get_int gives 0 for a key that is not there, as the next test shows, so these keys are
    // checked for presence rather than value.
    EXPECT_TRUE(s.holds_int("id_cekpoin") && s.holds_int("sudah_tamat") && s.holds_int("id_dialog"));
    t.seconds(10.4);
    EXPECT_EQ(log_captured().find("scene_menu_utama"), std::string::npos);
    t.seconds(0.2);
    EXPECT_NE(log_captured().find("load scene \"scene_menu_utama\" requested"), std::string::npos);
    log_capture(false);
}

TEST(Splash, LeavesASeededStoreAlone) {
    test::TestEngine t;
    Store& s = t.engine.store();
    s.set_string("id_player", "someone");
    s.set_int("id_bahasa", 4);
    ASSERT_NE(t.load_text(splash, "splash_screen"), nullptr);
    t.frames(1);
    EXPECT_EQ(s.get_int("id_bahasa"), 4);
    // 0 and an empty string are what absent keys return; seeding would have put 25 and
    // "scene_menu_utama" here.
    EXPECT_EQ(s.get_int("mouse_sensitivity"), 0);
    EXPECT_EQ(s.get_string("nama_scene"), "");
}

// A start killed while it seeds (or while the menu reseeds after a wipe) leaves either an
// unseeded store, which the next start seeds, or a complete one: never the marker alone.
TEST(Splash, SeedingKilledAtAnyMomentLeavesTheStoreWholeOrUnseeded) {
    namespace fs = std::filesystem;
    const std::string path = test::temp_dir() + "/progress.json";
    // The fixed seed gives the same list of delays on every run, though the exact write each kill
    // lands on still depends on scheduling.
    std::mt19937 random(28);
    int seeded = 0, unseeded = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::TestEngine t(path);
            for (;;) {
                // The child wipes and reseeds until it is killed, so it never returns into the
                // test runner. Round 0 uses the MainMenu variant, round 1 the Splash one, and so
                // on in turn.
                t.engine.store().delete_all();
                seed_first_run(round % 2 ? SeedingVariant::Splash : SeedingVariant::MainMenu);
            }
        }
        // Kill once the child writes (a slow start must not make every round a kill before seeding).
        const std::string folder = fs::path(path).parent_path().string();
        const auto written = [&] {
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().filename().string().starts_with("progress.json.tmp-") || fs::exists(path)) return true;
            return false;
        };
        // The wait ends after 5000 sleeps even if the child never writes, so a stuck child cannot
        // hang the test.
        for (int wait = 0; wait < 5000 && !written(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));  // a few write cycles
        kill(child, SIGKILL);
        // Waiting makes sure the child is gone before the store is opened, and leaves no zombie
        // process behind.
        waitpid(child, nullptr, 0);

        const Store s(path);
        // An empty id_player counts as unseeded, which is a permitted outcome; the other keys are
        // checked when the marker is present.
        if (s.get_string("id_player").empty()) {
            ++unseeded;
            continue;
        }
        ++seeded;
        EXPECT_EQ(s.get_int("mouse_sensitivity"), 25) << "round " << round;
        EXPECT_TRUE(s.holds_int("id_cekpoin") && s.holds_int("sudah_rating")) << "round " << round;
        EXPECT_TRUE(s.has_key("nama_scene") || s.has_key("demo")) << "round " << round;
    }
    // If every round ended unseeded, none of the checks on a complete store would have run and the
    // test would pass without proving anything.
    EXPECT_GT(seeded, 0);
}

// The match is case-sensitive: "splash_Demo" still gives "no". Each case gets its own engine, so
// the flag cannot be left over from the case before.
TEST(Splash, DemoFlagFollowsTheSceneName) {
    struct Case {
        const char* scene;
        const char* flag;
    } cases[] = {{"splash_demo", "ya"}, {"splash_screen", "no"}, {"splash_Demo", "no"}};
    for (auto c : cases) {
        test::TestEngine t;
        ASSERT_NE(t.load_text(splash, c.scene), nullptr);
        t.frames(1);
        EXPECT_EQ(t.engine.store().get_string("demo"), c.flag) << c.scene;
    }
}

}  // namespace
}  // namespace vid
