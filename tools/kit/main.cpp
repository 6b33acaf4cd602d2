// vidiru_kit: writes the cast, their motions, the props, rooms, lights and the gallery into the
// tree (content/ and the gallery's play scripts), or with --check names every committed file
// that differs from what it would write.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/scene_format.h"
#include "tools/kit/kit.h"

namespace {

std::string read(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ok = bool(in);
    return text.str();
}

// "FILE#NAME" names a block of a hand-written file: the text between its two marker lines is the
// generator's, the rest stays as people wrote it. Without the markers the block goes at the end.
std::string with_block(const std::string& file_text, const std::string& name, const std::string& block) {
    const std::string begin = "<!-- " + name + ": written by tools/kit, do not edit -->\n";
    const std::string end = "<!-- end of " + name + " -->\n";
    const auto b = file_text.find(begin);
    const auto e = b == std::string::npos ? std::string::npos : file_text.find(end, b);
    if (b == std::string::npos || e == std::string::npos) return file_text + "\n" + begin + block + end;
    return file_text.substr(0, b) + begin + block + file_text.substr(e);
}

}  // namespace

int main(int argc, char** argv) {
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
        std::fprintf(stderr, "usage: vidiru_kit [--check] ROOT\n");
        return 2;
    }
    const kit::Files files = kit::make_all();
    int stale = 0;
    for (const auto& entry : files) {
        std::string path = entry.first, text = entry.second;
        if (const auto hash = path.find('#'); hash != std::string::npos) {
            bool ok = false;
            const std::string now = read(root + "/" + path.substr(0, hash), ok);
            text = with_block(now, path.substr(hash + 1), text);
            path = path.substr(0, hash);
        }
        // Scenes and prefabs go out in the layout every committed scene file keeps.
        const bool scene_file = (path.rfind("content/scenes/", 0) == 0 || path.rfind("content/prefabs/", 0) == 0) &&
                                path.size() > 5 && path.substr(path.size() - 5) == ".json";
        if (scene_file) {
            std::string formatted, why;
            if (!vid::format_scene_text(text, formatted, why)) {
                std::fprintf(stderr, "vidiru_kit: %s: %s\n", path.c_str(), why.c_str());
                return 1;
            }
            text = formatted;
        }
        const std::string full = root + "/" + path;
        if (check) {
            bool ok = false;
            if (read(full, ok) != text || !ok) {
                std::printf("out of date: %s\n", path.c_str());
                ++stale;
            }
            continue;
        }
        std::ofstream out(full, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "vidiru_kit: cannot write %s\n", full.c_str());
            return 1;
        }
    }
    if (check && stale) {
        std::printf("%d kit file(s) differ from the generator: run build/vidiru_kit .\n", stale);
        return 1;
    }
    if (!check) std::printf("wrote %zu files\n", files.size());
    return 0;
}
