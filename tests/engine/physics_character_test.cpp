// The character controller: sliding, grounding, steps, slopes, walls it must not pass, teleports.
#include <cmath>

#include "engine/physics/character_controller.h"
#include "tests/engine/physics_fixture.h"

namespace vid::testing {
namespace {

// Drives a character controller over floors, walls, steps, ramps and moving ground, then checks
// where it ended up and whether it is grounded. A test first calls load_with_player, which builds
// the scene and points cc at its player, and then walk, which makes one move and runs one frame at
// a time. The grounded state left by one move decides whether gravity is added before the next.
// The velocity in move_direction outlives both a walk and a reload, so fall speed carries over
// unless a test clears it.
class Character : public PhysicsTest {
protected:
    CharacterController* cc = nullptr;
    // Velocity in units per second. A walk overwrites x and z but only ever lowers y, so the speed
    // gained in a fall keeps pressing the player down after it lands.
    vec3 move_direction{0.0f};

    // Extra objects are spliced in right after the player, so a non-empty string must begin with a
    // comma. The default start is slightly above standing height, which is why tests let the
    // player settle before measuring.
    void load_with_player(const std::string& extra_objects, vec3 start = vec3(0, 1.1f, 0)) {
        load(
            R"([{"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
                 {"name": "player", "position": [)" +
            std::to_string(start.x) + "," + std::to_string(start.y) + "," + std::to_string(start.z) +
            R"(], "components": [{"type": "CharacterController"}]})" + extra_objects + "]");
        cc = &component<CharacterController>("player");
    }
    // Walks like the handheld mover: horizontal speed set, gravity only while airborne.
    void walk(vec3 velocity, float time, float gravity = 20) {
        // Rounding to the nearest frame keeps a product that falls just short of a whole number
        // from losing a frame.
        for (int i = 0; i < int(std::lround(time * 60)); ++i) {
            move_direction.x = velocity.x;
            move_direction.z = velocity.z;
            // Each airborne frame adds 20 / 60, about 0.33 units per second, of downward speed;
            // the division by 60 in the move below then turns speed into distance.
            if (!cc->is_grounded()) move_direction.y -= gravity / 60.0f;
            cc->move(move_direction / 60.0f);
            frames(1);
        }
    }
    vec3 where() { return object("player").transform.position(); }
};

TEST_F(Character, WalkingIntoAWallSlidesAlongItAndStaysGrounded) {
    load_with_player(
        R"(, {"name": "wall", "position": [0, 1.5, 2], "components": [{"type": "BoxCollider", "size": [60, 3, 0.2]}]})");
    walk(vec3(0), 0.5f);
    ASSERT_TRUE(cc->is_grounded());
    const float floor_height = where().y;
    EXPECT_GE(floor_height, 1.0f) << "the capsule's foot rests on the floor, at most a skin above it";
    EXPECT_LE(floor_height, 1.0f + cc->skin_width + 0.01f);
    // 45 degrees into the wall at 5 units per second for 2 seconds.
    walk(vec3(1, 0, 1) * (5 / std::sqrt(2.0f)), 2.0f);
    const vec3 p = where();
    // The wall's near face is at 2 - 0.1 = 1.9, and the capsule's radius of 0.5 keeps its centre
    // at 1.4 or less.
    EXPECT_LE(p.z, 1.9f - 0.5f + 1e-3f) << "never into the wall";
    EXPECT_GT(p.z, 1.3f) << "pressed up against it";
    // The share of the speed along the wall is 5 / sqrt(2), about 3.54, which gives 7.07 units in
    // 2 seconds; 6.5 allows for a small loss.
    EXPECT_GT(p.x, 6.5f) << "slid along it, keeping the speed along the wall";
    EXPECT_NEAR(p.y, floor_height, 0.02f);
    EXPECT_TRUE(cc->is_grounded());
    EXPECT_TRUE(cc->collision_flags() & collided_sides);
}

TEST_F(Character, ClimbsLowStepsAndGentleSlopesButNotHighOrSteepOnes) {
    // Each obstacle starts at x = 2 (steps) or meets the floor at x = 2.54 and 4 (ramps).
    struct Case {
        const char* obstacle;
        float climbed_height;  // the foot's height at x = 6 if it gets there; 0: stopped before x_limit
        // Read only when climbed_height is 0. The high step's face at 2 less the radius gives 1.5,
        // so 1.6 leaves a margin of 0.1.
        float x_limit;
    } cases[] = {
        {R"({"name": "step", "position": [7, 0.1, 0], "components": [{"type": "BoxCollider", "size": [10, 0.2, 4]}]})",
         0.2f, 0},
        {R"({"name": "step", "position": [7, 0.25, 0], "components": [{"type": "BoxCollider", "size": [10, 0.5, 4]}]})",
         0, 1.6f},
        {R"({"name": "ramp", "position": [6, 2, 0], "rotation": [0, 0, 30], "components": [{"type": "BoxCollider", "size": [8, 0.01, 4]}]})",
         2.0f, 0},
        {R"({"name": "ramp", "position": [6, 3.46, 0], "rotation": [0, 0, 60], "components": [{"type": "BoxCollider", "size": [8, 0.01, 4]}]})",
         0, 4.0f},
    };
    for (const Case& c : cases) {
        load_with_player(std::string(", ") + c.obstacle);
        // Clears the fall speed left by the previous obstacle, which would otherwise press this
        // player down from the start.
        move_direction = vec3(0);
        walk(vec3(0), 0.3f);
        // Covers 3 x 2 = 6 units, so a climber has to reach x = 6 with almost no ground lost to
        // the step or slope.
        walk(vec3(3, 0, 0), 2.0f);
        const vec3 p = where();
        if (c.climbed_height > 0) {
            EXPECT_NEAR(p.x, 6.0f, 0.3f) << c.obstacle;
            EXPECT_NEAR(p.y - 1, c.climbed_height, 0.2f) << c.obstacle;
        } else {
            EXPECT_LT(p.x, c.x_limit) << c.obstacle;
            // Standing height is about 1, so this also rules out a player that stopped in time but
            // crept part of the way up.
            EXPECT_LT(p.y, 1.1f) << c.obstacle;
        }
        EXPECT_TRUE(cc->is_grounded()) << c.obstacle;
    }
}

TEST_F(Character, WalksThroughADoorwayWhoseLintelIsLowerThanItsHeadPlusAStep) {
    // A house doorway 0.9 m wide with its lintel at 2.1 m, and the player's capsule (1.8 m, a 0.35 m
    // step): the head clears the lintel, the head lifted by a step does not.
    const std::string doorway =
        R"(, {"name": "wall_left", "position": [-1.475, 1.3, 3], "components": [{"type": "BoxCollider", "size": [2, 2.6, 0.15]}]},
             {"name": "wall_right", "position": [1.475, 1.3, 3], "components": [{"type": "BoxCollider", "size": [2, 2.6, 0.15]}]},
             {"name": "lintel", "position": [0, 2.35, 3], "components": [{"type": "BoxCollider", "size": [0.95, 0.5, 0.15]}]})";
    load_with_player(doorway);
    // The capsule is reshaped before the first move, so the player settles on the floor with these
    // sizes.
    cc->center = vec3(0, 0.92f, 0);
    cc->radius = 0.35f;
    cc->height = 1.8f;
    cc->step_offset = 0.35f;
    walk(vec3(0), 0.5f);
    // The head is 0.92 + 1.8 / 2 = 1.82 above the object's position. If it did not clear the
    // lintel here, the walk below would prove nothing.
    ASSERT_LT(where().y + 1.82f, 2.1f);
    walk(vec3(0, 0, 2), 3.0f);
    EXPECT_GT(where().z, 4.5f) << "stopped in the doorway";
    EXPECT_TRUE(cc->is_grounded());
}

TEST_F(Character, NeverPassesThroughAThinWallAtAnySpeed) {
    // At 600 units per second one move asks for 10 units, far past a wall 0.05 thick, so checking
    // only the end position would miss it.
    for (float speed : {5.0f, 11.5f, 60.0f, 600.0f}) {
        load_with_player(
            R"(, {"name": "wall", "position": [2, 1, 0], "components": [{"type": "BoxCollider", "size": [0.05, 4, 10]}]})");
        move_direction = vec3(0);
        walk(vec3(speed, 0, 0), 1.0f);
        EXPECT_LT(where().x, 2 - 0.025f - 0.5f + 1e-3f) << speed;
        // The lower bound makes sure the player reached the wall and did not merely stop early.
        EXPECT_GT(where().x, 1.3f) << speed;
    }
}

TEST_F(Character, FallsOffAnEdgeAndLandsBelow) {
    load_with_player(
        R"(, {"name": "ledge", "position": [0, 2.5, 0], "components": [{"type": "BoxCollider", "size": [2, 1, 2]}]})",
        vec3(0, 4.2f, 0));
    walk(vec3(0), 0.3f);
    ASSERT_TRUE(cc->is_grounded());
    // The tolerance is centred on half the skin, so it accepts heights from 4.0 to 4.0 plus
    // skin_width, with 0.01 to spare at both ends.
    EXPECT_NEAR(where().y, 4.0f + cc->skin_width / 2, cc->skin_width / 2 + 0.01f);
    // Moves 4 x 0.4 = 1.6 units, just beyond the point where the capsule's side clears the ledge.
    walk(vec3(4, 0, 0), 0.4f);  // off the edge at x = 1.5
    EXPECT_FALSE(cc->is_grounded());
    walk(vec3(0), 1.5f);
    EXPECT_TRUE(cc->is_grounded());
    EXPECT_NEAR(where().y, 1.0f + cc->skin_width / 2, cc->skin_width / 2 + 0.01f);
}

TEST_F(Character, ATeleportIsNotResistedAndADisabledControllerDoesNotMove) {
    load_with_player(
        R"(, {"name": "wall", "position": [3, 1.5, 0], "components": [{"type": "BoxCollider", "size": [0.2, 3, 10]}]},
        {"name": "arah_player_belajar", "position": [6, 0.2, 0]})");
    walk(vec3(0), 0.3f);
    cc->set_enabled(false);
    EXPECT_EQ(cc->move(vec3(-5, 0, 0)), 0);
    EXPECT_NEAR(where().x, 0, 1e-4f);
    // The marker's height of 0.2 is below standing height, so the capsule starts out overlapping
    // the floor; only x is checked afterwards.
    object("player").transform.set_position(object("arah_player_belajar").transform.position());
    cc->set_enabled(true);
    walk(vec3(1, 0, 0), 0.5f);
    EXPECT_NEAR(where().x, 6.5f, 0.05f) << "it walks on from where it was put, past the wall";
    // Placed while enabled it is not pulled back either.
    object("player").transform.set_position(vec3(-4, 1.1f, 0));
    walk(vec3(0), 0.2f);
    EXPECT_NEAR(where().x, -4, 1e-3f);
    EXPECT_TRUE(cc->is_grounded());
}

TEST_F(Character, PushedOutOfAShapeThatAppearedAroundIt) {
    load_with_player(
        R"(, {"name": "crate", "active": false, "position": [0.6, 1, 0], "components": [{"type": "BoxCollider"}]})");
    walk(vec3(0), 0.3f);
    object("crate").set_active(true);  // half a metre inside the capsule
    // There is no sideways input, so any change in x comes from the controller resolving the
    // overlap.
    walk(vec3(0), 0.2f);
    EXPECT_LT(where().x, 0.6f - 0.5f - 0.5f + 1e-3f);
    EXPECT_TRUE(cc->is_grounded());
}

TEST_F(Character, AStandingCharacterFeelsWhatMovesOrGoesAroundIt) {
    // It stood still long enough to settle, so every frame asked the same; then the world changed.
    struct Case {
        const char* what;
        const char* objects;
        float start_y;
        // A plain function pointer, so the lambdas cannot capture anything and receive the pad as
        // an argument.
        void (*change)(GameObject& pad);
        // The sign gives the direction that must be exceeded, and 0 means the axis must stay
        // within 0.05. For the wall, the face moves from 0.8 to 0.3, which puts the player at
        // -0.2, past the required -0.15.
        vec3 moved_at_least;  // from where it stood, per axis, signed
    };
    const Case cases[] = {
        {"the ground it stands on is switched off",
         R"(, {"name": "pad", "position": [0, 0.25, 0], "components": [{"type": "BoxCollider", "size": [2, 0.5, 2]}]})",
         1.6f, [](GameObject& pad) { pad.set_active(false); }, vec3(0, -0.45f, 0)},
        {"the ground it stands on is raised",
         R"(, {"name": "pad", "position": [0, 0.25, 0], "components": [{"type": "BoxCollider", "size": [2, 0.5, 2]}]})",
         1.6f, [](GameObject& pad) { pad.transform.translate(vec3(0, 0.2f, 0)); }, vec3(0, 0.15f, 0)},
        {"a wall slides into it",
         R"(, {"name": "pad", "position": [0.9, 1.5, 0], "components": [{"type": "BoxCollider", "size": [0.2, 3, 2]}]})",
         1.1f, [](GameObject& pad) { pad.transform.translate(vec3(-0.5f, 0, 0)); }, vec3(-0.15f, 0, 0)},
        {"a lift rises under it",
         R"(, {"name": "pad", "position": [0, 0.25, 0],
               "components": [{"type": "BoxCollider", "size": [2, 0.5, 2]}, {"type": "Rigidbody", "is_kinematic": true}]})",
         1.6f, [](GameObject& pad) { pad.transform.translate(vec3(0, 0.3f, 0)); }, vec3(0, 0.25f, 0)},
    };
    for (const Case& c : cases) {
        load_with_player(c.objects, vec3(0, c.start_y, 0));
        walk(vec3(0), 0.5f);
        ASSERT_TRUE(cc->is_grounded()) << c.what;
        // Taken after settling, so the initial drop onto the ground is not counted as movement.
        const vec3 before = where();
        c.change(object("pad"));
        walk(vec3(0), 1.0f);
        const vec3 moved = where() - before;
        for (int axis = 0; axis < 3; ++axis) {
            const float want = c.moved_at_least[axis];
            if (want < 0) {
                EXPECT_LT(moved[axis], want) << c.what << ", axis " << axis;
            } else if (want > 0) {
                EXPECT_GT(moved[axis], want) << c.what << ", axis " << axis;
            } else {
                EXPECT_NEAR(moved[axis], 0, 0.05f) << c.what << ", axis " << axis;
            }
        }
        EXPECT_TRUE(cc->is_grounded()) << c.what;
    }
}

}  // namespace
}  // namespace vid::testing
