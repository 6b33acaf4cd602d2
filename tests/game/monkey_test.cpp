// The restless player in the test room, on test::both_devices rigs: a seed always plays the same, it fidgets
// (walks, turns, presses) where the walkthrough will walk and aim again anyway, and it leaves the
// player exactly where they stood and looked when the next lines need that.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/script/script_runner.h"
#include "game/walkthrough/monkey.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

std::string lines_of(const char* line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

// Where the player stands and where their eyes look (the interaction ray rides on the camera).
struct Pose {
    vec3 position;
    vec3 looking;
};

struct MonkeyRoom {
    explicit MonkeyRoom(DeviceClass device) : t({}, device) {
        scene = t.load_text(test::fixture_text("player_room.json"), "player_room");
        // The rig settles and the desktop pointer locks half a second after the start.
        t.seconds(1);
    }
    Pose pose() const {
        const GameObject* rig = scene->find(on_desktop() ? "PlayerGame_PC" : "PlayerGame_HP");
        const GameObject* eyes = scene->find("raycastnya");
        return {rig->transform.position(), eyes->transform.forward()};
    }
    // Plays `script` with a monkey of `seed` beside it; the monkey's trace comes back in `trace`.
    int play(const std::string& script, std::uint32_t seed, std::string* trace = nullptr, long* bursts = nullptr) {
        Monkey monkey(seed);
        monkey.set_walkthrough(script);
        std::istringstream in(script);
        std::ostringstream out, err;
        std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
        log_capture(true);
        const int status = run_script(t.engine, in, "fidget", out);
        const std::string captured = log_captured();
        log_capture(false);
        std::cerr.rdbuf(old);
        if (trace) {
            std::istringstream lines(captured);
            for (std::string line; std::getline(lines, line);)
                if (line.starts_with("monkey")) *trace += line + "\n";
        }
        if (bursts) *bursts = monkey.bursts();
        return status;
    }
    test::TestEngine t;
    Scene* scene = nullptr;
};

bool same(const Pose& a, const Pose& b) {
    return glm::length(a.position - b.position) < 1e-4f && glm::length(a.looking - b.looking) < 1e-4f;
}

TEST(Monkey, ASeedAlwaysPlaysTheSame) {
    const std::string script = lines_of("wait 0.2\n", 30);
    for (DeviceClass device : test::both_devices) {
        auto play = [&](std::uint32_t seed, Pose& pose) {
            MonkeyRoom room(device);
            std::string trace;
            EXPECT_EQ(room.play(script, seed, &trace), 0) << test::device_name(device);
            pose = room.pose();
            return trace;
        };
        Pose a, b, c;
        const std::string first = play(11, a), again = play(11, b), other = play(12, c);
        EXPECT_FALSE(first.empty()) << test::device_name(device);
        EXPECT_EQ(first, again) << test::device_name(device);
        EXPECT_TRUE(same(a, b)) << test::device_name(device);
        EXPECT_NE(first, other) << test::device_name(device);
    }
}

// Lines that only wait, then what comes next decides how much the waiting player may fidget;
// after wandering and turning it comes back to where it stood and looked.
TEST(Monkey, FidgetsOnlyWhereTheWalkthroughRecovers) {
    struct Case {
        const char* next;  // the line after the waits ("" = the end of the walkthrough)
        bool may_move;     // the monkey may walk and turn the view before it runs
    } cases[] = {
        {"", true},                  // the next scene places the player anew
        {"walk to tembok\n", true},  // it walks there from wherever they stand
        {"look at bola\n", false},   // it turns from where they stand and look
        {"hold E 0.1\n", false},     // it uses what is in front of them now
        {"interact\n", false},
    };
    for (DeviceClass device : test::both_devices) {
        for (const Case& c : cases) {
            bool fidgeted = false;
            long bursts = 0;
            for (std::uint32_t seed = 1; seed <= 16; ++seed) {
                MonkeyRoom room(device);
                const Pose before = room.pose();
                // One burst at most, before the first line; the next line is read ahead only (the
                // script stops before it).
                std::string script = "expect scene == nowhere\n" + std::string(c.next);
                long b = 0;
                std::string trace;
                room.play(script, seed, &trace, &b);
                bursts += b;
                const bool moved_here =
                    trace.find("moves for") != std::string::npos || trace.find("turns the view") != std::string::npos;
                fidgeted = fidgeted || moved_here;
                const Pose after = room.pose();
                const std::string what = std::string(test::device_name(device)) + " seed " + std::to_string(seed) +
                                         " before \"" + c.next + "\"\n" + trace;
                if (c.may_move) {
                    // Back within a short step of where it stood, looking within two degrees.
                    EXPECT_LT(glm::length(after.position - before.position), 0.3f) << what;
                    EXPECT_GT(glm::dot(after.looking, before.looking), 0.9993f) << what;
                } else {
                    EXPECT_TRUE(same(before, after)) << what;
                }
            }
            const std::string what = std::string(test::device_name(device)) + " before \"" + c.next + "\"";
            EXPECT_GT(bursts, 0) << what;
            EXPECT_EQ(fidgeted, c.may_move) << what;
        }
    }
}

}  // namespace
}  // namespace vid
