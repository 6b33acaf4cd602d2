// Rewrites scene and prefab files in the readable layout (engine/scene/scene_format.h).
//
//     tools/format_scenes                 every file under content/scenes and content/prefabs
//     tools/format_scenes FILE...         just those
//     tools/format_scenes --check [FILE...]   changes nothing; lists the files not in the layout
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/scene_format.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool check = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            files.emplace_back(arg);
    }
    if (files.empty())
        for (const char* dir : {"scenes", "prefabs"})
            for (const auto& entry : fs::directory_iterator(fs::path(VIDIRU_CONTENT_DIR) / dir))
                if (entry.path().extension() == ".json" && entry.path().filename() != "build.json")
                    files.push_back(entry.path());

    // Field defaults come from default-made components, some of which ask the engine.
    vid::Engine engine(vid::EngineOptions{VIDIRU_CONTENT_DIR, {}, vid::DeviceClass::Desktop, 7});
    int status = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string out, error;
        if (!in || !vid::format_scene_text(text.str(), out, error)) {
            std::cerr << file.string() << ": " << (error.empty() ? "cannot read" : error) << "\n";
            status = 2;
            continue;
        }
        if (out == text.str()) continue;
        if (check) {
            std::cout << file.string() << ": not in the readable layout (run tools/format_scenes)\n";
            status = status ? status : 1;
        } else {
            std::ofstream(file) << out;
            std::cout << "formatted " << file.string() << "\n";
        }
    }
    return status;
}
