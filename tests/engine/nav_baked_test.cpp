// Navigation meshes baked ahead of time: the game takes the file only when it was made from the
// very colliders it would build from, takes nothing else from it, and builds the mesh instead.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/nav/baked_nav_mesh.h"
#include "engine/nav/navigation.h"

namespace vid::testing {
namespace {

namespace fs = std::filesystem;

// A floor with a wall across it, cut as the chapters cut theirs.
const char* baked_yard_scene = R"({"objects": [
    {"name": "navigasi", "components": [{"type": "NavMeshSettings", "agent_height": 1.6}]},
    {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [12, 1, 12]}]},
    {"name": "wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [6, 2, 0.4]}]}
]})";

// What one run of the yard produced, copied out because the engine and its scene are gone when
// start() returns.
struct BakedStart {
    bool baked = false;
    std::uint64_t fingerprint = 0, key = 0;
    NavPolygons polygons;
    bool path_found = false;
    std::vector<vec3> path;
};

class BakedNav : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's files.
    fs::path root = fs::path(::testing::TempDir()) / ("vidiru_baked_nav_" + std::to_string(::getpid()));
    std::string scene_file = (root / "yard.json").string();
    // No call hands this path to the engine. It finds the file by place and name: yard.json goes
    // with nav/yard.nav under the content root.
    std::string nav_file = (root / "nav" / "yard.nav").string();

    void SetUp() override {
        fs::create_directories(root / "nav");
        std::ofstream(scene_file) << baked_yard_scene;
    }
    void TearDown() override {
        // The switch is static and outlives the fixture, so it is put back for whatever test runs
        // next in this process.
        Navigation::use_baked_meshes = true;
        fs::remove_all(root);
    }

    // The yard started as a chapter starts (loaded, one frame), its mesh made, and a way round
    // the wall asked for.
    BakedStart start(bool use_baked) {
        // Set before the engine exists, because NavMeshSettings can set the mesh going as early as
        // the first frame.
        Navigation::use_baked_meshes = use_baked;
        BakedStart s;
        Engine engine(EngineOptions{root.string(), "", DeviceClass::Desktop, 1});
        EXPECT_TRUE(engine.scenes().load_now(scene_file));
        engine.frame(1.0f / 60.0f);
        Navigation& nav = engine.scenes().active()->service<Navigation>();
        EXPECT_TRUE(nav.bake(s.key, s.polygons));
        bool complete = false;
        // A path that stops short also makes find_path succeed, so only a complete one counts as
        // found.
        s.path_found = nav.find_path(vec3(0, 0, -3), vec3(0, 0, 3), s.path, complete) && complete;
        s.baked = nav.baked();
        s.fingerprint = nav.mesh_fingerprint();
        return s;
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // an engine looks for it. Binary mode keeps the bytes as given.
    void write_nav(const std::string& text) { std::ofstream(nav_file, std::ios::binary) << text; }
};

// The first run builds the mesh and supplies the file, the second takes it. Equal fingerprints and
// paths show that the source of the mesh makes no difference to the game.
TEST_F(BakedNav, AMeshBakedFromTheSameCollidersIsTheMeshTheSceneBuilds) {
    const BakedStart built = start(false);
    ASSERT_TRUE(built.path_found);
    ASSERT_GT(built.path.size(), 2u) << "the way goes round the wall";
    EXPECT_FALSE(built.baked);
    write_nav(write_baked_nav(built.key, built.polygons));

    const BakedStart taken = start(true);
    EXPECT_TRUE(taken.baked);
    EXPECT_EQ(taken.fingerprint, built.fingerprint);
    EXPECT_EQ(taken.path, built.path);

    // The file says what was built, value for value.
    std::ifstream in(nav_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::uint64_t key = 0;
    NavPolygons read;
    std::string why;
    ASSERT_TRUE(read_baked_nav(text.str(), key, read, why)) << why;
    EXPECT_EQ(key, built.key);
    // Exact equality, cell sizes and detail vertices included, so the text form must write floats
    // with enough digits to read back the same value.
    EXPECT_EQ(read, built.polygons);
}

// Each a baked file the game must not take: the mesh is built as if there were none.
TEST_F(BakedNav, AFileMadeFromOtherCollidersOrDamagedIsLeftOutAndTheMeshBuilt) {
    // Files are turned away at two stages. The reader refuses damaged text and impossible values;
    // a file that reads well is still left out when its key or cells do not match the scene.
    const BakedStart built = start(false);
    const std::string good = write_baked_nav(built.key, built.polygons);
    NavPolygons bad_corner = built.polygons, bad_neighbour = built.polygons, bad_detail = built.polygons;
    bad_corner.polygons[0] = 60000;
    // A polygon's entries are its corners, per_polygon of them, followed by its neighbours, so
    // this index is the first neighbour of the first polygon.
    bad_neighbour.polygons[std::size_t(bad_neighbour.per_polygon)] = 7000;
    bad_detail.detail_meshes[1] = 100000;
    NavPolygons huge_cells = built.polygons, far_detail = built.polygons, other_cells = built.polygons;
    huge_cells.cell_size = 1e30f;
    far_detail.detail_vertices[1] = 1e29f;
    // Half the cell size is a plausible value, so the reader accepts it; only the comparison with
    // what the key stands for can tell it is wrong.
    other_cells.cell_size *= 0.5f;
    // Edits the good text in place. The leading newline in each pattern ties it to the start of a
    // line, and a pattern that is not found fails the test instead of quietly leaving a good file.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Replacements ending without a space run into the value that follows: a count of 12 would
    // become 9999999999912. The one for cells ends with a space and puts in a value of its own,
    // 1e99, far above the largest float.
    const struct {
        const char* what;
        std::string text;
        const char* refusal;  // what the reader says, or nullptr when it reads the file
    } cases[] = {
        {"made from other colliders", write_baked_nav(built.key ^ 1, built.polygons), nullptr},
        {"cut in other cells than the key says", write_baked_nav(built.key, other_cells), nullptr},
        {"cells past any scene's", write_baked_nav(built.key, huge_cells), "cell size is out of its range"},
        {"a detail vertex far out", write_baked_nav(built.key, far_detail), "lies outside the bounds"},
        {"cut short", good.substr(0, good.size() / 2), "the file ends"},
        {"not a mesh", "{\"objects\": []}\n", "not a navigation mesh"},
        {"a corner past the vertices", write_baked_nav(built.key, bad_corner), "names a vertex it has not"},
        {"a neighbour past the polygons", write_baked_nav(built.key, bad_neighbour), "names a neighbour it has not"},
        {"detail vertices past the list", write_baked_nav(built.key, bad_detail),
         "detail vertices are not in the list"},
        {"a count past the file", replaced("\nvertices ", "\nvertices 99999999999"), "larger than the file"},
        {"a word for a number", replaced("\nareas ", "\nareas x"), "is not a value of areas"},
        {"a number too large", replaced("\ncells ", "\ncells 1e99 "), "is not a value of cells"},
        {"something after the end", good + "more\n", "after the last list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint64_t key = 0;
        NavPolygons read;
        std::string why;
        if (c.refusal) {
            EXPECT_FALSE(read_baked_nav(c.text, key, read, why));
            EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
            // atoi reads the number the message begins with and gives 0 when there is none, so
            // this requires a line number in front.
            EXPECT_GT(std::atoi(why.c_str()), 0) << "the line is named: " << why;
        } else {
            EXPECT_TRUE(read_baked_nav(c.text, key, read, why)) << why;
        }
        // Each case overwrites the same file and starts a new engine. Whatever the reader said,
        // the scene must end up with the mesh it builds itself, the same as in the first run.
        write_nav(c.text);
        const BakedStart s = start(true);
        EXPECT_FALSE(s.baked);
        EXPECT_EQ(s.fingerprint, built.fingerprint);
        EXPECT_EQ(s.path, built.path);
    }
}

}  // namespace
}  // namespace vid::testing
