// "look at" and "walk to" in the test room, on test::both_devices rigs: they turn and walk with the mouse and
// W, or the look field and the joystick, and fail when a player could not do it either.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/script/script_runner.h"
#include "tests/game/dialog_story_scene.h"

namespace vid {
namespace {

// A solid box the player sees and bumps into.
nlohmann::json box(const char* name, nlohmann::json position, nlohmann::json scale) {
    return nlohmann::json{{"name", name},
                          {"position", position},
                          {"scale", scale},
                          {"components", {{{"type", "MeshRenderer"}, {"shape", "box"}}, {{"type", "BoxCollider"}}}}};
}

// The test room with a wall behind the start (the player faces +z), a box behind the wall and a
// ball behind the player's left shoulder.
std::string room_with_wall() {
    nlohmann::json room = nlohmann::json::parse(test::fixture_text("player_room.json"));
    room["objects"].push_back(box("tembok", {0, 1.5, -3}, {6, 3, 0.3}));
    room["objects"].push_back(box("kotak", {0, 0.25, -5.5}, {0.5, 0.5, 0.5}));
    room["objects"].push_back(box("bola", {-4, 1.2, -2.5}, {0.4, 0.4, 0.4}));
    room["objects"].push_back(box("lampu", {0.3, 2.4, 6}, {0.3, 0.3, 0.3}));
    return room.dump();
}

float wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

struct WallRoom {
    explicit WallRoom(DeviceClass device) : t({}, device) {
        scene = t.load_text(room_with_wall(), "player_room");
        // The rig settles and the desktop pointer locks half a second after the start.
        t.seconds(1);
    }
    vec3 player() const { return scene->find(on_desktop() ? "PlayerGame_PC" : "PlayerGame_HP")->transform.position(); }
    test::TestEngine t;
    Scene* scene = nullptr;
};

TEST(WalkthroughMotion, LookAtFindsATargetBehindThePlayer) {
    for (DeviceClass device : test::both_devices) {
        WallRoom room(device);
        ASSERT_TRUE(room.scene);
        const test::ScriptRun r = test::run_script_text(room.t.engine, "look at bola\n");
        EXPECT_EQ(r.status, 0) << test::device_name(device) << "\n" << r.err;
        // The rig turned toward (-4, -2.5) from the origin, well over a quarter turn.
        const float yaw = room.scene->find(device == DeviceClass::Desktop ? "PlayerGame_PC" : "PlayerGame_HP")
                              ->transform.euler_angles()
                              .y;
        EXPECT_NEAR(std::fabs(wrap(yaw)), 122, 8) << test::device_name(device);
        EXPECT_LT(glm::length(vec2(room.player().x, room.player().z)), 0.02f) << "looking does not walk";
    }
}

// Looking down as far as the view goes (at a can in the hand, say), the first nudge may push
// against the end of the tilt: the hand still finds a lamp up ahead.
TEST(WalkthroughMotion, LookAtTiltsBackUpFromTheBottomOfTheView) {
    WallRoom room(DeviceClass::Handheld);
    ASSERT_TRUE(room.scene);
    const test::ScriptRun r =
        test::run_script_text(room.t.engine, "set CharacterControl.rotationX 45\nframes 1\nlook at lampu\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_LT(room.scene->find("Camera_HP")->transform.local_euler_angles().x, 360 - 5.0f) << "it looks up now";
}

// A pillar between the player and a cup within reach: looking at the cup, a player steps round the
// pillar (not far: the cup is still within reach), and the game's ray meets it.
TEST(WalkthroughMotion, LookAtStepsRoundWhatIsInTheWay) {
    for (DeviceClass device : test::both_devices) {
        nlohmann::json room = nlohmann::json::parse(room_with_wall());
        room["objects"].push_back(box("gelas", {0, 1.0, 2.4}, {0.2, 0.3, 0.2}));
        room["objects"].push_back(box("tiang", {0, 1.5, 1.3}, {0.6, 3, 0.6}));
        test::TestEngine t({}, device);
        Scene* scene = t.load_text(room.dump(), "player_room");
        ASSERT_TRUE(scene);
        t.seconds(1);
        const test::ScriptRun r = test::run_script_text(t.engine, "look at gelas\n");
        EXPECT_EQ(r.status, 0) << test::device_name(device) << "\n" << r.err;
        const vec3 at =
            scene->find(device == DeviceClass::Desktop ? "PlayerGame_PC" : "PlayerGame_HP")->transform.position();
        EXPECT_GT(std::fabs(at.x), 0.3f) << test::device_name(device) << ": stepped aside";
        EXPECT_LT(glm::length(vec2(at.x, at.z - 2.4f)), 3.0f) << test::device_name(device) << ": within reach";
    }
}

TEST(WalkthroughMotion, WalkToGoesRoundAWall) {
    for (DeviceClass device : test::both_devices) {
        WallRoom room(device);
        ASSERT_TRUE(room.scene);
        const test::ScriptRun r = test::run_script_text(room.t.engine, "walk to kotak within 1.2\nlook at kotak\n");
        EXPECT_EQ(r.status, 0) << test::device_name(device) << "\n" << r.err;
        const vec3 at = room.player();
        EXPECT_LT(glm::length(vec2(at.x, at.z + 5.5f)), 1.25f) << test::device_name(device);
        EXPECT_LT(at.z, -3.2f) << test::device_name(device) << ": the player is behind the wall";
    }
}

TEST(WalkthroughMotion, AFrozenPlayerCannotWalkOrLook) {
    struct Case {
        DeviceClass device;
        const char* freeze;
        const char* command;
        const char* mentions;
    } cases[] = {
        {DeviceClass::Desktop, "call FirstPersonController.bisa_gerak 0\n", "walk to kotak\n",
         "has not got closer to 'kotak'"},
        {DeviceClass::Desktop, "call FirstPersonController.bisa_gerak 0\n", "look at bola\n", "the view does not turn"},
        {DeviceClass::Handheld, "call CharacterControl.bisa_gerak false false\n", "walk to kotak\n",
         "has not got closer to 'kotak'"},
        {DeviceClass::Handheld, "call CharacterControl.bisa_gerak false false\n", "look at bola\n",
         "the view does not turn"},
    };
    for (const auto& c : cases) {
        WallRoom room(c.device);
        ASSERT_TRUE(room.scene);
        ASSERT_EQ(test::run_script_text(room.t.engine, c.freeze).status, 0);
        const test::ScriptRun r = test::run_script_text(room.t.engine, c.command);
        EXPECT_EQ(r.status, 1) << test::device_name(c.device) << " " << c.command;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << test::device_name(c.device) << "\n" << r.err;
        EXPECT_LT(glm::length(vec2(room.player().x, room.player().z)), 0.05f) << test::device_name(c.device);
    }
}

// Walking into a story trigger ends the walk there, on test::both_devices rigs, although the cut-scene it
// starts freezes the player (and takes the touch controls away) before the walk's reach is met.
TEST(WalkthroughMotion, WalkToAStoryTriggerEndsAsItIsTakenAway) {
    nlohmann::json room = nlohmann::json::parse(room_with_wall());
    room["objects"].push_back(
        {{"name", "Cube_deteksi_mau_dikejar"},
         {"position", {0, 1, 4.5}},
         {"components", {{{"type", "BoxCollider"}, {"is_trigger", true}, {"size", {3, 2, 0.8}}}}}});
    for (auto& o : room["objects"])
        if (o.value("prefab", "") == "player")
            for (const char* rig : {"PlayerGame_PC", "PlayerGame_HP"})
                o["overrides"].push_back(
                    {{"object", rig},
                     {"components", {{{"type", "sc_player_melihat_target"}, {"sc_Raycast", "raycastnya"}}}}});
    for (DeviceClass device : test::both_devices) {
        test::TestEngine t({}, device);
        Scene* scene = t.load_text(room.dump(), "player_room");
        ASSERT_TRUE(scene);
        t.seconds(1);
        const test::ScriptRun r = test::run_script_text(t.engine, "walk to Cube_deteksi_mau_dikejar within 0.1\n");
        EXPECT_EQ(r.status, 0) << test::device_name(device) << "\n" << r.err;
        EXPECT_FALSE(scene->find("Cube_deteksi_mau_dikejar")->active_self()) << test::device_name(device);
        const float z = scene->find(on_desktop() ? "PlayerGame_PC" : "PlayerGame_HP")->transform.position().z;
        EXPECT_GT(z, 3.6f) << test::device_name(device) << ": the player stepped into the volume";
        EXPECT_LT(z, 4.4f) << test::device_name(device) << ": and stopped there, short of its middle";
    }
}

TEST(WalkthroughMotion, AMissingTargetIsNamed) {
    WallRoom room(DeviceClass::Desktop);
    ASSERT_TRUE(room.scene);
    for (const char* script : {"walk to lemari\n", "look at lemari\n"}) {
        const test::ScriptRun r = test::run_script_text(room.t.engine, script);
        EXPECT_EQ(r.status, 1) << script;
        EXPECT_NE(r.err.find("no object 'lemari' in scene \"player_room\""), std::string::npos) << r.err;
    }
}

// The wheelchair room (a wall with a 0.9 m doorway across it) with a spot beyond the door to the
// right and one back on this side to the left.
std::string wheelchair_room() {
    nlohmann::json room = nlohmann::json::parse(test::fixture_text("wheelchair_room.json"));
    room["objects"].push_back({{"name", "titik_akhir"}, {"position", {2, 0.1, 7.5}}});
    room["objects"].push_back({{"name", "titik_samping"}, {"position", {-2, 0.1, 0.5}}});
    return room.dump();
}

TEST(WalkthroughMotion, DriveToWheelsThroughTheDoorAndBack) {
    for (DeviceClass device : test::both_devices) {
        test::TestEngine t({}, device);
        Scene* scene = t.load_text(wheelchair_room(), "wheelchair_room");
        ASSERT_TRUE(scene);
        const test::ScriptRun r = test::run_script_text(t.engine,
                                                        "wait 0.5\n"
                                                        "show Panel_gerakin_kursi_roda\n"
                                                        "drive to titik_akhir\n"
                                                        "expect position player_dgn_kursi_roda z > 6\n"
                                                        "drive to titik_samping\n");
        EXPECT_EQ(r.status, 0) << test::device_name(device) << "\n" << r.err;
        const vec3 at = scene->find("player_dgn_kursi_roda")->transform.position();
        EXPECT_LT(glm::length(vec2(at.x + 2, at.z - 0.5f)), 0.6f) << test::device_name(device);
    }
}

TEST(WalkthroughMotion, DriveToNeedsTheWheelchairPanelOnAHandheld) {
    test::TestEngine t({}, DeviceClass::Handheld);
    ASSERT_TRUE(t.load_text(wheelchair_room(), "wheelchair_room"));
    const test::ScriptRun r = test::run_script_text(t.engine, "wait 0.5\ndrive to titik_akhir\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is not shown: the wheelchair panel is not up"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vid
