// The story's figures, scene by scene, measured on the real scenes as a player goes through them:
// each scene in the build list is loaded (load time) and played by its walkthrough
// (tests/walkthroughs/SCENE.txt) with a player's input, and every frame is timed and its heap
// allocations counted. A scene without a walkthrough yet stands idle for ten seconds instead.
// The whole autoplay, from the splash screen on, gives the story's speed.
//
//   build/story_bench                       logic and physics only (headless)
//   xvfb-run -a build/story_bench --render  every frame also drawn at 1280 x 720 (frames per second)
//   build/story_bench --handheld            the same on a handheld (touch controls, the other rig)
//   build/story_bench --trace-allocations   also names, scene by scene, the call stacks that allocate
//                                           in the game's steady frames, and those of the walkthrough
//                                           runner between them (slow; the figures are not)
//
// Counters: frame_ms is the mean frame of the busiest second (the 60 frames in a row that cost the
// most), counting the game's frame alone (Engine::frame; runner_ms_per_frame is the walkthrough
// runner's own work between two steady frames, such as planning a walk on the navigation mesh),
// allocs_per_frame the game's own allocations in a steady frame (mean over the frames that
// neither load a scene nor follow one within a second), allocating_frames the share of those frames
// that allocate at all (a story event's frame: a line, a button, a state first played),
// runner_allocs_per_frame what the walkthrough
// runner itself allocates between two such frames (reading its lines, testing its conditions: not
// the game's), speed_x game seconds per wall second of the walkthrough's own frames (the frame that
// loads the next scene is left out: a scene's load has its own figure, load_ms, and its own row;
// next_load_ms is that frame's wall time, and speed_x_with_next_load the speed with it). Drawn, fps is over the first
// 20 s of each scene's walkthrough (its camera path); the rest of the walkthrough plays undrawn. VIDIRU_BENCH_FRAMES=N
// draws N frames instead, from frame VIDIRU_BENCH_FROM on (default 0): a few, to count instructions under callgrind
// with LP_NUM_THREADS=0 (the frames are the same every run). VIDIRU_BENCH_STACKS=N names the N commonest stacks per
// scene with --trace-allocations (default 16). VIDIRU_BENCH_WALKTHROUGHS=DIR plays DIR/SCENE.txt instead of each
// scene's walkthrough: one of the other runs of a chapter in tests/scripts (its first line's device and scene are the
// caller's to match).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/desktop_app.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/sdl_window.h"
#include "engine/script/script_runner.h"
#include "game/dialog/text_tables.h"
#include "game/walkthrough/autoplay.h"

#include "bench/allocation_counter.h"
#include "bench/allocation_trace.h"

namespace vid {
namespace {

using steady = std::chrono::steady_clock;
const std::string source_dir = std::string(VIDIRU_CONTENT_DIR) + "/..";
const std::string walkthrough_dir = [] {
    const char* dir = std::getenv("VIDIRU_BENCH_WALKTHROUGHS");
    return dir && *dir ? std::string(dir) : source_dir + "/tests/walkthroughs";
}();
const ivec2 screen_size{1280, 720};

// The window and renderer of a --render run, opened once for all scenes.
struct Drawing {
    SdlWindow window;
    GlRenderer renderer;
    std::unique_ptr<OffscreenTarget> target;
};
std::unique_ptr<Drawing> drawing;
std::unique_ptr<AllocationTrace> trace, runner_trace;

struct FrameRecord {
    double seconds = 0;           // wall time since the frame before: the runner's work, the frame, its drawing
    double game_seconds = 0;      // the game's frame alone (Engine::frame)
    double runner_seconds = 0;    // the walkthrough runner's work before the frame (its lines, its conditions)
    long allocations = 0;         // in the game's frame
    long runner_allocations = 0;  // by the walkthrough runner since the frame before
    bool changed_scene = false;   // this frame loaded another scene
    bool drawn = false;
};

std::size_t from_environment(const char* name, std::size_t otherwise) {
    const char* n = std::getenv(name);
    return n && std::atoi(n) > 0 ? std::size_t(std::atoi(n)) : otherwise;
}
const std::size_t first_frame_drawn = from_environment("VIDIRU_BENCH_FROM", 0);
const std::size_t frames_drawn_per_scene = from_environment("VIDIRU_BENCH_FRAMES", 20 * 60);
// --trace-allocations: how many of the commonest stacks to name per scene.
const std::size_t stacks_printed = from_environment("VIDIRU_BENCH_STACKS", 16);

// Times the frames a script (or the idle loop) runs; draws each one too in a --render run.
struct Recorder {
    Engine& engine;
    std::vector<FrameRecord> frames;
    steady::time_point last;
    long last_allocations = 0;
    long frame_start_allocations = -1;  // -1: the frame started without telling
    steady::time_point frame_start;
    bool frame_started = false;
    int unsteady_left = 61;  // frames still to come before the frames count as steady
    const Scene* scene = nullptr;

    explicit Recorder(Engine& e) : engine(e) { restart(); }
    void restart() {
        last = steady::now();
        last_allocations = allocations.load();
        scene = engine.scenes().active();
    }
    void before_frame() {
        if (runner_trace) {
            runner_trace->disarm();
            runner_trace->keep(unsteady_left == 0);
        }
        frame_start_allocations = allocations.load();
        if (trace) trace->arm();
        frame_start = steady::now();
        frame_started = true;
    }
    void after_frame() {
        const auto game_end = steady::now();
        const steady::time_point start_time = frame_started ? frame_start : last;
        frame_started = false;
        const bool draw =
            drawing && frames.size() >= first_frame_drawn && frames.size() < first_frame_drawn + frames_drawn_per_scene;
        if (draw) {
            engine.input().screen_size = screen_size;
            drawing->renderer.draw(engine.scenes().active(), screen_size, drawing->target->framebuffer(),
                                   float(engine.clock().time));
            glFinish();
        }
        if (trace) trace->disarm();  // after the drawing, which the frame's count takes in too
        const auto now = steady::now();
        const long count = allocations.load();
        const long start = frame_start_allocations >= 0 ? frame_start_allocations : last_allocations;
        const bool changed = engine.scenes().active() != scene;
        frames.push_back({std::chrono::duration<double>(now - last).count(),
                          std::chrono::duration<double>(game_end - start_time).count(),
                          std::chrono::duration<double>(start_time - last).count(), count - start,
                          start - last_allocations, changed, draw});
        frame_start_allocations = -1;
        if (changed) unsteady_left = 61;
        if (trace) trace->keep(unsteady_left == 0);
        if (unsteady_left > 0) --unsteady_left;
        scene = engine.scenes().active();
        // The recording itself is not the game's: its growth is left out of the next frame.
        last_allocations = allocations.load();
        last = steady::now();
        if (runner_trace) runner_trace->arm();
    }
};
Recorder* recording = nullptr;

const bool frames_watched = [] {
    register_script_frame_start_watch([](ScriptContext&) {
        if (recording) recording->before_frame();
    });
    register_script_frame_watch([](ScriptContext&) {
        if (recording) recording->after_frame();
    });
    return true;
}();

struct Figures {
    double busiest_ms = 0, mean_ms = 0, runner_ms = 0, allocs_per_frame = 0, runner_allocs_per_frame = 0, wall_s = 0,
           fps = 0;
    double allocating_frames = 0;  // the share of steady frames that allocate at all
    long frames = 0;
    long loading_frames = 0;  // frames that loaded another scene
    double loading_s = 0;     // their wall time
};

Figures figures_of(const std::vector<FrameRecord>& frames) {
    Figures f;
    f.frames = long(frames.size());
    // Steady frames: not a frame that loaded a scene, nor the second after one.
    std::vector<bool> steady_frame(frames.size(), true);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        f.wall_s += frames[i].seconds;
        if (frames[i].changed_scene) {
            ++f.loading_frames;
            f.loading_s += frames[i].seconds;
        }
        if (frames[i].changed_scene || i == 0)
            for (std::size_t j = i; j < std::min(frames.size(), i + 61); ++j) steady_frame[j] = false;
    }
    long steady_count = 0, steady_allocations = 0, steady_runner_allocations = 0, drawn = 0, allocating = 0;
    double steady_seconds = 0, steady_runner_seconds = 0, drawn_seconds = 0;
    for (const FrameRecord& r : frames)
        if (r.drawn) {
            ++drawn;
            drawn_seconds += r.seconds;
        }
    f.fps = drawn_seconds > 0 ? double(drawn) / drawn_seconds : 0;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (steady_frame[i]) {
            ++steady_count;
            steady_allocations += frames[i].allocations;
            steady_runner_allocations += frames[i].runner_allocations;
            if (frames[i].allocations > 0) ++allocating;
            steady_seconds += frames[i].game_seconds;
            steady_runner_seconds += frames[i].runner_seconds;
        }
    if (steady_count > 0) {
        f.allocs_per_frame = double(steady_allocations) / double(steady_count);
        f.runner_allocs_per_frame = double(steady_runner_allocations) / double(steady_count);
        f.allocating_frames = double(allocating) / double(steady_count);
        f.mean_ms = 1000.0 * steady_seconds / double(steady_count);
        f.runner_ms = 1000.0 * steady_runner_seconds / double(steady_count);
    }
    // The busiest second: the 60 steady frames in a row that cost the most.
    constexpr std::size_t window = 60;
    double sum = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!steady_frame[i]) {
            sum = 0;
            run = 0;
            continue;
        }
        sum += frames[i].game_seconds;
        if (++run > window) sum -= frames[i - window].game_seconds;
        if (run >= window) f.busiest_ms = std::max(f.busiest_ms, 1000.0 * sum / double(window));
    }
    if (f.busiest_ms == 0) f.busiest_ms = f.mean_ms;  // shorter than a second of steady frames
    return f;
}

DeviceClass device = DeviceClass::Desktop;
EngineOptions fresh_game() { return EngineOptions{VIDIRU_CONTENT_DIR, "", device, 1}; }

void BM_Scene(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        Engine engine(fresh_game());
        engine.scenes().home_scene = "scene_menu_utama";
        const auto before_load = steady::now();
        std::string why;
        if (!engine.scenes().load_now(scene, &why)) {
            state.SkipWithError(("the scene was refused: " + why).c_str());
            return;
        }
        const double load_ms = 1000.0 * std::chrono::duration<double>(steady::now() - before_load).count();

        Recorder recorder(engine);
        recording = &recorder;
        const std::string walkthrough = walkthrough_dir + "/" + scene + ".txt";
        std::ifstream in(walkthrough);
        bool walked = false;
        if (in) {
            std::ostream quiet(nullptr);
            walked = run_script(engine, in, walkthrough, quiet) == 0;
        } else {
            for (int i = 0; i < 600 && !engine.quit_requested(); ++i) {
                recorder.before_frame();
                engine.frame(1.0f / 60.0f);
                recorder.after_frame();
            }
        }
        recording = nullptr;
        if (runner_trace) runner_trace->disarm();
        const Figures f = figures_of(recorder.frames);
        state.counters["load_ms"] = load_ms;
        state.counters["frame_ms"] = f.busiest_ms;
        state.counters["mean_frame_ms"] = f.mean_ms;
        state.counters["runner_ms_per_frame"] = f.runner_ms;
        state.counters["allocs_per_frame"] = f.allocs_per_frame;
        state.counters["runner_allocs_per_frame"] = f.runner_allocs_per_frame;
        state.counters["allocating_frames"] = f.allocating_frames;
        if (trace) trace->print(scene.c_str(), stacks_printed);
        if (runner_trace)
            runner_trace->print(("the walkthrough runner between the frames of " + scene).c_str(), stacks_printed);
        state.counters["frames"] = double(f.frames);
        const double own_s = f.wall_s - f.loading_s;
        state.counters["speed_x"] = own_s > 0 ? double(f.frames - f.loading_frames) / 60.0 / own_s : 0;
        state.counters["speed_x_with_next_load"] = f.wall_s > 0 ? double(f.frames) / 60.0 / f.wall_s : 0;
        state.counters["next_load_ms"] = 1000.0 * f.loading_s;
        if (drawing) state.counters["fps"] = f.fps;
        // 1: played by its walkthrough to the end; 0: idle (no walkthrough yet); -1: the walkthrough failed.
        state.counters["walked"] = in ? (walked ? 1 : -1) : 0;
    }
}

void BM_Autoplay(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine(fresh_game());
        engine.scenes().home_scene = "scene_menu_utama";
        if (!engine.scenes().load_now("splash_screen")) {
            state.SkipWithError("the splash screen was refused (see the log)");
            return;
        }
        Recorder recorder(engine);
        recording = &recorder;
        std::ostream quiet(nullptr);
        const int status = run_autoplay(engine, AutoplayOptions{source_dir + "/tests/walkthroughs", -1}, quiet);
        recording = nullptr;
        const Figures f = figures_of(recorder.frames);
        state.counters["game_s"] = double(f.frames) / 60.0;
        state.counters["wall_s"] = f.wall_s;
        state.counters["speed_x"] = f.wall_s > 0 ? double(f.frames) / 60.0 / f.wall_s : 0;
        // 0: played to the end; 3: stopped at a scene without a walkthrough yet; 1: a walkthrough failed.
        state.counters["status"] = status;
    }
}

}  // namespace
}  // namespace vid

int main(int argc, char** argv) {
    using namespace vid;
    bool render = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--render") == 0)
            render = true;
        else if (std::strcmp(argv[i], "--handheld") == 0)
            device = DeviceClass::Handheld;
        else if (std::strcmp(argv[i], "--trace-allocations") == 0) {
            trace = std::make_unique<AllocationTrace>();
            runner_trace = std::make_unique<AllocationTrace>();
        } else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());

    try {
        text_tables();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "story_bench: %s\n", e.what());
        return 1;
    }
    std::vector<std::string> scenes;
    std::string content_root;
    {
        Engine probe(fresh_game());  // one game at a time: each benchmark makes its own
        scenes = probe.scenes().build_list();
        content_root = probe.content_root();
    }
    if (render) {
        std::string why;
        drawing = std::make_unique<Drawing>();
        if (!display_reachable(why) || !drawing->window.open(WindowOptions{screen_size, false, true, false, {}}, why) ||
            !drawing->renderer.init(content_root, why)) {
            std::fprintf(stderr, "story_bench --render: %s (run under xvfb-run -a)\n", why.c_str());
            return 1;
        }
        drawing->target = std::make_unique<OffscreenTarget>(screen_size);
    }
    for (const std::string& scene : scenes) {
        if (!std::filesystem::exists(std::string(VIDIRU_CONTENT_DIR) + "/scenes/" + scene + ".json")) continue;
        const std::string kind = render ? "render/" : device == DeviceClass::Handheld ? "handheld/" : "scene/";
        benchmark::RegisterBenchmark((kind + scene).c_str(), [scene](benchmark::State& s) { BM_Scene(s, scene); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    if (!render) benchmark::RegisterBenchmark("autoplay", BM_Autoplay)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    drawing.reset();
    return 0;
}
