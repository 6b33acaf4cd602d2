// The flat colliders of the stitching game and the circle cast that finds them.
#include "engine/physics/physics_2d.h"
#include "tests/engine/physics_fixture.h"

namespace vid::testing {
namespace {

// Loads small scenes of 2D colliders and casts circles at them, checking which object is found,
// how far the circle travelled, and how layer, scale, removal and active state change the answer.
// A test calls load first and then queries; world() fetches the service from the scene at each
// call, so no pointer to it is kept. A cast with a zero direction serves as an overlap test at one
// point.
class Flat : public PhysicsTest {
protected:
    Physics2D& world() { return scene().service<Physics2D>(); }
};

TEST_F(Flat, ACircleCastAtAPointFindsCirclesWithinTheSumOfTheRadii) {
    load(R"([
        {"name": "Circle1_biru", "position": [0, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 2.56}]}
    ])");
    // The reach is 2.56 + 0.25 = 2.81, so 2.80 hits and 2.82 misses. The point (2.5, 2.5) is about
    // 3.54 away and misses although each coordinate is below 2.81, which rules out a box test.
    struct Case {
        vec2 at;
        bool hit;
    } cases[] = {{{2.7f, 0}, true}, {{0, -2.7f}, true}, {{3, 0}, false},    {{2.5f, 2.5f}, false},
                 {{0, 0}, true},    {{2.80f, 0}, true}, {{2.82f, 0}, false}};
    for (const Case& c : cases) {
        // With a zero direction the length of 1 must add no reach, or the case at 2.82 would hit.
        const RaycastHit2D hit = world().circle_cast(c.at, 0.25f, vec2(0), 1, LayerMask::everything());
        EXPECT_EQ(bool(hit), c.hit) << c.at.x << ", " << c.at.y;
        if (hit) {
            EXPECT_EQ(hit.game_object->name, "Circle1_biru");
            EXPECT_EQ(hit.distance, 0);
        }
    }
}

TEST_F(Flat, TheMaskScaleAndRemovalDecideWhatIsFound) {
    load(R"([
        {"name": "circles", "position": [10, 0, 0], "scale": [2, 2, 1]},
        {"name": "Circle2", "parent": "circles", "layer": 9, "position": [1, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 1}]},
        {"name": "Circle3", "parent": "circles", "layer": 10, "position": [1, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 1}]}
    ])");
    // Circle2 sits at x = 12 with radius 2 (scaled).
    const vec2 at(13.9f, 0);
    // Both circles lie in the same place, so only the mask can decide which one is returned.
    EXPECT_EQ(world().circle_cast(at, 0.25f, vec2(0), 1, LayerMask::only(9)).game_object, &object("Circle2"));
    EXPECT_EQ(world().circle_cast(at, 0.25f, vec2(0), 1, LayerMask::only(10)).game_object, &object("Circle3"));
    EXPECT_EQ(world().circle_cast(at, 0.25f, vec2(0), 1, LayerMask::everything()).game_object, &object("Circle2"))
        << "equally near: the one enabled first";
    EXPECT_FALSE(world().circle_cast(at, 0.25f, vec2(0), 1, LayerMask::only(11)));
    EXPECT_EQ(world().overlap_circle_all(at, 0.25f, LayerMask::everything()).size(), 2u);

    // A hit circle loses its collider; a fresh one of radius 2.56 takes its place after a reset.
    Collider2D* old = object("Circle2").get_component<CircleCollider2D>();
    scene().destroy(*old);
    frames(1);
    EXPECT_FALSE(world().circle_cast(at, 0.25f, vec2(0), 1, LayerMask::only(9)));
    auto* fresh = object("Circle2").add_component<CircleCollider2D>();
    // No frame runs before the next cast, so the query has to see the new radius at once. The
    // parent's scale makes it 5.12, and with 0.25 added it reaches 5.37, just past the 5.3 asked
    // for.
    fresh->radius = 2.56f;
    EXPECT_TRUE(world().circle_cast(vec2(12 + 5.3f, 0), 0.25f, vec2(0), 1, LayerMask::only(9)));
    object("circles").set_active(false);
    EXPECT_FALSE(world().circle_cast(at, 0.25f, vec2(0), 1, LayerMask::everything()));
}

TEST_F(Flat, CastsAlongADirectionStopAtTheFirstShapeInTheWay) {
    load(R"([
        {"name": "garis_biru", "components": [{"type": "EdgeCollider2D", "points": [[5, -1], [5, 1], [7, 1]], "edge_radius": 0.1}]},
        {"name": "Circle4", "position": [9, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 1}]}
    ])");
    // Circle4 would stop the cast at 7.5, so the line's 4.4 must win as the nearer hit.
    RaycastHit2D hit = world().circle_cast(vec2(0), 0.5f, vec2(1, 0), 20, LayerMask::everything());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.game_object->name, "garis_biru");
    EXPECT_NEAR(hit.distance, 5 - 0.1f - 0.5f, 1e-4f);
    hit = world().circle_cast(vec2(0, -3), 0.5f, vec2(1, 0), 20, LayerMask::everything());
    EXPECT_FALSE(hit) << "passes below the line and the circle";
    hit = world().circle_cast(vec2(0, 0.5f), 0.5f, vec2(1, 0), 3, LayerMask::everything());
    EXPECT_FALSE(hit) << "too short to reach the line";
    hit = world().circle_cast(vec2(20, 0), 0.5f, vec2(-1, 0), 20, LayerMask::everything());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.game_object->name, "Circle4");
    EXPECT_NEAR(hit.distance, 20 - 9 - 1.5f, 1e-4f);
    // Touching a segment's end counts: the end cap is round.
    EXPECT_TRUE(world().circle_cast(vec2(7.55f, 1), 0.5f, vec2(0), 1, LayerMask::everything()));
}

}  // namespace
}  // namespace vid::testing
