// Trigger and collision events: once per contact start, to both sides, for every kind of mover.
#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "tests/engine/physics_fixture.h"

namespace vid::testing {
namespace {

class Contacts : public PhysicsTest {
protected:
    // Walks the character along x at `speed` for `time` seconds, one move per frame.
    void walk(CharacterController& cc, float speed, float time) {
        for (int i = 0; i < int(std::lround(time * 60)); ++i) {
            cc.move(vec3(speed / 60.0f, -0.05f, 0));
            frames(1);
        }
    }
};

const char* walk_scene = R"([
    {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Cube_deteksi_mau_dikejar", "position": [4, 1, 0],
     "components": [{"type": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]}, {"type": "ContactRecorder"}]},
    {"name": "player", "position": [0, 0.1, 0],
     "components": [{"type": "CharacterController"}, {"type": "ContactRecorder"}]}
])";

TEST_F(Contacts, ACharacterEntersATriggerOnceAndAgainOnlyAfterLeaving) {
    load(walk_scene);
    auto& cc = component<CharacterController>("player");
    auto& volume = component<ContactRecorder>("Cube_deteksi_mau_dikejar");
    auto& player = component<ContactRecorder>("player");

    walk(cc, 5, 0.5f);  // x = 2.5: the capsule's edge at 3.0 just touches the volume's face
    EXPECT_TRUE(volume.events.empty());
    walk(cc, 5, 0.3f);  // inside
    EXPECT_EQ(volume.events, std::vector<std::string>{"enter player"});
    EXPECT_EQ(player.events, std::vector<std::string>{"enter Cube_deteksi_mau_dikejar"});
    walk(cc, 1, 1.0f);  // still inside: nothing new
    EXPECT_EQ(volume.events.size(), 1u);
    walk(cc, 5, 1.0f);  // out through the far side: x = 10
    EXPECT_EQ(volume.events, (std::vector<std::string>{"enter player", "exit player"}));
    walk(cc, -5, 1.0f);  // back in: x = 5
    EXPECT_EQ(volume.count("enter player"), 2);
    EXPECT_EQ(player.count("enter Cube_deteksi_mau_dikejar"), 2);
}

TEST_F(Contacts, TwoVolumesEnteredInOneStepAreEachToldOnceInTheOrderTheyCame) {
    // Two volumes in one place: the capsule touches each at several points in the same step.
    load(R"([
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "lantai_a", "position": [4, 1, 0],
         "components": [{"type": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]}, {"type": "ContactRecorder"}]},
        {"name": "lantai_b", "position": [4, 1, 0],
         "components": [{"type": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]}, {"type": "ContactRecorder"}]},
        {"name": "player", "position": [0, 0.1, 0],
         "components": [{"type": "CharacterController"}, {"type": "ContactRecorder"}]}
    ])");
    auto& cc = component<CharacterController>("player");
    walk(cc, 5, 0.8f);  // inside both
    walk(cc, 1, 0.5f);  // still inside: nothing new
    walk(cc, 5, 1.0f);  // out of both
    EXPECT_EQ(component<ContactRecorder>("player").events,
              (std::vector<std::string>{"enter lantai_a", "enter lantai_b", "exit lantai_a", "exit lantai_b"}));
    for (const char* volume : {"lantai_a", "lantai_b"})
        EXPECT_EQ(component<ContactRecorder>(volume).events, (std::vector<std::string>{"enter player", "exit player"}))
            << volume;
}

TEST_F(Contacts, AListenerThatComesWhileInsideAVolumeNobodyHeardHearsOnlyTheWayOut) {
    // Nothing hears the volume at first; the recorders come while the player stands inside it, then
    // it walks out and back in.
    load(R"([
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Cube_deteksi_mau_dikejar", "position": [4, 1, 0],
         "components": [{"type": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]}]},
        {"name": "player", "position": [0, 0.1, 0], "components": [{"type": "CharacterController"}]}
    ])");
    auto& cc = component<CharacterController>("player");
    walk(cc, 5, 0.8f);  // inside
    auto* volume = object("Cube_deteksi_mau_dikejar").add_component<ContactRecorder>();
    auto* player = object("player").add_component<ContactRecorder>();
    walk(cc, 1, 0.5f);  // still inside: it was inside all along, so no news
    EXPECT_TRUE(volume->events.empty());
    EXPECT_TRUE(player->events.empty());
    walk(cc, 5, 1.0f);   // out through the far side
    walk(cc, -5, 1.0f);  // back in
    EXPECT_EQ(volume->events, (std::vector<std::string>{"exit player", "enter player"}));
    EXPECT_EQ(player->events,
              (std::vector<std::string>{"exit Cube_deteksi_mau_dikejar", "enter Cube_deteksi_mau_dikejar"}));
}

TEST_F(Contacts, AVolumeSwitchedOffAndOnIsEnteredAgainWithoutAnExit) {
    load(walk_scene);
    auto& cc = component<CharacterController>("player");
    walk(cc, 5, 0.8f);
    object("Cube_deteksi_mau_dikejar").set_active(false);
    walk(cc, 5, 1.0f);
    object("Cube_deteksi_mau_dikejar").set_active(true);
    walk(cc, -5, 1.0f);
    // One entry, no exit for the time it was off, and a fresh entry when it came back around the player.
    EXPECT_EQ(component<ContactRecorder>("player").events,
              (std::vector<std::string>{"enter Cube_deteksi_mau_dikejar", "enter Cube_deteksi_mau_dikejar"}));
}

TEST_F(Contacts, KinematicAndDynamicBodiesEnterTriggersButStaticCollidersDoNot) {
    load(R"([
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "kena_target", "position": [0, 3, 0],
         "components": [{"type": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]}, {"type": "ContactRecorder"}]},
        {"name": "batu", "position": [-5, 3, 0],
         "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "is_kinematic": true}]},
        {"name": "bola", "position": [0, 6, 0], "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody"}]},
        {"name": "pillar", "position": [0.5, 1, 0.5], "components": [{"type": "BoxCollider", "size": [0.2, 3, 0.2]}]}
    ])");
    auto& target = component<ContactRecorder>("kena_target");
    for (int i = 0; i < 90; ++i) {  // a thrown stone flying at 3.5 units per second
        object("batu").transform.translate(vec3(3.5f / 60, 0, 0));
        frames(1);
    }
    // The ball falls through the volume onto the floor; the pillar was inside it all along.
    EXPECT_EQ(target.count("enter batu"), 1);
    EXPECT_EQ(target.count("enter bola"), 1);
    EXPECT_EQ(target.count("exit bola"), 1);
    EXPECT_EQ(target.count("enter pillar"), 0);
    EXPECT_EQ(target.count("exit batu"), 0);
}

TEST_F(Contacts, ACollisionIsReportedOnceToBothBodiesWithItsContactPoint) {
    load(R"([
        {"name": "floor", "tag": "rumah", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [40, 1, 40]}, {"type": "ContactRecorder"}]},
        {"name": "kursi_roda", "position": [1, 2, 0],
         "components": [{"type": "BoxCollider", "size": [0.6, 0.6, 0.6]}, {"type": "Rigidbody", "mass": 20},
                        {"type": "ContactRecorder"}]}
    ])");
    seconds(2);
    auto& chair = component<ContactRecorder>("kursi_roda");
    auto& floor = component<ContactRecorder>("floor");
    ASSERT_EQ(chair.events, std::vector<std::string>{"hit floor"});
    ASSERT_EQ(floor.events, std::vector<std::string>{"hit kursi_roda"});
    const Collision& c = chair.collisions[0];
    EXPECT_EQ(c.game_object->tag, "rumah");
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_NEAR(c.point.y, 0, 0.05f);
    EXPECT_NEAR(c.point.x, 1, 0.31f);
    EXPECT_GT(c.normal.y, 0.9f) << "the normal points from the floor to the chair";
    EXPECT_EQ(floor.collisions[0].rigidbody, &component<Rigidbody>("kursi_roda"));
    EXPECT_LT(floor.collisions[0].normal.y, -0.9f);
    EXPECT_NEAR(object("kursi_roda").transform.position().y, 0.3f, 0.03f) << "it rests on the floor";
}

TEST_F(Contacts, ATriggerOnABodyTellsTheBodysObjectToo) {
    // The wheelchair's detector is a trigger below the chair's body; doors are static triggers.
    load(R"([
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "pintu_kamar", "tag": "pintu", "position": [3, 0.5, 0],
         "components": [{"type": "BoxCollider", "is_trigger": true}]},
        {"name": "player_dgn_kursi_roda", "position": [0, 0.5, 0],
         "components": [{"type": "Rigidbody", "is_kinematic": true}, {"type": "ContactRecorder"}]},
        {"name": "detector", "parent": "player_dgn_kursi_roda",
         "components": [{"type": "BoxCollider", "is_trigger": true, "size": [0.5, 0.5, 0.5]}, {"type": "ContactRecorder"}]}
    ])");
    for (int i = 0; i < 60; ++i) {
        object("player_dgn_kursi_roda").transform.translate(vec3(0.05f, 0, 0));
        frames(1);
    }
    EXPECT_EQ(component<ContactRecorder>("detector").events, std::vector<std::string>{"enter pintu_kamar"});
    EXPECT_EQ(component<ContactRecorder>("player_dgn_kursi_roda").events,
              std::vector<std::string>{"enter pintu_kamar"});
}

TEST_F(Contacts, ACharacterHitsABodyAndABodysOwnTriggerHearsTheFloorButNotItsOwnSolid) {
    // The severed leg: a solid part with a trigger around it, on a body that falls to the floor;
    // the player walks up against a loose box. The leg's trigger always overlaps the leg's own solid.
    load(R"([
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "kaki", "position": [-3, 1, 0],
         "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.8]}, {"type": "Rigidbody"}, {"type": "ContactRecorder"}]},
        {"name": "kaki_trigger", "parent": "kaki",
         "components": [{"type": "BoxCollider", "is_trigger": true, "size": [0.5, 0.5, 1]}, {"type": "ContactRecorder"}]},
        {"name": "kotak", "position": [2, 0.25, 0],
         "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}, {"type": "Rigidbody"}, {"type": "ContactRecorder"}]},
        {"name": "player", "position": [0, 0.1, 0],
         "components": [{"type": "CharacterController"}, {"type": "ContactRecorder"}]}
    ])");
    auto& cc = component<CharacterController>("player");
    seconds(0.5f);
    walk(cc, 3, 1.0f);
    EXPECT_EQ(component<ContactRecorder>("kaki_trigger").events, std::vector<std::string>{"enter floor"});
    EXPECT_EQ(component<ContactRecorder>("kaki").events, (std::vector<std::string>{"enter floor", "hit floor"}));
    EXPECT_EQ(component<ContactRecorder>("player").count("hit kotak"), 1);
    EXPECT_EQ(component<ContactRecorder>("kotak").count("hit player"), 1);
}

}  // namespace
}  // namespace vid::testing
