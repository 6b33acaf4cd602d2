// Scene files: fields and references from data, prefabs with overrides, event connections, and
// refusal of broken files with their file and line.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_file.h"
#include "tests/support/test_engine.h"

namespace vid {

// Loads scenes from JSON text and checks what came of them through this probe component, which has
// fields of the kinds a file can set, an event, and two operations that leave a trace when called.
// Valid files are checked by reading the probe's fields and invoking its event, broken ones by the
// file, line and name in the error. Prefab tests write their own content folder first, because the
// loader reads prefabs from disk. The last tests go through the engine's scene manager, where a
// requested scene needs a frame to be taken up.
class FileProbe : public Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    vec3 offset{0};
    Color tint;
    GameObject* target = nullptr;
    // A component pointer, though the file gives only an object's path; the loader has to find the
    // FileProbe on that object.
    FileProbe* partner = nullptr;
    std::vector<GameObject*> cameras;
    Event on_click;
    // Starts at -1, a value no connection here passes, so an operation that was not called can be
    // told from one that was.
    int last_argument = -1;
    void pressed(int n) { last_argument = n; }
    // Shares count with the field a file can set, so a test expecting 1 after a call relies on the
    // file leaving count at 0.
    void poke() { ++count; }
};

// These names are the contract with the JSON: FIELD names are the keys a file may set, on_click is
// also what a connection's "event" refers to, and OP names are its "operation". Renaming a member
// breaks the fixtures below. last_argument is not registered, and the tests read it directly.
VID_REGISTER(FileProbe) {
    FIELD(count);
    FIELD(speed);
    FIELD(flag);
    FIELD(label);
    FIELD(offset);
    FIELD(tint);
    FIELD(target);
    FIELD(partner);
    FIELD(cameras);
    FIELD(on_click);
    OP(pressed);
    OP(poke);
}

namespace {

// Prefabs are looked up under content, which is the shipped folder unless a test passes its own.
// Errors name the text "fixture.json", and a refused load returns null.
std::unique_ptr<Scene> load(const std::string& text, std::string& error,
                            const std::string& content = VIDIRU_CONTENT_DIR) {
    return load_scene_text(text, "fixture.json", "fixture", content, error);
}

// One scene sets each registered field, with references pointing at objects that come later in the
// file, so they can only be resolved once those objects exist.
TEST(SceneFile, FieldsReferencesAndConnections) {
    test::TestEngine t;
    std::string error;
    auto scene = load(R"({
  "objects": [
    {"name": "Director", "tag": "rumah", "layer": 3, "components": [
      {"type": "FileProbe", "count": 3, "speed": 1.5, "flag": true, "label": "Зима 冬",
       "offset": [1, 2, 3], "tint": "#ff000080", "target": "Room/Lamp", "partner": "Other",
       "cameras": ["Cam1", "Cam2"]}
    ]},
    {"name": "Room"},
    {"name": "Lamp", "parent": "Room", "active": false},
    {"name": "Other", "components": [{"type": "FileProbe"}]},
    {"name": "Cam1"}, {"name": "Cam2"}
  ],
  "connections": [
    {"widget": "Other", "event": "on_click", "target": "Director", "component": "FileProbe", "operation": "pressed", "argument": 4},
    {"widget": "Other", "event": "on_click", "target": "Other", "operation": "poke"}
  ]
})",
                      error);
    ASSERT_TRUE(scene) << error;
    auto* p = scene->find("Director")->get_component<FileProbe>();
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "Зима 冬");
    EXPECT_EQ(p->offset, vec3(1, 2, 3));
    // The last two digits of "#ff000080" are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    // Lamp is inactive, so both the reference and find() reach objects that are switched off.
    EXPECT_EQ(p->target, scene->find("Room/Lamp"));
    EXPECT_EQ(p->partner, scene->find("Other")->get_component<FileProbe>());
    ASSERT_EQ(p->cameras.size(), 2u);
    EXPECT_EQ(p->cameras[1]->name, "Cam2");
    EXPECT_EQ(scene->find("Director")->tag, "rumah");
    EXPECT_EQ(scene->find("Director")->layer, 3);
    EXPECT_FALSE(scene->find("Lamp")->active_self());

    // Both connections hang on this one event. The first passes 4 to pressed on Director; the
    // second names no component, so poke goes to Other's single FileProbe and raises its count
    // from 0 to 1.
    scene->find("Other")->get_component<FileProbe>()->on_click.invoke();
    EXPECT_EQ(p->last_argument, 4);
    EXPECT_EQ(scene->find("Other")->get_component<FileProbe>()->count, 1) << "the one component with the operation";
}

// A broken scene text with the line its error must point to and a word the message must contain,
// usually the offending name.
struct Refusal {
    const char* what;
    const char* text;
    // Counted from 1, with each \n in the text starting the next line.
    int line;
    const char* mentions;
};

// Each text has one fault, placed on a known line, so the reported position can be checked
// exactly.
TEST(SceneFile, BrokenFilesAreRefusedWithFileLineAndName) {
    const Refusal cases[] = {
        {"unknown field",
         "{\"objects\": [\n {\"name\": \"A\", \"components\": [\n  {\"type\": \"FileProbe\",\n   \"cuont\": 3}]}]}", 4,
         "cuont"},
        {"unknown component", "{\"objects\": [\n {\"name\": \"A\", \"components\": [{\"type\": \"NoSuchThing\"}]}]}", 2,
         "NoSuchThing"},
        {"integer past 64 bits", "{\"objects\": [\n {\"name\": \"A\", \"layer\": 18446744073709551615}]}", 2, "layer"},
        {"integer past int",
         "{\"objects\": [\n {\"name\": \"A\", \"components\": [\n  {\"type\": \"FileProbe\", \"count\": 4294967296}]}]}",
         3, "count"},
        {"number past float", "{\"objects\": [\n {\"name\": \"A\",\n  \"position\": [0, 1e300, 0]}]}", 3, "position"},
        {"wrong type",
         "{\"objects\": [\n {\"name\": \"A\", \"components\": [\n  {\"type\": \"FileProbe\", \"count\": \"three\"}]}]}",
         3, "count"},
        {"unresolved reference",
         "{\"objects\": [\n {\"name\": \"A\", \"components\": [\n\n  {\"type\": \"FileProbe\", \"target\": \"Ghost\"}]}]}",
         4, "Ghost"},
        {"ambiguous reference",
         "{\"objects\": [\n {\"name\": \"X\"},\n {\"name\": \"X\"},\n {\"name\": \"A\", \"components\": [{\"type\": \"FileProbe\", \"target\": \"X\"}]}]}",
         4, "more than one"},
        {"component of the wrong type",
         "{\"objects\": [\n {\"name\": \"B\"},\n {\"name\": \"A\", \"components\": [{\"type\": \"FileProbe\", \"partner\": \"B\"}]}]}",
         3, "partner"},
        {"syntax error", "{\"objects\": [\n {\"name\": \"A\",,}]}", 2, "syntax error"},
        {"parent after child",
         "{\"objects\": [\n {\"name\": \"Child\", \"parent\": \"Later\"},\n {\"name\": \"Later\"}]}", 2, "Later"},
        {"unknown object key", "{\"objects\": [\n {\"name\": \"A\",\n  \"postion\": [0,0,0]}]}", 3, "postion"},
        {"bad connection",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"FileProbe\"}]}],\n \"connections\": [\n {\"widget\": \"A\", \"event\": \"on_click\", \"target\": \"A\", \"component\": \"FileProbe\", \"operation\": \"nope\"}]}",
         3, "nope"},
        {"argument of the wrong type",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"FileProbe\"}]}],\n \"connections\": [\n {\"widget\": \"A\", \"event\": \"on_click\", \"target\": \"A\", \"component\": \"FileProbe\", \"operation\": \"pressed\",\n  \"argument\": \"x\"}]}",
         4, "argument"},
        {"operation on two components, none named",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"FileProbe\"}, {\"type\": \"FileProbe\"}]}],\n \"connections\": [\n {\"widget\": \"A\", \"event\": \"on_click\", \"target\": \"A\", \"operation\": \"poke\"}]}",
         3, "name the \"component\""},
        {"operation on no component",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"FileProbe\"}]}, {\"name\": \"B\"}],\n \"connections\": [\n {\"widget\": \"A\", \"event\": \"on_click\", \"target\": \"B\", \"operation\": \"poke\"}]}",
         3, "poke"},
    };
    test::TestEngine t;
    for (const auto& c : cases) {
        std::string error;
        auto scene = load(c.text, error);
        EXPECT_FALSE(scene) << c.what;
        EXPECT_NE(error.find("fixture.json:" + std::to_string(c.line) + ":"), std::string::npos)
            << c.what << ": " << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SceneFile, DeeplyNestedFileIsRefusedWithItsLine) {
    // Twenty thousand brackets once cost a gigabyte of line bookkeeping before any refusal.
    const std::string deep = "{\"objects\": [\n {\"name\": \"A\",\n  \"position\": " + std::string(20000, '[') +
                             std::string(20000, ']') + "}]}";
    test::TestEngine t;
    std::string error;
    EXPECT_FALSE(load(deep, error));
    EXPECT_NE(error.find("fixture.json:3:"), std::string::npos) << error;
    EXPECT_NE(error.find("nest more than 256 deep"), std::string::npos) << error;
    // Content as deep as real files stays welcome.
    EXPECT_TRUE(load(R"({"objects": [{"name": "A", "components": [{"type": "FileProbe", "cameras": []}]}]})", error))
        << error;
}

// Two instances of one prefab, the second with overrides, show that overrides, references and
// connections each stay within their own instance.
TEST(SceneFile, PrefabsInstanceWithOverridesAndLocalReferences) {
    test::TestEngine t;
    const std::string content = test::temp_dir();
    std::filesystem::create_directories(content + "/prefabs");
    // Inside the prefab, paths start from its own objects: "Text_task" is a reference and "HUD" a
    // connection target, though no object in the final scene is called HUD.
    std::ofstream(content + "/prefabs/hud.json") << R"({"objects": [
  {"name": "HUD", "components": [{"type": "FileProbe", "target": "Text_task", "label": "hud"}]},
  {"name": "Panel", "parent": "HUD"},
  {"name": "Text_task", "parent": "HUD/Panel", "components": [{"type": "FileProbe", "count": 1}]}
],
 "connections": [{"widget": "Text_task", "event": "on_click", "target": "HUD", "component": "FileProbe", "operation": "poke"}]})";
    std::string error;
    // Override paths are relative to the instance's root, so "Panel/Text_task" leaves out HUD_b.
    // An override without "object" applies to the root itself, which is how HUD_b gets the label
    // "second".
    auto scene = load(R"({"objects": [
  {"name": "Canvas"},
  {"prefab": "hud", "name": "HUD_a", "parent": "Canvas"},
  {"prefab": "hud", "name": "HUD_b", "parent": "Canvas", "overrides": [
    {"object": "Panel/Text_task", "active": false, "components": [{"type": "FileProbe", "count": 9}]},
    {"components": [{"type": "FileProbe", "label": "second"}]}
  ]}
]})",
                      error, content);
    ASSERT_TRUE(scene) << error;
    GameObject* a = scene->find("Canvas/HUD_a");
    GameObject* b = scene->find("Canvas/HUD_b");
    ASSERT_TRUE(a && b);
    // Each instance's reference points into its own copy.
    EXPECT_EQ(a->get_component<FileProbe>()->target, scene->find("Canvas/HUD_a/Panel/Text_task"));
    EXPECT_EQ(b->get_component<FileProbe>()->target, scene->find("Canvas/HUD_b/Panel/Text_task"));
    EXPECT_EQ(b->get_component<FileProbe>()->label, "second");
    // The override changes the count from 1 to 9 in HUD_b only; HUD_a's copy, checked below, still
    // has the prefab's 1.
    EXPECT_EQ(scene->find("Canvas/HUD_b/Panel/Text_task")->get_component<FileProbe>()->count, 9);
    EXPECT_FALSE(scene->find("Canvas/HUD_b/Panel/Text_task")->active_self());
    EXPECT_EQ(scene->find("Canvas/HUD_a/Panel/Text_task")->get_component<FileProbe>()->count, 1);
    // The prefab's connection was made once per instance and follows the renamed root: Text_task
    // under HUD_b pokes HUD_b, whose count goes from 0 to 1, while HUD_a's stays 0.
    scene->find("Canvas/HUD_b/Panel/Text_task")->get_component<FileProbe>()->on_click.invoke();
    EXPECT_EQ(b->get_component<FileProbe>()->count, 1);
    EXPECT_EQ(a->get_component<FileProbe>()->count, 0);
}

// Prefab files are read once for all their instances, yet a file changed since is read again,
// and a broken one is refused with its own file and line until it is mended.
TEST(SceneFile, APrefabChangedOnDiskIsReadAgain) {
    test::TestEngine t;
    const std::string content = test::temp_dir();
    const std::string prefab = content + "/prefabs/lamp.json";
    std::filesystem::create_directories(content + "/prefabs");
    // The offset must grow from call to call, here 1, 2, 3 and 4, so that each version has a later
    // time than the one before even when the writes happen within the same second.
    const auto write = [&](const std::string& text, int seconds_later) {
        std::ofstream(prefab) << text;
        // Later than the last write for certain: the file system's clock may not have moved.
        std::filesystem::last_write_time(prefab, std::filesystem::file_time_type::clock::now() +
                                                     std::chrono::seconds(seconds_later));
    };
    const std::string scene = R"({"objects": [{"prefab": "lamp", "name": "A"}, {"prefab": "lamp", "name": "B"}]})";
    // Loads the whole scene again on each call, so the label reflects what the loader makes of the
    // prefab file at that moment. A refused load is recorded as a failure and gives an empty
    // string, which lets the test carry on without touching a null scene.
    const auto label_of = [&](const char* name) {
        std::string error;
        auto s = load(scene, error, content);
        EXPECT_TRUE(s) << error;
        return s ? s->find(name)->get_component<FileProbe>()->label : std::string();
    };
    write(R"({"objects": [{"name": "L", "components": [{"type": "FileProbe", "label": "one"}]}]})", 1);
    EXPECT_EQ(label_of("A"), "one");
    // A second load with no write in between: an unchanged file must give the same result.
    EXPECT_EQ(label_of("B"), "one");
    write(R"({"objects": [{"name": "L", "components": [{"type": "FileProbe", "label": "two"}]}]})", 2);
    EXPECT_EQ(label_of("B"), "two");
    write("{\"objects\": [\n{\"name\": \"L\", \"components\": [{\"type\": \"FileProbe\", \"nope\": 1}]}]}", 3);
    std::string error;
    EXPECT_FALSE(load(scene, error, content));
    EXPECT_NE(error.find("lamp.json:2:"), std::string::npos) << error;
    EXPECT_NE(error.find("nope"), std::string::npos) << error;
    // The refusal must not stick: once the file is valid again, the next load succeeds.
    write(R"({"objects": [{"name": "L", "components": [{"type": "FileProbe", "label": "three"}]}]})", 4);
    EXPECT_EQ(label_of("A"), "three");
}

// Each copy of "loop" asks for another one below it, so loading would not end by itself. The
// refusal comes from a limit on depth, as the expected "too deep" shows.
TEST(SceneFile, PrefabThatContainsItselfIsRefused) {
    test::TestEngine t;
    const std::string content = test::temp_dir();
    std::filesystem::create_directories(content + "/prefabs");
    std::ofstream(content + "/prefabs/loop.json")
        << R"({"objects": [{"name": "L"}, {"prefab": "loop", "parent": "L"}]})";
    std::string error;
    EXPECT_FALSE(load(R"({"objects": [{"prefab": "loop"}]})", error, content));
    EXPECT_NE(error.find("too deep"), std::string::npos) << error;
}

// A good scene is made current first, so there is something to keep when the next one is refused.
TEST(SceneManager, RefusedSceneKeepsTheCurrentOne) {
    test::TestEngine t;
    ASSERT_NE(t.load_text(R"({"objects": [{"name": "Here"}]})", "first"), nullptr);
    const std::string bad = test::temp_dir() + "/broken.json";
    std::ofstream(bad) << R"({"objects": [{"name": "A", "components": [{"type": "FileProbe", "nope": 1}]}]})";
    // Capture goes on before the load and off after the text is fetched, because load() returns no
    // error here and the log is where the refusal shows.
    log_capture(true);
    t.engine.scenes().load(bad);
    // The request is carried out during a frame, so the log and the active scene are checked only
    // after one has run.
    t.frames(1);
    const std::string logged = log_captured();
    log_capture(false);
    EXPECT_EQ(t.engine.scenes().active_name(), "first");
    EXPECT_NE(logged.find("broken.json:1:"), std::string::npos) << logged;
    EXPECT_NE(logged.find("nope"), std::string::npos) << logged;
    // Names cannot reach outside the scene folder.
    EXPECT_FALSE(t.engine.scenes().load_now("../prefabs/x"));
}

// Loads each shipped scene from its file, so a field or component renamed in code but not in the
// content fails here with the file and line.
TEST(SceneManager, EveryContentSceneLoads) {
    test::TestEngine t;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VIDIRU_CONTENT_DIR) + "/scenes")) {
        // build.json holds the list of scenes and is not a scene itself.
        if (entry.path().extension() != ".json" || entry.path().stem() == "build") continue;
        std::string error;
        auto scene =
            load_scene_file(entry.path().string(), entry.path().stem().string(), -1, VIDIRU_CONTENT_DIR, error);
        EXPECT_TRUE(scene) << error;
    }
    // Ties the test to the shipped build list: splash_screen must stay first, and adding or
    // removing a scene means changing the count below.
    EXPECT_EQ(t.engine.scenes().build_index_of("splash_screen"), 0);
    EXPECT_EQ(t.engine.scenes().build_list().size(), 10u);
}

}  // namespace
}  // namespace vid
