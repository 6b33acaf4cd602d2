// vidiru_bake_nav: makes the navigation mesh of every scene of the game that walks on one ahead of
// time (content/nav/SCENE.nav), from its colliders as they stand when the scene starts, on each
// device class: the game then takes it instead of building it at the chapter's start. With
// --check it writes nothing and names every scene whose file is missing or no longer matches its
// colliders (rerun `build/vidiru_bake_nav .` after moving a wall).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/nav/baked_nav_mesh.h"
#include "engine/nav/navigation.h"
#include "game/dialog/text_tables.h"

namespace vid {
namespace {

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

// The scene started as a chapter starts it (loaded, then its first frame): the colliders the
// navigation gathered then, their key and polygons. False for a scene without navigation.
bool prepared(const std::string& content, const std::string& scene, DeviceClass device, std::uint64_t& key,
              NavPolygons* polygons) {
    Engine engine(EngineOptions{content, "", device, 1});
    engine.scenes().home_scene = "scene_menu_utama";
    if (!engine.scenes().load_now(scene)) return false;
    if (!engine.scenes().active()->find_component<NavMeshSettings>()) return false;
    engine.frame(1.0f / 60.0f);
    const Navigation& nav = engine.scenes().active()->service<Navigation>();
    if (polygons) return nav.bake(key, *polygons);
    key = nav.prepared_key();
    return key != 0;
}

}  // namespace
}  // namespace vid

int main(int argc, char** argv) {
    using namespace vid;
    bool check = false;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check")
            check = true;
        else
            root = a;
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: vidiru_bake_nav [--check] ROOT\n");
        return 2;
    }
    try {
        text_tables();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vidiru_bake_nav: %s\n", e.what());
        return 1;
    }
    const std::string content = root + "/content";
    std::vector<std::string> scenes;
    {
        Engine probe(EngineOptions{content, "", DeviceClass::Desktop, 1});
        scenes = probe.scenes().build_list();
    }
    // The baker builds every mesh itself; the check reads the files as the game does.
    Navigation::use_baked_meshes = check;
    int stale = 0;
    for (const std::string& scene : scenes) {
        const std::string path = Navigation::baked_path(content, scene);
        std::uint64_t desktop = 0, handheld = 0;
        NavPolygons polygons;
        if (!prepared(content, scene, DeviceClass::Desktop, desktop, check ? nullptr : &polygons)) continue;
        // Both rigs start the scene with the same colliders, or the one file could not serve both.
        if (!prepared(content, scene, DeviceClass::Handheld, handheld, nullptr) || handheld != desktop) {
            std::fprintf(stderr, "%s: the scene starts with other colliders on a handheld: no mesh is baked\n",
                         scene.c_str());
            ++stale;
            continue;
        }
        if (check) {
            std::uint64_t key = 0;
            NavPolygons in_file;
            std::string why;
            const std::string text = read(path);
            if (text.empty()) {
                std::fprintf(stderr, "%s: missing (run build/vidiru_bake_nav .)\n", path.c_str());
                ++stale;
            } else if (!read_baked_nav(text, key, in_file, why)) {
                std::fprintf(stderr, "%s:%s\n", path.c_str(), why.c_str());
                ++stale;
            } else if (key != desktop) {
                std::fprintf(stderr, "%s: made from other colliders (run build/vidiru_bake_nav .)\n", path.c_str());
                ++stale;
            }
            continue;
        }
        std::filesystem::create_directories(content + "/nav");
        const std::string text = write_baked_nav(desktop, polygons);
        if (read(path) == text) continue;
        std::ofstream(path, std::ios::binary) << text;
        std::printf("wrote %s (%d polygons)\n", path.c_str(), polygons.polygon_count());
    }
    return stale == 0 ? 0 : 1;
}
