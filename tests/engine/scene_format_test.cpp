// The readable layout of scene files: what the formatter writes, and that every committed scene
// and prefab is written that way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/scene_format.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

namespace fs = std::filesystem;

// Runs scene text through the formatter and compares the result with an exact expected layout,
// first for a small sample and then for the shipped files, which must come out unchanged. This
// helper reads a file whole for that comparison; one that cannot be opened gives an empty string.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample mixes values that equal their defaults, such as "active": true and a pivot of [0.5,
// 0.5], with ones that do not. The long 0.30000001192092896 is what 0.3 becomes when a float is
// widened to a double, and it is written back as 0.3.
TEST(SceneFormat, DropsDefaultsShortensNumbersAndGivesEachComponentALine) {
    test::TestEngine t;
    const std::string text = R"({"objects": [
      {"name": "Canvas", "active": true, "tag": "Untagged", "position": [0, 0, 0], "components": [{"type": "Canvas"}]},
      {"name": "Bar", "parent": "Canvas", "scale": [0.30000001192092896, 1, 1], "components": [
        {"type": "RectLayout", "pivot": [0.5, 0.5], "size_delta": [600, 60]}, {"type": "Image", "color": "#ffffff", "enabled": true}]},
      {"prefab": "menu_tombol", "name": "Tombol", "position": [0, 0, 0]}
    ], "connections": [{"widget": "Tombol", "event": "on_click", "target": "Bar", "operation": "x"}]})";
    std::string out, error;
    ASSERT_TRUE(format_scene_text(text, out, error)) << error;
    EXPECT_EQ(out, R"({
  "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}]},

    {"name": "Bar", "parent": "Canvas", "scale": [0.3, 1, 1], "components": [
      {"type": "RectLayout", "size_delta": [600, 60]},
      {"type": "Image"}]},

    {"prefab": "menu_tombol", "name": "Tombol", "position": [0, 0, 0]}
  ],

  "connections": [
    {"widget": "Tombol", "event": "on_click", "target": "Bar", "operation": "x"}
  ]
}
)") << "a prefab instance keeps its transform: the prefab's root may have another";
    // The output is fed in again, because the check on shipped files depends on formatted text
    // coming back unchanged.
    std::string again;
    ASSERT_TRUE(format_scene_text(out, again, error));
    EXPECT_EQ(again, out) << "formatting is stable";
    // Text that is not complete JSON is refused.
    EXPECT_FALSE(format_scene_text("{\"objects\": [", out, error));
}

TEST(SceneFormat, EveryCommittedSceneAndPrefabIsInTheReadableLayout) {
    test::TestEngine t;
    for (const char* dir : {"scenes", "prefabs"})
        for (const auto& entry : fs::directory_iterator(fs::path(VIDIRU_CONTENT_DIR) / dir)) {
            // build.json is a plain list of scenes, so the scene layout does not apply to it.
            if (entry.path().extension() != ".json" || entry.path().filename() == "build.json") continue;
            const std::string text = read(entry.path());
            std::string out, error;
            ASSERT_TRUE(format_scene_text(text, out, error)) << entry.path() << ": " << error;
            // An exact comparison, so even a stray space or a missing final newline fails.
            EXPECT_EQ(out, text) << entry.path() << " is not in the readable layout: run tools/format_scenes";
            std::istringstream lines(text);
            int n = 0;
            for (std::string line; std::getline(lines, line);) {
                ++n;
                // size() counts bytes, so a letter outside ASCII takes more than one of the 200.
                EXPECT_LE(line.size(), 200u) << entry.path() << ":" << n;
            }
        }
}

}  // namespace
}  // namespace vid
