// The cost of one fixed physics step and of one ray cast in a scene of 500 static boxes (with a
// few bodies and a character moving among them, as in a furnished house).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace {

// Writes the scene as JSON to a file in /tmp and returns its path; the caller removes the file.
std::string scene_file() {
    std::string objects =
        R"({"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [120, 1, 120]}]})";
    for (int i = 0; i < 500; ++i) {
        const int row = i / 25;  // 25 boxes a row
        // Boxes stand 4 apart, x from -48 to 48 and z from -38 to 38: box 27 is in row 1, column
        // 2, at (-40, -34).
        const float x = float(i % 25) * 4 - 48, z = float(row) * 4 - 38;
        const float h = 0.5f + float(i % 7) * 0.3f;
        // The centre is at half the height, so a box rests on the floor, whose top is at y = 0.
        objects += R"(, {"name": "box)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", " +
                   std::to_string(h / 2) + ", " + std::to_string(z) + R"(], "rotation": [0, )" +
                   std::to_string(i * 13 % 90) + R"(, 0], "components": [{"type": "BoxCollider", "size": [1.5, )" +
                   std::to_string(h) + ", 1.5]}]}";
    }
    // The balls drop at z = 0, between the box rows at z = -2 and z = 2.
    for (int i = 0; i < 10; ++i)
        objects += R"(, {"name": "ball)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i * 4 - 46) +
                   R"(, 5, 0], "components": [{"type": "SphereCollider", "radius": 0.3}, {"type": "Rigidbody"}]})";
    std::string path = "/tmp/vidiru_physics_bench_" + std::to_string(::getpid()) + ".json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anyone opens the path.
    std::ofstream(path) << "{\"objects\": [" << objects << "]}";
    return path;
}

struct World {
    vid::Engine engine{vid::EngineOptions{}};
    World() {
        const std::string path = scene_file();
        engine.scenes().load_now(path);
        std::remove(path.c_str());
        for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60.0f);  // let the balls land
    }
    vid::PhysicsWorld& physics() { return engine.scenes().active()->service<vid::PhysicsWorld>(); }
};

// The world is built before the loop, so loading and settling are not timed.
void fixed_step(benchmark::State& state) {
    World w;
    for (auto _ : state) w.physics().fixed_step(0.02f);
}
BENCHMARK(fixed_step)->Unit(benchmark::kMicrosecond);

void raycast(benchmark::State& state) {
    World w;
    int i = 0;
    long hits = 0;
    for (auto _ : state) {
        // One degree further per ray, in radians: ray 90 looks along +x, and ray 360 starts the
        // circle again.
        const float angle = float(i++ % 360) * 0.0174533f;
        vid::RaycastHit hit;
        hits +=
            w.physics().raycast(vid::vec3(0, 1.6f, 0), vid::vec3(std::sin(angle), -0.05f, std::cos(angle)), hit, 30);
        benchmark::DoNotOptimize(hit);
    }
    // i has counted the rays; the max keeps the division valid if none was cast.
    state.counters["hit_ratio"] = benchmark::Counter(double(hits) / double(std::max(i, 1)));
}
BENCHMARK(raycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
