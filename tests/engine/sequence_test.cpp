// Timed sequences and deferred calls: when steps run, how game time and the time scale drive
// them, and that a scene takes its running sequences with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/time/sequence.h"
#include "tests/support/test_engine.h"

namespace vid {

// Records the steps of its sequences with the game time they ran at.
class SequenceProbe : public Component {
public:
    std::vector<std::string> steps;
    int fired = 0;
    std::shared_ptr<int> alive_marker;

    Sequence two_waits() {
        steps.push_back("begin");
        co_await wait(1.0);
        steps.push_back("after 1");
        co_await wait(0.5);
        steps.push_back("after 1.5");
    }
    Sequence every_frame(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("frame " + std::to_string(i));
            co_await next_frame();
        }
    }
    Sequence holds_marker() {
        auto marker = alive_marker;  // lives in the coroutine frame
        co_await wait(100);
        steps.push_back("never");
    }
    // Fills its frame with its id, waits, and says whether the frame still held it.
    Sequence keeps_its_frame(int id, double delay) {
        std::array<int, 40> mine;
        mine.fill(id);
        co_await wait(delay);
        report(id, std::accumulate(mine.begin(), mine.end(), 0) == 40 * id);
    }
    Sequence keeps_a_big_frame(int id, double delay) {
        std::array<int, 1500> mine;
        mine.fill(id);
        co_await wait(delay);
        report(id, std::accumulate(mine.begin(), mine.end(), 0) == 1500 * id);
    }
    void report(int id, bool whole) { steps.push_back(std::to_string(id) + (whole ? " whole" : " spoiled")); }
    void deferred() { ++fired; }
};

VID_REGISTER(SequenceProbe) { OP(deferred); }

namespace {

const char* probe_scene = R"({"objects": [{"name": "Probe", "components": [{"type": "SequenceProbe"}]}]})";

struct SequenceTest : ::testing::Test {
    test::TestEngine t;
    SequenceProbe* probe = nullptr;
    void SetUp() override {
        ASSERT_NE(t.load_text(probe_scene), nullptr);
        probe = t.engine.scenes().active()->find_component<SequenceProbe>();
        ASSERT_NE(probe, nullptr);
        t.frames(1);
    }
};

TEST_F(SequenceTest, RunsToItsFirstWaitInsideTheStartingCall) {
    probe->two_waits();
    EXPECT_EQ(probe->steps, std::vector<std::string>{"begin"});
}

TEST_F(SequenceTest, WaitsCountGameTime) {
    probe->two_waits();
    t.frames(59);
    EXPECT_EQ(probe->steps.size(), 1u);
    t.frames(1);
    EXPECT_EQ(probe->steps.back(), "after 1");
    t.frames(29);
    EXPECT_EQ(probe->steps.size(), 2u);
    t.frames(1);
    EXPECT_EQ(probe->steps.back(), "after 1.5");
}

TEST_F(SequenceTest, TimeScaleZeroHoldsWaitsAndFixedSteps) {
    probe->two_waits();
    t.frames(30);
    t.engine.clock().time_scale = 0;
    const double fixed_before = t.engine.clock().fixed_time;
    t.frames(600);
    EXPECT_EQ(probe->steps.size(), 1u);
    EXPECT_EQ(t.engine.clock().fixed_time, fixed_before);
    EXPECT_EQ(t.engine.clock().delta_time, 0.0f);
    EXPECT_GT(t.engine.clock().unscaled_delta_time, 0.0f);
    t.engine.clock().time_scale = 1;
    t.frames(29);
    EXPECT_EQ(probe->steps.size(), 1u);
    t.frames(1);
    EXPECT_EQ(probe->steps.back(), "after 1");
}

TEST_F(SequenceTest, SequencesInterleaveFrameByFrame) {
    probe->every_frame(3);
    probe->two_waits();
    t.frames(2);
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"frame 0", "begin", "frame 1", "frame 2"}));
}

TEST_F(SequenceTest, SequencesStartedWhileOthersWaitKeepFramesOfTheirOwn) {
    // Finished sequences hand their frames on to new ones, while others still wait in theirs.
    std::vector<std::string> wanted;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 10; ++i) {
            const int id = round * 10 + i + 1;
            probe->keeps_its_frame(id, 0.05 * (i % 4));
            probe->keeps_a_big_frame(1000 + id, 0.1 * (i % 3));
            wanted.push_back(std::to_string(id) + " whole");
            wanted.push_back(std::to_string(1000 + id) + " whole");
        }
        t.frames(3);
    }
    t.frames(60);
    std::sort(wanted.begin(), wanted.end());
    std::vector<std::string> got = probe->steps;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, wanted);
}

TEST_F(SequenceTest, UnloadingTheSceneDestroysRunningSequences) {
    probe->alive_marker = std::make_shared<int>(1);
    std::weak_ptr<int> watch = probe->alive_marker;
    probe->holds_marker();
    probe->alive_marker.reset();
    EXPECT_FALSE(watch.expired());  // the waiting frame holds it
    ASSERT_NE(t.load_text(R"({"objects": []})", "other"), nullptr);
    EXPECT_TRUE(watch.expired());  // the frame was destroyed with its scene
    t.frames(10);                  // and nothing of it runs any more (ASan would see a dangling step)
}

TEST_F(SequenceTest, DestroyingTheComponentEndsItsSequences) {
    probe->alive_marker = std::make_shared<int>(1);
    std::weak_ptr<int> watch = probe->alive_marker;
    probe->holds_marker();
    probe->alive_marker.reset();
    t.engine.scenes().active()->destroy(probe->game_object());
    t.frames(1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SequenceTest, DeferredCallsByNameFireOnceAtTheirTime) {
    probe->invoke("deferred", 0.5);
    t.frames(29);
    EXPECT_EQ(probe->fired, 0);
    t.frames(1);
    EXPECT_EQ(probe->fired, 1);
    t.frames(120);
    EXPECT_EQ(probe->fired, 1);
}

TEST_F(SequenceTest, DeferredCallToAnUnknownOperationDoesNothing) {
    probe->invoke("no_such_operation", 0.1);
    t.frames(20);
    EXPECT_EQ(probe->fired, 0);
}

}  // namespace
}  // namespace vid
