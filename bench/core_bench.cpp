// The cost of one frame of the loop with 1,000 live objects and 10,000 waiting sequences, and the
// heap allocations a steady-state frame makes (the goal is none); the reading of the biggest
// animator controller, as the game reads it and in full.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/time/sequence.h"

#include "bench/allocation_counter.h"

namespace vid {

// A typical small behaviour: a bit of per-frame work and a looping timed sequence.
class BenchSpinner : public Component {
public:
    float angle = 0;
    void update() override { angle += 90.0f * delta_time(); }
    Sequence blink(double period) {
        for (;;) {
            co_await wait(period);
            angle = 0;
        }
    }
};
VID_REGISTER(BenchSpinner) {}

static void frame_with_live_objects(benchmark::State& state) {
    Engine engine(EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1});
    engine.scenes().load_now(std::string(VIDIRU_CONTENT_DIR) + "/../bench/empty_scene.json");
    Scene& scene = *engine.scenes().active();
    std::vector<BenchSpinner*> spinners;
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = scene.create_object("spinner");
        spinners.push_back(o.add_component<BenchSpinner>());
    }
    // 10,000 sequences: most wait long, some wake every few frames.
    for (int i = 0; i < 10000; ++i) spinners[std::size_t(i % 1000)]->blink(i % 10 == 0 ? 0.05 : 1000.0);
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);  // warm up: lists reach their size

    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine.frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocations_per_frame"] = double(allocations.load() - before) / double(frames);
    state.counters["waiting_sequences"] = double(scene.scheduler().waiting_count());
}
BENCHMARK(frame_with_live_objects)->Unit(benchmark::kMicrosecond);

// Arg 0: as the game reads it (quickly where it can); 1: the full reading alone.
static void reading_the_biggest_controller(benchmark::State& state) {
    std::ifstream in(std::string(VIDIRU_CONTENT_DIR) + "/controllers/anim_vidiru.json");
    std::ostringstream text;
    text << in.rdbuf();
    for (auto _ : state) {
        AnimatorController c;
        std::string error;
        const bool read = state.range(0) == 0 ? parse_animator_controller(text.str(), "anim_vidiru", c, error)
                                              : parse_animator_controller_in_full(text.str(), "anim_vidiru", c, error);
        if (!read) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(c);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.str().size()));
}
BENCHMARK(reading_the_biggest_controller)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace vid

BENCHMARK_MAIN();
