// Rigid bodies: forces and impulses, drag, the kinematic switch, centre of mass, and a kinematic
// beam turned by a script carrying a dynamic ball.
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics_fixture.h"

namespace vid::testing {
namespace {

class Body : public PhysicsTest {};

TEST_F(Body, ForcesImpulsesAndDragChangeVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        float drag;
        float expected;  // velocity along x after one second of pushing once per step (or one push)
        bool every_step;
    } cases[] = {
        {ForceMode::impulse, 0, 0.5f, false},          // 1 N s on 2 kg
        {ForceMode::velocity_change, 0, 1.0f, false},  // whatever the mass
        {ForceMode::force, 0, 0.5f, true},             // 1 N for 1 s on 2 kg
        {ForceMode::acceleration, 0, 1.0f, true},
        {ForceMode::velocity_change, 1, 1.0f * 0.364f, false},  // (1 - 1 x 0.02) ^ 50
    };
    for (const Case& c : cases) {
        load(R"([{"name": "bola", "components": [{"type": "SphereCollider"},
                 {"type": "Rigidbody", "mass": 2, "use_gravity": false, "drag": )" +
             std::to_string(c.drag) + "}]}]");
        auto& rb = component<Rigidbody>("bola");
        rb.add_force(vec3(1, 0, 0), c.mode);
        for (int step = 1; step < 50; ++step) {
            engine.frame(0.02f);
            if (c.every_step) rb.add_force(vec3(1, 0, 0), c.mode);
        }
        engine.frame(0.02f);
        EXPECT_NEAR(rb.velocity().x, c.expected, 0.01f) << int(c.mode) << " drag " << c.drag;
        EXPECT_NEAR(rb.velocity().y, 0, 1e-4f);
        EXPECT_GT(object("bola").transform.position().x, 0.1f * c.expected);
    }
}

TEST_F(Body, SwitchingKinematicAtRunTimeFreezesAndReleasesTheBody) {
    load(
        R"([{"name": "bolanya", "position": [0, 10, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "is_kinematic": true}]}])");
    auto& rb = component<Rigidbody>("bolanya");
    seconds(1);
    EXPECT_FLOAT_EQ(object("bolanya").transform.position().y, 10);
    rb.is_kinematic = false;
    seconds(0.5f);
    const float y = object("bolanya").transform.position().y;
    EXPECT_NEAR(y, 10 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_LT(rb.velocity().y, -4);
    rb.is_kinematic = true;
    seconds(0.5f);
    EXPECT_FLOAT_EQ(object("bolanya").transform.position().y, y);
    // A kinematic body goes where its object is put.
    object("bolanya").transform.set_position(vec3(1, 2, 3));
    seconds(0.1f);
    EXPECT_EQ(object("bolanya").transform.position(), vec3(1, 2, 3));
    rb.is_kinematic = false;
    seconds(0.1f);
    EXPECT_LT(object("bolanya").transform.position().y, 2);
    EXPECT_NEAR(rb.velocity().y, -0.981f, 0.05f) << "released from rest";
}

// A body switched off leaves its place for the next one switched on: that one starts as new, at
// rest, with its own mass and gravity; the first comes back where it stood and falls again.
TEST_F(Body, ABodysPlaceLeftBehindServesTheNextAsNew) {
    load(R"([
        {"name": "batu", "position": [0, 5, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "mass": 2}]},
        {"name": "bola", "active": false, "position": [3, 5, 0], "components": [{"type": "SphereCollider"},
         {"type": "Rigidbody", "mass": 4, "use_gravity": false}]}
    ])");
    seconds(0.5f);
    const float stone_at = object("batu").transform.position().y;
    EXPECT_LT(stone_at, 4.0f);
    object("batu").set_active(false);
    object("bola").set_active(true);
    auto& ball = component<Rigidbody>("bola");
    EXPECT_NEAR(glm::length(ball.velocity()), 0, 1e-4f);
    ball.add_force(vec3(4, 0, 0), ForceMode::impulse);  // 4 N s on its own 4 kg
    seconds(0.5f);
    EXPECT_NEAR(ball.velocity().x, 1.0f, 0.01f);
    EXPECT_NEAR(object("bola").transform.position().y, 5.0f, 1e-3f);
    EXPECT_NEAR(object("bola").transform.position().x, 3.5f, 0.05f);

    object("bola").set_active(false);
    object("batu").set_active(true);
    EXPECT_NEAR(object("batu").transform.position().y, stone_at, 1e-4f);
    EXPECT_NEAR(glm::length(component<Rigidbody>("batu").velocity()), 0, 1e-4f);
    seconds(0.25f);
    EXPECT_LT(object("batu").transform.position().y, stone_at - 0.2f);
}

TEST_F(Body, TheCentreOfMassDefaultsToTheCollidersMiddleAndCanBeSet) {
    load(R"([
        {"name": "player_dgn_kursi_roda", "position": [5, 1, 0], "rotation": [0, 90, 0],
         "components": [{"type": "Rigidbody", "use_gravity": false}]},
        {"name": "seat", "parent": "player_dgn_kursi_roda", "position": [0, 0, 1], "components": [{"type": "BoxCollider"}]},
        {"name": "COM", "parent": "player_dgn_kursi_roda", "position": [0, -0.2, 0]}
    ])");
    frames(1);
    auto& rb = component<Rigidbody>("player_dgn_kursi_roda");
    const auto near = [](vec3 a, vec3 b) { return glm::length(a - b) < 1e-3f; };
    EXPECT_TRUE(near(rb.center_of_mass(), vec3(0, 0, 1)));
    EXPECT_TRUE(near(rb.world_center_of_mass(), vec3(6, 1, 0))) << "turned 90 degrees: local z is world x";
    rb.set_center_of_mass(object("COM").transform.local_position);
    rb.set_velocity(vec3(0, 0, 1));
    frames(3);
    EXPECT_TRUE(near(rb.world_center_of_mass(), object("COM").transform.position()));
    EXPECT_NEAR(rb.velocity().z, 1, 1e-3f) << "the body keeps moving through the change";
    // A push off the centre of mass turns the body; through it, it does not.
    rb.add_force_at_position(vec3(0, 0, 10), rb.world_center_of_mass(), ForceMode::impulse);
    EXPECT_NEAR(glm::length(rb.angular_velocity()), 0, 1e-4f);
    rb.add_force_at_position(vec3(0, 0, 10), rb.world_center_of_mass() + vec3(1, 0, 0), ForceMode::impulse);
    EXPECT_GT(std::abs(rb.angular_velocity().y), 1);
}

TEST_F(Body, BodiesAtRestAreSeenWhereTheyGoWhenTheyOrTheirParentsAreMoved) {
    // A door leaf under its frame, and a box lying still on the floor: left alone for a while, then
    // the frame and the box are put elsewhere by a script.
    load(R"([
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "pintu", "position": [0, 1, 5]},
        {"name": "leaf", "parent": "pintu", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "is_kinematic": true}]},
        {"name": "kotak", "position": [3, 0.5, 5], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}
    ])");
    PhysicsWorld& world = scene().service<PhysicsWorld>();
    auto seen_from = [&](vec3 origin) {
        RaycastHit hit;
        return world.raycast(origin, vec3(0, 0, 1), hit, 20) ? hit.game_object->name : "-";
    };
    seconds(2);
    EXPECT_EQ(seen_from(vec3(0, 1, 0)), "leaf");
    EXPECT_EQ(seen_from(vec3(3, 0.5f, 0)), "kotak");
    object("pintu").transform.local_position = vec3(-3, 1, 5);
    object("kotak").transform.set_position(vec3(6, 0.5f, 5));
    frames(1);
    EXPECT_EQ(seen_from(vec3(0, 1, 0)), "-");
    EXPECT_EQ(seen_from(vec3(-3, 1, 0)), "leaf");
    EXPECT_EQ(seen_from(vec3(3, 0.5f, 0)), "-");
    EXPECT_EQ(seen_from(vec3(6, 0.5f, 0)), "kotak");
}

TEST_F(Body, ABallOnABeamTurnedByAScriptRollsOffTheLowEnd) {
    load(R"([
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "batang_keseimbangan", "position": [0, 1, 0],
         "components": [{"type": "BoxCollider", "size": [4, 0.2, 1]}, {"type": "Rigidbody", "is_kinematic": true}]},
        {"name": "bolanya", "position": [0, 1.3, 0],
         "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "mass": 0.5, "is_kinematic": true}]}
    ])");
    frames(15);
    component<Rigidbody>("bolanya").is_kinematic = false;
    Transform& beam = object("batang_keseimbangan").transform;
    // The beam drifts at 20 degrees a second about its own z axis, turned once per frame, until 15 degrees.
    for (int i = 0; i < 45; ++i) {
        beam.rotate(vec3(0, 0, 20.0f / 60.0f));
        frames(1);
    }
    const bool right_is_low = beam.transform_point(vec3(2, 0, 0)).y < beam.transform_point(vec3(-2, 0, 0)).y;
    for (int i = 0; i < 60; ++i) {
        const vec3 ball = object("bolanya").transform.position();
        // Until it leaves the beam it rides on it: never sinking into it, never flying off.
        const vec3 on_beam = beam.inverse_transform_point(ball);
        if (std::abs(on_beam.x) < 1.9f) {
            EXPECT_NEAR(on_beam.y, 0.3f, 0.05f) << "frame " << i;
        }
        frames(1);
    }
    seconds(2);
    const vec3 ball = object("bolanya").transform.position();
    EXPECT_LT(ball.y, 0.5f) << "on the floor";
    EXPECT_GT(right_is_low ? ball.x : -ball.x, 2.0f) << "past the low end";
}

}  // namespace
}  // namespace vid::testing
