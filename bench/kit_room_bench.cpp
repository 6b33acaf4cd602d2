// Frames per second of a furnished room at night: the kitchen with its two lamps, three people
// (the mother at the table, Vidiru in the wheelchair, Rizud standing) and the night lighting, at
// 1280 x 720, drawn offscreen. Run it under a display (xvfb-run -a build/kit_room_bench); on Mesa's
// software renderer the goal is 60 frames a second or more. It also reports how many shapes one
// person draws.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_window.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/platform/desktop_app.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/screenshot.h"
#include "engine/render/render_list.h"

namespace vid {
namespace {

// 300 frames, or VIDIRU_BENCH_FRAMES (a few, to count instructions under callgrind).
int frames_to_draw() {
    const char* n = std::getenv("VIDIRU_BENCH_FRAMES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 300;
}

const char* room = R"({"objects": [
  {"prefab": "light_night_interior", "name": "Lighting"},
  {"name": "Cam", "position": [-2.0, 1.7, -1.8], "rotation": [18, 40, 0], "components": [{"type": "Camera", "field_of_view": 70}]},
  {"prefab": "room_kitchen", "name": "Kitchen"},
  {"prefab": "cast_mother", "name": "Mother", "position": [0.1, 0, -0.8]},
  {"prefab": "prop_wheelchair", "name": "Wheelchair", "position": [1.1, 0, 0.9], "rotation": [0, 180, 0]},
  {"prefab": "cast_vidiru", "name": "Vidiru", "position": [1.1, 0, 0.9], "rotation": [0, 180, 0]},
  {"prefab": "cast_rizud", "name": "Rizud", "position": [-1.0, 0, 0.8], "rotation": [0, 140, 0]}
]})";

void BM_RenderKitchenWithThreePeople(benchmark::State& state) {
    std::string why;
    if (!display_reachable(why)) {
        state.SkipWithError(("no display: run under xvfb-run -a (" + why + ")").c_str());
        return;
    }
    const std::string dir = (std::filesystem::temp_directory_path() / "vidiru-kit-bench").string();
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/kit_room.json") << room;
    Engine engine(EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1});
    if (!engine.scenes().load_now(dir + "/kit_room.json")) {
        state.SkipWithError("the kitchen was refused (see the log)");
        return;
    }
    BenchWindow drawing;
    if (!drawing.open(engine, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    const ivec2 size = BenchWindow::size;
    engine.frame(1.0f / 60.0f);
    Scene& scene = *engine.scenes().active();
    scene.find("Mother")->get_component<Animator>()->set_integer("aksi", 4);
    auto* vidiru = scene.find("Vidiru")->get_component<Animator>();
    vidiru->set_integer("aksi", 1);
    vidiru->set_integer("aksi2", 1);

    FrameView view;
    build_frame_view(scene, vec2(size), view);
    const double shapes = double(view.opaque.size() + view.transparent.size());
    scene.find("Rizud")->set_active(false);
    build_frame_view(scene, vec2(size), view);
    const double without_rizud = double(view.opaque.size() + view.transparent.size());
    scene.find("Rizud")->set_active(true);

    OffscreenTarget target(size);
    long frames = 0;
    const int per_run = frames_to_draw();
    for (auto _ : state) {
        for (int i = 0; i < per_run; ++i) {
            engine.frame(1.0f / 60.0f);
            drawing.renderer.draw(engine.scenes().active(), size, target.framebuffer(), float(engine.clock().time));
            glFinish();
        }
        frames += per_run;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["shapes"] = shapes;
    state.counters["shapes_per_person"] = shapes - without_rizud;
}
BENCHMARK(BM_RenderKitchenWithThreePeople)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace vid

BENCHMARK_MAIN();
