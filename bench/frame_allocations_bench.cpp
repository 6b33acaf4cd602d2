// Heap allocations per steady-state frame where the player spends the most time reading: the
// dialog typewriter typing a long line (logic only, headless), and the main menu drawn by the
// OpenGL renderer at 1280 x 720 (the draw alone, under a display: xvfb-run -a). The goal is none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/bench_window.h"
#include "engine/core/engine.h"
#include "engine/platform/desktop_app.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/sdl_window.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/text_tables.h"
#include "game/flow/sc_script_utama.h"

#include "bench/allocation_counter.h"

namespace vid {
namespace {

// Measures heap allocations by reading the global allocation count before and after frames and
// dividing the difference by the frames run. Each benchmark first brings an engine to a settled
// scene, and what that costs stays outside the count. The typewriter benchmark counts whole logic
// frames while this line is being shown; the menu benchmark takes a reading between logic and
// drawing to tell the two apart. The results are the named counters, not the times. A fixture,
// scene or display that cannot be had skips the benchmark with a reason.
constexpr const char* long_line =
    "Ibu: Vidiru, bangun! Sudah pagi, dan adikmu belum juga pulang dari rumah Rizud sejak kemarin sore. "
    "Cepat pakai bajumu dan cari dia sebelum hari gelap lagi, jangan lewat jalan belakang.";

void BM_TypewriterFrameAllocations(benchmark::State& state) {
    Engine engine(EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1});
    engine.store().set_int("id_bahasa", 0);
    engine.store().set_string("demo", "no");
    if (!engine.scenes().load_now(std::string(VIDIRU_CONTENT_DIR) + "/../tests/fixtures/story_scene.json")) {
        state.SkipWithError("the story fixture was refused (see the log)");
        return;
    }
    Scene* scene = engine.scenes().active();
    auto* director = scene->find_component<sc_script_utama>();
    auto* dialog = scene->find_component<sc_isi_dialog>();
    if (!director || !dialog) {
        state.SkipWithError("the story fixture has no director or dialog");
        return;
    }
    engine.frame(1.0f / 60.0f);
    long frames = 0, counted = 0;
    // Each round sets the line again, so the counted frames start from a newly shown text and not
    // from one left over.
    for (auto _ : state) {
        // A conversation id without lines keeps the text it was given.
        dialog->dialognya = long_line;
        dialog->id_dialog = 99;
        dialog->dialog_ke = 0;
        director->munculkan_dialognya();
        // The frame in which the line first appears is run before the reading is taken, so the
        // cost of showing it is not counted as typing.
        engine.frame(1.0f / 60.0f);
        const long before = allocations.load();
        for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);
        counted += allocations.load() - before;
        frames += 120;
    }
    // Three rounds of 120 frames make 360, so one allocation per round shows as about 0.008, not
    // as zero.
    state.counters["allocs_per_frame"] = double(counted) / double(frames);
}
BENCHMARK(BM_TypewriterFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MenuDrawAllocations(benchmark::State& state) {
    std::string why;
    if (!display_reachable(why)) {
        state.SkipWithError(("no display: run under xvfb-run -a (" + why + ")").c_str());
        return;
    }
    Engine engine(EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1});
    // Called before the scene loads and long before the counted frames, so a first reading of the
    // tables cannot fall among them.
    text_tables();
    if (!engine.scenes().load_now("scene_menu_utama")) {
        state.SkipWithError("the main menu was refused (see the log)");
        return;
    }
    BenchWindow drawing;
    if (!drawing.open(engine, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    const ivec2 size = BenchWindow::size;
    // Made after the window is open, since its framebuffer needs a current GL context.
    OffscreenTarget target(size);
    auto draw = [&] {
        drawing.renderer.draw(engine.scenes().active(), size, target.framebuffer(), float(engine.clock().time));
    };
    // Logic and drawing are warmed up together, so buffers that grow in the first frames have
    // their size before counting starts.
    for (int i = 0; i < 60; ++i) {
        engine.frame(1.0f / 60.0f);
        draw();
    }
    long frames = 0, in_draw = 0, in_logic = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            // Three readings split each frame: with 500 before, 500 after the logic and 502 after
            // the draw, logic gets 0 and drawing 2.
            const long a = allocations.load();
            engine.frame(1.0f / 60.0f);
            const long b = allocations.load();
            draw();
            in_logic += b - a;
            in_draw += allocations.load() - b;
        }
        frames += 60;
    }
    state.counters["draw_allocs_per_frame"] = double(in_draw) / double(frames);
    state.counters["logic_allocs_per_frame"] = double(in_logic) / double(frames);
}
BENCHMARK(BM_MenuDrawAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vid

BENCHMARK_MAIN();
