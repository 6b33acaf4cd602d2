// Frames per second of the OpenGL renderer on a fixture room: 50 lit shapes under a directional
// light and four lamps, fog, a full UI panel with text, one image effect on, 1280 x 720, drawn
// offscreen. Run it under a display (xvfb-run -a build/render_bench on a machine without one);
// on Mesa's software renderer the goal is 60 frames a second or more.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_window.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/platform/desktop_app.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/material_library.h"

namespace vid {

// A stand-in for the game's posterisation effect: the same shader, always on.
class BenchPosterize : public ImageEffect {
public:
    // Filled from the component's "material" entry in the scene; null until then, and
    // effect_material hands it out as it is.
    Material* material = nullptr;
    Material* effect_material() override { return material; }
};
VID_REGISTER(BenchPosterize) { FIELD(material); }

namespace {

// 300 frames, or VIDIRU_BENCH_FRAMES (a few, to count instructions under callgrind).
int frames_to_draw() {
    // An unset variable, or one that atoi does not read as a positive number, gives the default:
    // "5" draws 5 frames, while "0", "-2" and "abc" draw 300.
    const char* n = std::getenv("VIDIRU_BENCH_FRAMES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 300;
}

std::string room_scene() {
    std::string objects =
        R"({"name": "Cam", "position": [0, 2, -9], "rotation": [10, 0, 0], "components": [{"type": "Camera"},
        {"type": "BenchPosterize", "material": {"shader": "posterize", "floats": {"_Level": 4}}}]},
      {"name": "Moon", "rotation": [50, 30, 0], "components": [{"type": "Light", "kind": "directional", "intensity": 0.3}]},
      {"name": "Floor", "components": [{"type": "MeshRenderer", "shape": "plane", "materials": [{"color": [0.3, 0.28, 0.25]}]}]})";
    // Taken in turn by i % 5. Box is listed twice, so the 50 shapes are 20 boxes and 10 of each
    // other kind.
    const char* shapes[] = {"box", "sphere", "capsule", "cylinder", "box"};
    // The lamps hang in a row at x = -4.5, -1.5, 1.5 and 4.5.
    for (int i = 0; i < 4; ++i)
        objects += R"(, {"name": "Lamp)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i * 3 - 4.5) +
                   R"(, 2.5, 2], "components": [{"type": "Light", "range": 6, "intensity": 1.5}]})";
    for (int i = 0; i < 50; ++i) {
        // Ten columns by five rows: shape 27 has x = 7 and z = 2, which puts it at (3.0, 0.6,
        // 3.0). The whole grid runs from -5.4 to 5.4 in x and from 0 to 6 in z.
        const int x = i % 10, z = i / 10;
        objects += R"(, {"name": "Shape)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x * 1.2 - 5.4) +
                   ", 0.6, " + std::to_string(z * 1.5) + R"(], "rotation": [0, )" + std::to_string(i * 17) +
                   R"(, 0], "scale": [0.8, 0.8, 0.8], "components": [{"type": "MeshRenderer", "shape": ")" +
                   shapes[i % 5] + R"(", "materials": [{"color": [0.6, 0.3, 0.2]}]}]})";
    }
    // The dialog text mixes Latin, Cyrillic and Chinese characters, so the text drawing is
    // measured on several scripts at once.
    objects += R"(, {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectLayout"}]},
      {"name": "Panel", "parent": "Canvas", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 0.4], "size_delta": [0, 0]},
                                                          {"type": "Image", "color": [0, 0, 0, 0.7]}]},
      {"name": "Text_dialog", "parent": "Canvas/Panel", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [-80, -60]},
        {"type": "Text", "font_size": 40, "text": "Ibu: Vidiru, bangun! Sudah pagi. Видиру, вставай! 维迪鲁，起床了！ The quick brown fox jumps over the lazy dog while the house sleeps, and the clock on the wall says half past twelve."}]})";
    return "{\"objects\": [" + objects + "]}";
}

void BM_RenderRoom(benchmark::State& state) {
    std::string why;
    // Asked before anything is built, so a machine without a display reports a skipped benchmark
    // with the reason.
    if (!display_reachable(why)) {
        state.SkipWithError(("no display: run under xvfb-run -a (" + why + ")").c_str());
        return;
    }
    const std::string dir = (std::filesystem::temp_directory_path() / "vidiru-render-bench").string();
    std::filesystem::create_directories(dir);
    // The unnamed stream is closed at the end of this statement, so the file is complete when
    // load_now opens it below.
    std::ofstream(dir + "/bench_room.json") << room_scene();
    Engine engine(EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1});
    if (!engine.scenes().load_now(dir + "/bench_room.json")) {
        state.SkipWithError("the bench room was refused (see the log)");
        return;
    }
    // Declared after the engine it is opened with, and so destroyed before it.
    BenchWindow drawing;
    if (!drawing.open(engine, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    const ivec2 size = BenchWindow::size;
    // OpenGL objects need a context, so the target is made only once the window is open. Being
    // declared last of the three, it is also destroyed first, while the window still exists.
    OffscreenTarget target(size);
    long frames = 0;
    // Read before the loop, so the environment lookup is not timed.
    const int per_run = frames_to_draw();
    for (auto _ : state) {
        for (int i = 0; i < per_run; ++i) {
            engine.frame(1.0f / 60.0f);
            drawing.renderer.draw(engine.scenes().active(), size, target.framebuffer(), float(engine.clock().time));
            // Waits until OpenGL has finished the frame. Without it the loop could time the
            // queueing of commands and leave drawing work outside the figure.
            glFinish();
        }
        frames += per_run;
    }
    // kIsRate divides the count by the elapsed time, which UseRealTime makes wall time: 300 frames
    // in 4 seconds show as 75.
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
// The single iteration already holds all the frames, so the time printed is for the whole run and
// not for one frame.
BENCHMARK(BM_RenderRoom)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace vid

BENCHMARK_MAIN();
