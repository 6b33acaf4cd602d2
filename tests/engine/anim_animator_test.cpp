// Animator state machines: parameters move them between states, clips key the bound properties,
// scripts keep what the clips leave alone, and a removed animator (or keyed object) is let go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/script/script_runner.h"
#include "engine/ui/image.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

const char* door_controller = R"({
  "parameters": {"aksi": 0, "aksi2": 0},
  "states": [
    {"name": "tutup"},
    {"name": "buka", "tracks": [
      {"object": "daun", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
      {"object": "daun", "property": "active", "keys": [[0, true]]},
      {"property": "color", "keys": [[0, [1, 0, 0]], [1, [0, 0, 1, 0.5]]]}
    ]},
    {"name": "goyang", "loop": true, "speed": 2, "tracks": [
      {"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}
    ]},
    {"name": "hilang", "tracks": [{"object": "daun", "property": "active", "keys": [[0, true], [0.5, false]]}]}
  ],
  "transitions": [
    {"from": "any", "to": "hilang", "when": ["aksi < 0"]},
    {"from": "tutup", "to": "buka", "when": ["aksi == 1"]},
    {"from": "buka", "to": "goyang", "when": ["aksi2 > 2", "aksi != 0"]},
    {"from": ["buka", "goyang"], "to": "tutup", "when": ["aksi == 0"]},
    {"from": "buka", "to": "tutup", "when": ["aksi == 2"], "exit_time": 1}
  ]
})";

AnimatorController parse_controller(const char* text) {
    AnimatorController c;
    c.name = "door";
    std::string error;
    EXPECT_TRUE(parse_animator_controller(text, "door.json", c, error)) << error;
    return c;
}

struct DoorScene {
    test::TestEngine t;
    AnimatorController controller = parse_controller(door_controller);
    Scene* s = nullptr;
    Animator* anim = nullptr;
    GameObject* daun = nullptr;

    DoorScene() {
        s = t.load_text(R"({"objects": [
          {"name": "pintu_kamar", "components": [{"type": "Image"}, {"type": "Animator"}]},
          {"name": "daun", "parent": "pintu_kamar", "position": [1, 2, 3]}
        ]})");
        anim = s->find_component<Animator>();
        anim->set_controller(&controller);
        daun = s->find("pintu_kamar/daun");
        t.frames(1);
    }
    std::string print(const std::string& what) {
        std::istringstream in("print " + what + "\n");
        std::ostringstream out;
        EXPECT_EQ(run_script(t.engine, in, "test", out), 0);
        std::string line = out.str();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
};

TEST(AnimAnimator, ParametersMoveItBetweenStatesAndTheClipKeysTheProperties) {
    DoorScene d;
    EXPECT_EQ(d.print("state pintu_kamar"), "tutup");
    d.anim->set_integer("aksi", 1);
    EXPECT_EQ(d.print("anim pintu_kamar aksi"), "1");
    d.t.seconds(0.5);
    EXPECT_EQ(d.anim->current_state_name(), "buka");
    EXPECT_NEAR(d.daun->transform.local_euler_angles().y, 45.0f, 2.0f);
    d.t.seconds(1.0);
    EXPECT_NEAR(d.daun->transform.local_euler_angles().y, 90.0f, 1e-3f);  // held at the last key
    const Color c = d.s->find("pintu_kamar")->get_component<Image>()->color;
    EXPECT_EQ(c, (Color{0, 0, 1, 0.5f}));

    // The clip keys the door leaf's rotation, not its position: a script's move stays.
    d.daun->transform.local_position = vec3(5, 5, 5);
    d.t.frames(2);
    EXPECT_EQ(d.daun->transform.local_position, vec3(5, 5, 5));

    // Both conditions must hold.
    d.anim->set_integer("aksi2", 3);
    d.t.frames(1);
    EXPECT_EQ(d.print("state pintu_kamar"), "goyang");
    // Looping at state speed 2 (one frame of it) and then times animator speed 0.5: one cycle a
    // second, wrapped.
    d.anim->speed = 0.5f;
    d.t.seconds(1.25);
    EXPECT_NEAR(d.s->find("pintu_kamar")->transform.local_position.y, 2.0f / 60 + 0.25f, 1e-3f);

    d.anim->set_integer("aksi", 0);
    d.t.frames(1);
    EXPECT_EQ(d.anim->current_state_name(), "tutup");
    // An exit time holds the transition until the clip has played through.
    d.anim->speed = 1;
    d.anim->set_integer("aksi2", 0);
    d.anim->set_integer("aksi", 1);
    d.t.seconds(0.5);
    d.anim->set_integer("aksi", 2);
    d.t.seconds(0.25);
    EXPECT_EQ(d.anim->current_state_name(), "buka");
    d.t.seconds(0.3);
    EXPECT_EQ(d.anim->current_state_name(), "tutup");
    // An unknown parameter is ignored, as are unknown states.
    d.anim->set_integer("nope", 4);
    d.anim->play("nope");
    EXPECT_EQ(d.anim->current_state_name(), "tutup");
    d.anim->play("buka");
    EXPECT_EQ(d.anim->current_state_name(), "buka");
    EXPECT_FLOAT_EQ(d.anim->state_time(), 0.0f);
}

TEST(AnimAnimator, ActiveKeysSwitchObjectsAndTimeScaleZeroHoldsTheClip) {
    DoorScene d;
    d.anim->set_integer("aksi", -1);
    d.t.seconds(0.25);
    EXPECT_TRUE(d.daun->active_self());
    d.t.engine.clock().time_scale = 0;
    d.t.seconds(1);
    EXPECT_TRUE(d.daun->active_self());
    d.t.engine.clock().time_scale = 1;
    d.t.seconds(0.3);
    EXPECT_FALSE(d.daun->active_self());
}

TEST(AnimAnimator, SwitchedOffItStartsOverAndIgnoresParametersWhileHidden) {
    DoorScene d;
    d.anim->set_integer("aksi", 1);
    d.anim->set_integer("aksi2", 3);
    d.t.frames(3);
    ASSERT_EQ(d.anim->current_state_name(), "goyang");
    GameObject* door = d.s->find("pintu_kamar");
    door->set_active(false);
    d.anim->set_integer("aksi", 1);
    EXPECT_EQ(d.anim->get_integer("aksi2"), 3);  // kept until it is shown again
    door->set_active(true);
    EXPECT_EQ(d.anim->current_state_name(), "tutup");
    EXPECT_EQ(d.anim->get_integer("aksi"), 0);
    EXPECT_EQ(d.anim->get_integer("aksi2"), 0);
    door->set_active(false);
    d.anim->set_integer("aksi", 1);
    door->set_active(true);
    d.t.frames(2);
    EXPECT_EQ(d.anim->current_state_name(), "tutup");
    // Disabling the component alone does the same.
    d.anim->set_integer("aksi", 1);
    d.t.frames(1);
    d.anim->set_enabled(false);
    d.anim->set_enabled(true);
    EXPECT_EQ(d.anim->current_state_name(), "tutup");
}

TEST(AnimAnimator, ARemovedAnimatorStopsDrivingItsProperties) {
    DoorScene d;
    d.anim->set_integer("aksi", 1);
    d.t.seconds(0.25);
    const float reached = d.daun->transform.local_euler_angles().y;
    EXPECT_GT(reached, 5.0f);
    d.s->destroy(*d.anim);
    d.t.frames(1);
    EXPECT_EQ(d.s->find_component<Animator>(), nullptr);
    d.daun->transform.set_local_euler_angles(vec3(0, 10, 0));
    d.t.seconds(1);
    EXPECT_NEAR(d.daun->transform.local_euler_angles().y, 10.0f, 1e-3f);
}

// A track's object is looked up the first time a state keys it, not at load: a door hidden at load
// whose hinge is renamed into place, or made, before it is first shown still swings that hinge.
// Once found, the hinge is kept, whatever is renamed or added after.
TEST(AnimAnimator, TracksFindTheirObjectsWhenFirstPlayedAndKeepThem) {
    test::TestEngine t;
    Scene* s = t.load_text(R"({"objects": [
      {"name": "pintu_depan", "active": false, "components": [{"type": "Animator", "controller": "anim_door"}]},
      {"name": "papan", "parent": "pintu_depan"},
      {"name": "pintu_belakang", "active": false, "components": [{"type": "Animator", "controller": "anim_door"}]}
    ]})");
    ASSERT_NE(s, nullptr);
    GameObject* front = s->find("pintu_depan");
    GameObject* back = s->find("pintu_belakang");
    GameObject* board = s->find("pintu_depan/papan");
    t.frames(2);
    board->name = "hinge";
    GameObject& made = s->create_object("hinge", back);
    front->set_active(true);
    back->set_active(true);
    t.frames(1);
    for (GameObject* door : {front, back}) door->get_component<Animator>()->set_integer("aksi", 1);
    t.seconds(1.1);
    EXPECT_NEAR(board->transform.local_euler_angles().y, 95.0f, 1e-3f);
    EXPECT_NEAR(made.transform.local_euler_angles().y, 95.0f, 1e-3f);

    board->name = "papan";
    GameObject& late = s->create_object("hinge", front);
    front->get_component<Animator>()->set_integer("aksi", 2);
    t.seconds(1.1);
    EXPECT_NEAR(board->transform.local_euler_angles().y, 0.0f, 1e-3f);
    EXPECT_EQ(late.transform.local_euler_angles(), vec3(0));
}

// A keyed object destroyed in the middle of a clip is let go: nothing writes to it once it is
// freed, nor to what the memory becomes (an object made next is often made there).
TEST(AnimAnimator, ADestroyedTrackObjectIsLetGoAndNeverWrittenAgain) {
    DoorScene d;
    d.anim->set_integer("aksi", 1);
    d.t.seconds(0.5);
    d.s->destroy(*d.daun);
    d.t.frames(1);
    GameObject& next = d.s->create_object("daun", d.s->find("pintu_kamar"));
    d.t.seconds(0.6);
    EXPECT_EQ(next.transform.local_euler_angles(), vec3(0));
    EXPECT_EQ(d.print("state pintu_kamar"), "buka");
}

TEST(AnimController, TheBlackPanelFadesOutHoldsAndFadesBackIn) {
    test::TestEngine t;
    Scene* s = t.load_text(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}]},
      {"name": "Panel_hitam", "parent": "Canvas", "components": [{"type": "RectLayout"}, {"type": "Image", "color": [0, 0, 0, 0], "raycast_target": false},
        {"type": "Animator", "controller": "panel_hitam"}]}
    ]})");
    ASSERT_TRUE(s);
    auto* anim = s->find_component<Animator>();
    auto* panel = s->find_component<Image>();
    // "aksi" starts at 0: the scene opens black, then fades in.
    t.frames(1);
    EXPECT_EQ(anim->current_state_name(), "hitam");
    EXPECT_FLOAT_EQ(panel->color.a, 1.0f);
    anim->set_integer("aksi", 1);
    t.seconds(1.1);
    EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    anim->set_integer("aksi", 2);
    t.seconds(0.25);
    EXPECT_EQ(anim->current_state_name(), "anim_panel_hitam_muncul");
    EXPECT_NEAR(panel->color.a, 0.5f, 0.05f);
    // Asked to hold black mid-fade, it finishes the fade first.
    anim->set_integer("aksi", 0);
    t.frames(2);
    EXPECT_EQ(anim->current_state_name(), "anim_panel_hitam_muncul");
    t.seconds(0.5);
    EXPECT_EQ(anim->current_state_name(), "hitam");
    EXPECT_FLOAT_EQ(panel->color.a, 1.0f);
    anim->set_integer("aksi", 1);
    t.seconds(0.5);
    EXPECT_NEAR(panel->color.a, 0.5f, 0.05f);
    t.seconds(0.6);
    EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    // The slowed fade of the chapter ending: the state is played by name, then slowed.
    anim->play("anim_panel_hitam_muncul");
    anim->speed = 0.25f;
    anim->set_integer("aksi", 2);
    t.seconds(1.0);
    EXPECT_NEAR(panel->color.a, 0.5f, 0.05f);
}

TEST(AnimController, BrokenFilesAreRefusedWithLineAndField) {
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"{\"states\": []}", 1, "needs a list of \"states\""},
        {"{\"states\": [\n{\"name\": \"a\"},\n{\"name\": \"a\"}]}", 3, "second state"},
        {"{\"states\": [{\"name\": \"a\",\n\"tracks\": [{\"property\": \"colour\", \"keys\": [[0, 1]]}]}]}", 2,
         "property"},
        {"{\"states\": [{\"name\": \"a\", \"tracks\": [\n{\"property\": \"position\", \"keys\": [[0, [1, 2]]]}]}]}", 2,
         "3 numbers"},
        {"{\"states\": [{\"name\": \"a\", \"tracks\": [{\"property\": \"alpha\", \"keys\": [[1, 0],\n[0.5, 1]]}]}]}", 2,
         "order of time"},
        {"{\"parameters\": {\"aksi\": 0},\n\"states\": [{\"name\": \"a\"}],\n\"transitions\": [{\"from\": \"b\", \"to\": \"a\", \"when\": [\"aksi == 1\"]}]}",
         3, "no state called \"b\""},
        {"{\"parameters\": {\"aksi\": 0}, \"states\": [{\"name\": \"a\"}], \"transitions\": [\n{\"from\": \"any\", \"to\": \"a\", \"when\": [\"aksi2 == 1\"]}]}",
         2, "declared parameter"},
        {"{\"parameters\": {\"aksi\": 0}, \"states\": [{\"name\": \"a\"}], \"transitions\": [\n{\"from\": \"any\", \"to\": \"a\", \"when\": [\"aksi => 1\"]}]}",
         2, "OP"},
        {"{\"parameters\": {\"aksi\": 0}, \"states\": [{\"name\": \"a\"}], \"transitions\": [\n{\"from\": \"any\", \"to\": \"a\"}]}",
         2, "exit_time"},
        {"{\"parameters\": {\"aksi\": 0.5}, \"states\": [{\"name\": \"a\"}]}", 1, "integer"},
        {"{\"parameters\": {\"aksi\": 0},\n\"states\": [{\"name\": \"a\"}],\n\"transitions\": [{\"from\": \"any\", \"to\": \"a\", \"when\": [\"aksi == 4294967297\"]}]}",
         3, "OP NUMBER"},
        {"{\"parameters\": {\"aksi\":\n18446744073709551615}, \"states\": [{\"name\": \"a\"}]}", 1, "integer"},
        {"{\"states\": [{\"name\": \"a\"}],\n\"layers\": 2}", 2, "unknown key"},
        {"{\"states\": [{\"name\": \"a\",\n\"speed\": -1}]}", 2, "speed"},
        {"{\"states\": [{\"name\": \"a\",\n\"speed\": 1e300}]}", 2, "speed"},
        {"{\"states\": [{\"name\": \"a\", \"tracks\": [{\"property\": \"alpha\", \"keys\": [\n[1e39, 0]]}]}]}", 2,
         "time of 0 or more"},
        {"{\"states\": [{\"name\": \"a\", \"tracks\": [{\"property\": \"position\", \"keys\": [\n[0, [0, -1e39, 0]]]}]}]}",
         2, "3 numbers"},
        {"{\"states\": [", 0, "column 13"},
    };
    for (const auto& c : cases) {
        AnimatorController out;
        std::string error;
        EXPECT_FALSE(quick_read_animator_controller(c.text, out)) << c.text;
        EXPECT_FALSE(parse_animator_controller(c.text, "door.json", out, error)) << c.text;
        if (c.line > 0) {
            EXPECT_NE(error.find("door.json:" + std::to_string(c.line)), std::string::npos) << error;
        }
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // A scene naming a controller that does not exist is refused.
    std::string error;
    EXPECT_FALSE(load_scene_text(
        R"({"objects": [{"name": "x", "components": [{"type": "Animator", "controller": "no_such"}]}]})", "s.json", "s",
        VIDIRU_CONTENT_DIR, error));
    EXPECT_NE(error.find("no_such"), std::string::npos);
    EXPECT_FALSE(load_scene_text(
        R"({"objects": [{"name": "x", "components": [{"type": "Animator", "controller": "../scenes/build"}]}]})",
        "s.json", "s", VIDIRU_CONTENT_DIR, error));
}

// The quick reading takes every shipped controller and reads it as the full reading does; texts
// out of the ordinary are either read the same or left to the full reading.
TEST(AnimController, TheQuickReadingReadsWhatTheFullReadingReads) {
    const auto read_file = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    int shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VIDIRU_CONTENT_DIR) + "/controllers")) {
        if (entry.path().extension() != ".json") continue;
        ++shipped;
        const std::string text = read_file(entry.path());
        AnimatorController quick, full;
        std::string error;
        ASSERT_TRUE(parse_animator_controller_in_full(text, entry.path().string(), full, error)) << error;
        EXPECT_TRUE(quick_read_animator_controller(text, quick)) << entry.path();
        EXPECT_TRUE(quick == full) << entry.path();
    }
    EXPECT_GT(shipped, 10);

    const char* unusual[] = {
        // members in another order than ours, other white space
        ("{\"transitions\": [{\"from\": \"any\", \"to\": \"b\", \"when\": [\"aksi == 1\"]}],\r\n\t"
         "\"states\": [{\"name\": \"a\"}, {\"name\": \"b\", \"loop\": true, \"length\": 2}],"
         "\"default_state\": \"b\", \"parameters\": {\"aksi\": -3}}"),
        // numbers: negative zero, exponents, a fraction that does not end, whole numbers past 64 bits
        ("{\"states\": [{\"name\": \"a\", \"tracks\": [{\"property\": \"position\", \"keys\": "
         "[[0, [-0, -0.0, 1E2]], [1e-2, [0.1, 123456789012345678, 1e-400]], [3, [0.30000000000000004, 2e0, 7]]]}]}]}"),
        "{\"states\": [{\"name\": \"a\", \"speed\": 18446744073709551616}]}",
        "{\"states\": [{\"name\": \"a\", \"speed\": 1234567890123456789}]}",
        // escapes and text past ASCII in names
        "{\"states\": [{\"name\": \"\\u0061\\\"\"}, {\"name\": \"pintu \xc3\xa9\"}]}",
        // a name given twice: the last one counts
        "{\"states\": [{\"name\": \"a\", \"speed\": 2, \"speed\": 3}]}",
        // a byte-order mark, nulls where a value may be left out, an empty object
        "\xef\xbb\xbf{\"states\": [{\"name\": \"a\"}]}",
        "{\"parameters\": {}, \"states\": [{\"name\": \"a\", \"tracks\": []}], \"transitions\": []}",
        "{\"states\": [{\"name\": \"a\", \"tracks\": [{\"object\": null, \"property\": \"alpha\", \"keys\": [[0, 1]]}]}]}",
    };
    for (const char* text : unusual) {
        AnimatorController quick, full, either;
        std::string full_error, error;
        const bool full_read = parse_animator_controller_in_full(text, "door.json", full, full_error);
        if (quick_read_animator_controller(text, quick)) {
            EXPECT_TRUE(full_read) << text;
            EXPECT_TRUE(quick == full) << text;
        }
        EXPECT_EQ(parse_animator_controller(text, "door.json", either, error), full_read) << text;
        EXPECT_EQ(error, full_error) << text;
        if (full_read) {
            EXPECT_TRUE(either == full) << text;
        }
    }
}

TEST(AnimHeadAim, WeightTurnsTheHeadTowardItsTargetOverItsOwnPose) {
    test::TestEngine t;
    Scene* s = t.load_text(R"({"objects": [
      {"name": "ibu", "rotation": [0, 0, 0], "components": [
        {"type": "HeadAim", "head": "ibu/kepala", "target": "kucing"},
        {"type": "HeadAim", "head": "ibu/kepala", "target": "pintu"}]},
      {"name": "kepala", "parent": "ibu", "position": [0, 1.6, 0]},
      {"name": "kucing", "position": [5, 1.6, 0]},
      {"name": "pintu", "position": [-5, 1.6, 0]}
    ]})");
    ASSERT_TRUE(s);
    auto aims = s->find_components<HeadAim>();
    ASSERT_EQ(aims.size(), 2u);
    GameObject* head = s->find("ibu/kepala");
    auto facing = [&] { return head->transform.forward(); };
    t.frames(1);
    EXPECT_NEAR(facing().z, 1.0f, 1e-4f);  // weights 0: the head keeps its pose

    aims[0]->weight = 1;
    t.frames(1);
    EXPECT_NEAR(facing().x, 1.0f, 1e-4f);
    aims[0]->weight = 0.5f;
    t.frames(3);  // no creeping: each frame blends from the head's own pose
    EXPECT_NEAR(head->transform.local_euler_angles().y, 45.0f, 1e-2f);

    // A script turning the head gives it a new pose to aim from.
    aims[0]->weight = 0;
    t.frames(1);
    head->transform.set_local_euler_angles(vec3(0, 180, 0));
    t.frames(1);
    EXPECT_NEAR(facing().z, -1.0f, 1e-4f);
    aims[1]->weight = 1;
    t.frames(1);
    EXPECT_NEAR(facing().x, -1.0f, 1e-4f);
    // Turning the body turns the head with it and the constraint keeps it on the target.
    s->find("ibu")->transform.set_local_euler_angles(vec3(0, 90, 0));
    t.frames(1);
    EXPECT_NEAR(facing().x, -1.0f, 1e-4f);
}

// A neck turns round its up axis and then tilts, never rolling, and no further than its limits:
// a target behind is looked at over the shoulder, one overhead from as far up as the neck goes.
TEST(AnimHeadAim, TheHeadTurnsAsANeckDoes) {
    struct Case {
        vec3 target;
        float max_turn;
        vec3 facing;  // where the head ends up looking
    };
    const float c60 = 0.5f, s60 = 0.8660254f;
    const Case cases[] = {
        {{-1, 1.6f, -5}, 90, {-1, 0, 0}},  // behind, off to one side: over that shoulder, no further
        {{1, 1.6f, -5}, 90, {1, 0, 0}},    // and the other side
        {{1, 1.6f, -5}, 180, glm::normalize(vec3(1, 0, -5))},  // a figure allowed to turn all the way
        {{0, 11.6f, 1}, 90, {0, s60, c60}},                    // overhead, a little ahead: tilted up as far as it goes
        {{0, -8.4f, 1}, 90, {0, -s60, c60}},                   // far below
    };
    for (const Case& c : cases) {
        test::TestEngine t;
        Scene* s = t.load_text(R"({"objects": [
          {"name": "rizud", "components": [{"type": "HeadAim", "head": "rizud/kepala", "target": "orang", "weight": 1}]},
          {"name": "kepala", "parent": "rizud", "position": [0, 1.6, 0]},
          {"name": "orang"}
        ]})");
        ASSERT_TRUE(s);
        s->find("orang")->transform.set_position(c.target);
        s->find_components<HeadAim>()[0]->max_turn = c.max_turn;
        t.frames(1);
        const Transform& head = s->find("rizud/kepala")->transform;
        const vec3 facing = head.forward();
        EXPECT_NEAR(facing.x, c.facing.x, 1e-3f) << c.target.x << " " << c.target.y << " " << c.target.z;
        EXPECT_NEAR(facing.y, c.facing.y, 1e-3f) << c.target.x << " " << c.target.y << " " << c.target.z;
        EXPECT_NEAR(facing.z, c.facing.z, 1e-3f) << c.target.x << " " << c.target.y << " " << c.target.z;
        EXPECT_NEAR(head.right().y, 0.0f, 1e-3f) << "the head rolled toward " << c.target.z;
    }
}

}  // namespace
}  // namespace vid
