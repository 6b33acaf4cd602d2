// The per-frame cost of the presentation layer on a busy HUD: building the UI draw list,
// hit-testing the pointer, and a frame with a pointer held down over 200 widgets and 50
// animators; and the cost of synthesising a long recipe the first time a scene names it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_recipe.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_events.h"

namespace vid {
namespace {

// 20 panels of 10 buttons with labels, and 50 fading images with the black panel's controller.
std::string hud_scene() {
    std::string objects = R"({"name": "Canvas", "components": [{"type": "Canvas"}]})";
    // The 20 panels have the same layout and so cover one another; only their rows of buttons
    // differ in height.
    for (int p = 0; p < 20; ++p) {
        const std::string panel = "Panel_" + std::to_string(p);
        objects +=
            R"(, {"name": ")" + panel +
            R"(", "parent": "Canvas", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [-100, -100]}, {"type": "Image", "color": [0, 0, 0, 0.1]}]})";
        for (int b = 0; b < 10; ++b) {
            const std::string name = "Button_" + std::to_string(p) + "_" + std::to_string(b);
            // Buttons are 150 apart across and 40 apart down, for a size of 140 by 36, so they
            // leave gaps of 10 and 4. Button 3 of panel 2 is at (-250, -320).
            objects += R"(, {"name": ")" + name + R"(", "parent": "Canvas/)" + panel +
                       R"(", "components": [{"type": "RectLayout", "anchored_position": [)" +
                       std::to_string(b * 150 - 700) + ", " + std::to_string(p * 40 - 400) +
                       R"(], "size_delta": [140, 36]}, {"type": "Image"}, {"type": "Button"}]})";
            objects +=
                R"(, {"name": "Label_)" + name + R"(", "parent": "Canvas/)" + panel + "/" + name +
                R"(", "components": [{"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]}, {"type": "Text", "text": "Текст 文字"}]})";
        }
    }
    for (int i = 0; i < 50; ++i)
        objects +=
            R"(, {"name": "Fade_)" + std::to_string(i) +
            R"(", "parent": "Canvas", "components": [{"type": "RectLayout"}, {"type": "Image", "raycast_target": false}, {"type": "Animator", "controller": "panel_hitam"}]})";
    return R"({"objects": [)" + objects + "]}";
}

// A loaded HUD ready to be timed. Each benchmark builds its own before its loop, so neither the
// load nor the first frame is in the figures.
struct Hud {
    Engine engine{EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1}};
    Hud() {
        const std::string path = "/tmp/vidiru_bench_hud.json";
        FILE* f = std::fopen(path.c_str(), "w");
        const std::string text = hud_scene();
        std::fwrite(text.data(), 1, text.size(), f);
        // Closing flushes the text, which has to be complete before load_now reads the file.
        std::fclose(f);
        // A refused scene ends the program here, as there would be no HUD to time.
        if (!engine.scenes().load_now(path)) std::abort();
        // This has to follow the load: set_integer writes only to parameters the animator already
        // holds, and those are filled in when it is enabled.
        for (auto* a : engine.scenes().active()->find_components<Animator>()) a->set_integer("aksi", 1);
        // One frame lets the animators test their transitions against the new value before timing
        // starts.
        engine.frame(1.0f / 60);
    }
};

void BM_UiDrawList(benchmark::State& state) {
    Hud hud;
    // Kept outside the loop so that later iterations can reuse the storage the first one grew.
    std::vector<UiDrawItem> items;
    for (auto _ : state) {
        build_ui_draw_list(*hud.engine.scenes().active(), vec2(1280, 720), items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_UiDrawList);

void BM_UiHitTest(benchmark::State& state) {
    Hud hud;
    // Looked up once, so the loop times the hit test alone.
    auto& events = hud.engine.scenes().active()->service<UiEvents>();
    for (auto _ : state) benchmark::DoNotOptimize(events.hit_test(vec2(640, 360)));
}
BENCHMARK(BM_UiHitTest);

void BM_FrameWithPointerDragAndAnimators(benchmark::State& state) {
    Hud hud;
    Input& in = hud.engine.input();
    // The pointer is placed before the button goes down, so the press happens at the middle of a
    // 1280 x 720 screen. The button is never released, which makes every timed frame part of one
    // long drag.
    in.set_mouse_position(vec2(640, 360));
    in.press_mouse(0);
    float x = 640;
    for (auto _ : state) {
        // The pointer moves one unit a frame up to 901, then jumps back to 400 and sweeps again.
        x = x > 900 ? 400 : x + 1;
        in.set_mouse_position(vec2(x, 360));
        hud.engine.frame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithPointerDragAndAnimators);

void BM_SynthesiseDrone(benchmark::State& state) {
    // Parsed once, so that the loop times the synthesis and not the JSON.
    const auto recipe = nlohmann::json::parse(R"({"kind": "drone", "duration": 8})");
    for (auto _ : state) {
        // A new clip in each iteration, so that each one pays for its sample storage as a first
        // use does.
        AudioClip clip;
        std::string error, pointer;
        synthesise_clip(recipe, clip, error, pointer);
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK(BM_SynthesiseDrone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vid

BENCHMARK_MAIN();
