// Navigation: a mesh cut from the scene's static colliders, and agents walking on it.
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "tests/engine/physics_fixture.h"

namespace vid::testing {
namespace {

// A floor with a wall across the middle (x from -5 to 5 at z = 0) and a walled-off pen at x = 8.
const char* house = R"([
    {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [24, 1, 24]}]},
    {"name": "wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [10, 2, 0.4]}]},
    {"name": "pen_n", "position": [8, 1, 6], "components": [{"type": "BoxCollider", "size": [4, 2, 0.4]}]},
    {"name": "pen_s", "position": [8, 1, 2], "components": [{"type": "BoxCollider", "size": [4, 2, 0.4]}]},
    {"name": "pen_e", "position": [10, 1, 4], "components": [{"type": "BoxCollider", "size": [0.4, 2, 4.4]}]},
    {"name": "pen_w", "position": [6, 1, 4], "components": [{"type": "BoxCollider", "size": [0.4, 2, 4.4]}]},
    {"name": "volume", "position": [0, 1, -8], "components": [{"type": "BoxCollider", "size": [3, 3, 3], "is_trigger": true}]},
    {"name": "kursi_roda", "position": [0, 0.5, -8], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "is_kinematic": true}]},
    {"name": "ibu", "position": [0, 0, -4],
     "components": [{"type": "NavMeshAgent", "speed": 2, "acceleration": 8, "stopping_distance": 0.5, "angular_speed": 360}]},
    {"name": "lokasi_ibu_depan_kasur", "position": [0, 0, 4]},
    {"name": "inside_pen", "position": [8, 0, 4]}
])";

class Nav : public PhysicsTest {
protected:
    NavMeshAgent& agent() { return component<NavMeshAgent>("ibu"); }
    vec3 where() { return object("ibu").transform.position(); }
};

TEST_F(Nav, AnAgentWalksAroundAWallAndItsRemainingDistanceFallsToItsStoppingDistance) {
    load(house);
    ASSERT_TRUE(agent().set_destination(object("lokasi_ibu_depan_kasur").transform.position()));
    EXPECT_TRUE(scene().service<Navigation>().built());
    EXPECT_EQ(agent().path_status(), NavPathStatus::complete);
    const float first = agent().remaining_distance();
    // Around either end of the wall: at least twice the way from (0, -4) to the wall's end.
    EXPECT_GT(first, 2 * std::sqrt(5.0f * 5.0f + 4.0f * 4.0f) - 0.5f);
    EXPECT_LT(first, 2 * std::sqrt(5.6f * 5.6f + 4.0f * 4.0f) + 0.5f);
    EXPECT_GT(std::abs(agent().steering_target().x), 5.0f) << "it heads for an end of the wall";

    float previous = first, widest = 0;
    bool crossed_through_wall = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const vec3 before = where();
        frames(1);
        const vec3 now = where();
        if ((before.z < 0) != (now.z < 0) && std::abs(now.x) < 5.2f) crossed_through_wall = true;
        widest = std::max(widest, std::abs(now.x));
        EXPECT_LE(agent().remaining_distance(), previous + 0.05f) << "frame " << frame;
        previous = agent().remaining_distance();
    }
    EXPECT_FALSE(crossed_through_wall);
    EXPECT_GT(widest, 5.0f);
    EXPECT_LE(agent().remaining_distance(), agent().stopping_distance);
    EXPECT_GT(agent().remaining_distance(), agent().stopping_distance - 0.1f)
        << "it stops at the distance, not on the goal";
    EXPECT_NEAR(glm::length(agent().velocity()), 0, 1e-3f);
    EXPECT_NEAR(glm::length(where() - vec3(0, 0, 4)), 0.5f, 0.1f);
    EXPECT_NEAR(where().y, 0, 0.1f) << "on the floor";
}

TEST_F(Nav, AnUnreachableGoalEndsAtTheNearestReachablePoint) {
    load(house);
    ASSERT_TRUE(agent().set_destination(object("inside_pen").transform.position()));
    EXPECT_EQ(agent().path_status(), NavPathStatus::partial);
    seconds(15);
    EXPECT_LE(agent().remaining_distance(), agent().stopping_distance);
    EXPECT_EQ(agent().path_status(), NavPathStatus::partial);
    // Outside the pen, against its wall, as near the middle of it as the mesh allows.
    const vec3 p = where();
    const bool outside = p.x < 6 || p.x > 10 || p.z < 2 || p.z > 6;
    EXPECT_TRUE(outside) << p.x << ", " << p.z;
    EXPECT_LT(glm::length(p - vec3(8, 0, 4)), 3.2f);
}

TEST_F(Nav, StopResumeDisableAndTeleport) {
    load(house);
    agent().set_destination(vec3(-8, 0, -4));
    seconds(1);
    const vec3 walked = where();
    EXPECT_LT(walked.x, -1.0f);
    agent().stop();
    seconds(1);
    EXPECT_LT(glm::length(where() - walked), 0.01f);
    agent().resume();
    seconds(1);
    EXPECT_LT(where().x, walked.x - 1);

    // Disabled, the agent leaves its object alone and forgets its path.
    agent().set_enabled(false);
    object("ibu").transform.set_position(vec3(8, 0, -8));
    seconds(1);
    EXPECT_EQ(where(), vec3(8, 0, -8));
    agent().set_enabled(true);
    EXPECT_FALSE(agent().has_path());
    ASSERT_TRUE(agent().set_destination(vec3(8, 0, -4)));
    EXPECT_NEAR(agent().remaining_distance(), 4, 0.2f) << "from where it was put";
    // Placed while walking it carries on from the new place.
    object("ibu").transform.set_position(vec3(-8, 0, -4));
    frames(1);
    EXPECT_NEAR(agent().remaining_distance(), 16, 0.3f);
}

TEST_F(Nav, TurnsTowardWhereItWalksOnlyWithRotationUpdatesOn) {
    load(house);
    agent().update_rotation = false;
    agent().set_destination(vec3(8, 0, -4));
    seconds(1);
    EXPECT_NEAR(object("ibu").transform.euler_angles().y, 0, 1e-3f);
    agent().update_rotation = true;
    seconds(1);
    EXPECT_NEAR(object("ibu").transform.forward().x, 1, 0.01f) << "facing +x";
    agent().angular_speed = 0;
    agent().set_destination(vec3(0, 0, -10));
    seconds(0.5f);
    EXPECT_NEAR(object("ibu").transform.forward().x, 1, 0.01f) << "an angular speed of 0 holds the heading";
}

// A scene's NavMeshSettings start the mesh off the main thread at its first frame. That mesh is the
// one a build on first need makes, and a collider moved between the two still counts.
TEST_F(Nav, TheMeshMadeAheadServesOnlyTheCollidersItWasMadeFrom) {
    std::string with_settings = house;
    with_settings.insert(1, R"({"name": "navigasi", "components": [{"type": "NavMeshSettings"}]},)");
    const vec3 goal(0, 0, 4);
    load(house);
    frames(1);
    ASSERT_TRUE(agent().set_destination(goal));
    const float built_on_need = agent().remaining_distance();
    const int polygons = scene().service<Navigation>().polygon_count();
    load(with_settings);
    frames(1);
    ASSERT_TRUE(agent().set_destination(goal));
    EXPECT_EQ(agent().remaining_distance(), built_on_need) << "around the wall, the same way";
    EXPECT_EQ(scene().service<Navigation>().polygon_count(), polygons);

    // Nothing here needs the mesh at its start: the wall moves away before the first path.
    load(R"([
        {"name": "navigasi", "components": [{"type": "NavMeshSettings"}]},
        {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [24, 1, 24]}]},
        {"name": "wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [10, 2, 0.4]}]}
    ])");
    frames(1);
    object("wall").transform.local_position = vec3(0, 1, 20);
    std::vector<vec3> corners;
    bool complete = false;
    ASSERT_TRUE(scene().service<Navigation>().find_path(vec3(0, 0, -4), goal, corners, complete));
    EXPECT_TRUE(complete);
    EXPECT_EQ(corners.size(), 2u) << "straight across where the wall stood";
}

TEST_F(Nav, TheMeshIgnoresTriggersAndBodiesAndASceneWithoutFloorHasNone) {
    load(house);
    std::vector<vec3> corners;
    bool complete = false;
    ASSERT_TRUE(scene().service<Navigation>().find_path(vec3(0, 0, -10), vec3(0, 0, -6), corners, complete));
    EXPECT_TRUE(complete);
    EXPECT_EQ(corners.size(), 2u) << "straight through the trigger volume and the body";
    load(R"([{"name": "ibu", "components": [{"type": "NavMeshAgent"}]}])");
    EXPECT_FALSE(agent().set_destination(vec3(1, 0, 1)));
    EXPECT_FALSE(scene().service<Navigation>().built());
    frames(5);
}

TEST_F(Nav, ASceneTooWideOrAnAgentTooLargeForTheCellsHasNoMesh) {
    // Two floors far apart along x: more cells across than an int counts, times the few along z,
    // once slipped past the size check as a negative count and was allocated.
    load(R"([
    {"name": "west", "position": [-1e37, 0, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
    {"name": "east", "position": [1e37, 0, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
    {"name": "ibu", "components": [{"type": "NavMeshAgent"}]}
])");
    EXPECT_FALSE(agent().set_destination(vec3(1, 0, 1)));
    EXPECT_FALSE(scene().service<Navigation>().built());
    frames(5);
    load(R"([
    {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [24, 1, 24]}]},
    {"name": "settings", "components": [{"type": "NavMeshSettings", "agent_height": 1e30}]},
    {"name": "ibu", "components": [{"type": "NavMeshAgent"}]}
])");
    EXPECT_FALSE(agent().set_destination(vec3(1, 0, 1)));
    EXPECT_FALSE(scene().service<Navigation>().built());
    frames(5);
}

}  // namespace
}  // namespace vid::testing
