// Materials: named files shared within a scene and fresh in the next, inline materials, and
// refusal of broken material files and fields with their file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_file.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// A content folder of its own: an empty scene list, the materials given, one texture.
struct MaterialContent {
    std::string root = test::temp_dir();
    // Each pair is a file stem and its JSON text, so {"bad", "{}"} becomes materials/bad.json. The
    // folders come first because an ofstream does not create them and would fail silently. Each
    // stream is a temporary that closes at the end of its statement, so the files are complete on
    // disk before a load reads them.
    explicit MaterialContent(const std::vector<std::pair<std::string, std::string>>& materials) {
        std::filesystem::create_directories(root + "/scenes");
        std::filesystem::create_directories(root + "/materials");
        std::filesystem::create_directories(root + "/textures");
        std::ofstream(root + "/scenes/build.json") << "[]";
        std::ofstream(root + "/textures/wall.png") << "not read here";
        for (auto& [name, text] : materials) std::ofstream(root + "/materials/" + name + ".json") << text;
    }
};

// Gives the loader the temporary folder as its content root, so material and texture names resolve
// there. The text has no file of its own; "fixture.json" is the name its errors carry. A refused
// load returns null and leaves the reason in error.
std::unique_ptr<Scene> load(const MaterialContent& content, const std::string& text, std::string& error) {
    return load_scene_text(text, "fixture.json", "fixture", content.root, error);
}

// Sharing is checked twice, by comparing pointers and by writing through one renderer and reading
// through the other. Freshness is checked by loading the same text again after that write.
TEST(RenderMaterial, NamedMaterialsAreSharedInASceneAndFreshInTheNext) {
    MaterialContent content(std::vector<std::pair<std::string, std::string>>{
        {"mat_kulit", R"({"color": [0.8, 0.6, 0.5], "texture": "wall.png",
                         "floats": {"_Strength": 0.5}, "ints": {"_Amount": 400}})"}});
    Engine engine(EngineOptions{content.root, "", DeviceClass::Desktop, 1});
    const char* scene_text = R"({"objects": [
      {"name": "A", "components": [{"type": "MeshRenderer", "materials": ["mat_kulit"]}]},
      {"name": "B", "components": [{"type": "MeshRenderer", "shape": "sphere",
                                    "materials": ["mat_kulit", {"color": "#ff000080", "transparent": true}, null]}]}
    ]})";
    std::string error;
    auto first = load(content, scene_text, error);
    ASSERT_TRUE(first) << error;
    auto* a = first->find("A")->get_component<MeshRenderer>();
    auto* b = first->find("B")->get_component<MeshRenderer>();
    // The null entry keeps its slot, so the indexes used below match the order in the scene text.
    ASSERT_EQ(b->materials.size(), 3u);
    ASSERT_EQ(a->material(), b->material());
    Material& shared = *a->material();
    EXPECT_EQ(shared.name, "mat_kulit");
    EXPECT_FLOAT_EQ(shared.color.g, 0.6f);
    EXPECT_EQ(shared.texture, "wall.png");
    // The material file names no shader, so "lit" is the default.
    EXPECT_EQ(shared.shader, "lit");
    EXPECT_FLOAT_EQ(shared.get_float("_Strength"), 0.5f);
    EXPECT_EQ(shared.get_int("_Amount"), 400);
    // A parameter the file does not set reads as zero instead of failing.
    EXPECT_FLOAT_EQ(shared.get_float("_Missing"), 0.0f);
    EXPECT_TRUE(b->materials[1]->transparent);
    EXPECT_TRUE(b->materials[1]->name.empty());
    EXPECT_EQ(b->materials[2], nullptr);

    // Set on A's material and read back through B's, so the two renderers hold one object and not
    // equal copies.
    shared.set_float("_Strength", 2);
    EXPECT_FLOAT_EQ(b->material()->get_float("_Strength"), 2.0f);

    // The first scene is still alive here with its value changed to 2. Reading 0.5 in the second
    // scene shows that it took its material from the file's values and not from the object the
    // first one holds.
    auto second = load(content, scene_text, error);
    ASSERT_TRUE(second) << error;
    EXPECT_FLOAT_EQ(second->find("A")->get_component<MeshRenderer>()->material()->get_float("_Strength"), 0.5f);
}

// One load that must fail. A case is broken either in materials/bad.json or in the renderer's own
// field, and that decides which file name the message has to carry.
struct BrokenCase {
    const char* what;
    const char* material_file;          // content of materials/bad.json, or null
    const char* field;                  // the renderer's "materials" value
    // Each piece is searched for separately, so their order in the message does not matter.
    std::vector<std::string> expected;  // pieces of the message
};

TEST(RenderMaterial, BrokenMaterialsAreRefusedWithFileLineAndField) {
    const std::vector<BrokenCase> cases = {
        {"unknown key",
         "{\n  \"color\": [1, 0, 0],\n  \"shine\": 3\n}",
         R"(["bad"])",
         {"materials/bad.json:3:", "unknown key \"shine\""}},
        {"unknown shader", "{\n\"shader\": \"glow\"\n}", R"(["bad"])", {"materials/bad.json:2:", "shader"}},
        {"texture outside the folder",
         "{\n\"texture\": \"../../etc/passwd.png\"\n}",
         R"(["bad"])",
         {"materials/bad.json:2:", "texture"}},
        {"missing texture", "{\"texture\": \"nowhere.png\"}", R"(["bad"])", {"no file content/textures/nowhere.png"}},
        {"integer parameter given a fraction",
         "{\"ints\": {\n\"_Amount\": 0.5}}",
         R"(["bad"])",
         {"materials/bad.json:2:", "ints._Amount"}},
        {"syntax error", "{\"color\": [1, 0, 0", R"(["bad"])", {"bad.json", "line"}},
        {"no such material", nullptr, R"(["mat_none"])", {"mat_none.json"}},
        {"name reaching outside", nullptr, R"(["../scenes/build"])", {"not a material name"}},
        {"inline with a wrong type", nullptr, R"([{"transparent": 1}])", {"fixture.json:2:", "transparent"}},
        {"not a material at all", nullptr, R"([42])", {"fixture.json:2:", "MeshRenderer.materials"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> files;
        // A null pointer cannot be turned into a std::string, so those cases write no material
        // file and the folder stays empty.
        if (c.material_file) files.push_back({"bad", c.material_file});
        MaterialContent content(files);
        Engine engine(EngineOptions{content.root, "", DeviceClass::Desktop, 1});
        std::string error;
        auto scene = load(
            content,
            std::string(
                "{\"objects\": [\n{\"name\": \"A\", \"components\": [{\"type\": \"MeshRenderer\", \"materials\": ") +
                c.field + "}]}\n]}",
            error);
        EXPECT_FALSE(scene);
        // The whole message is printed on a mismatch, and SCOPED_TRACE adds which case it was.
        for (auto& piece : c.expected) EXPECT_NE(error.find(piece), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vid
