// Ray casts: reach, layers, triggers, and what a hit reports.
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "tests/engine/physics_fixture.h"

namespace vid::testing {
namespace {

class Raycast : public PhysicsTest {
protected:
    PhysicsWorld& world() { return scene().service<PhysicsWorld>(); }
    // A camera at the origin looking down +z, as the interaction raycaster does.
    bool cast(RaycastHit& hit, float reach, LayerMask mask = LayerMask::default_raycast(),
              QueryTriggers triggers = QueryTriggers::use_global) {
        return world().raycast(vec3(0), vec3(0, 0, 1), hit, reach, mask, triggers);
    }
};

TEST_F(Raycast, HitsTheNearestTaggedBoxWithinReachAndMissesBeyondIt) {
    load(R"([
        {"name": "Camera"},
        {"name": "buku_tulis_kebuka", "tag": "benda", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}]},
        {"name": "wall", "tag": "rumah", "position": [0, 0, 4], "components": [{"type": "BoxCollider", "size": [3, 3, 0.2]}]}
    ])");
    // The book's near face is at z = 1.5, the wall's at 3.9.
    struct Case {
        float reach;
        const char* hit;
        float distance;
    } cases[] = {{1.4f, nullptr, 0},
                 {1.6f, "buku_tulis_kebuka", 1.5f},
                 {2.25f, "buku_tulis_kebuka", 1.5f},
                 {100.0f, "buku_tulis_kebuka", 1.5f}};
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = cast(hit, c.reach);
        EXPECT_EQ(got, c.hit != nullptr) << "reach " << c.reach;
        if (!got || !c.hit) continue;
        EXPECT_EQ(hit.game_object->name, c.hit);
        EXPECT_EQ(hit.game_object->tag, "benda");
        EXPECT_EQ(hit.collider, object(c.hit).get_component<BoxCollider>());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
    // With the book gone the wall is next.
    object("buku_tulis_kebuka").set_active(false);
    RaycastHit hit;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "wall");
    EXPECT_NEAR(hit.distance, 3.9f, 1e-3f);
    EXPECT_FALSE(cast(hit, 3.8f));
}

TEST_F(Raycast, TheIgnoreRaycastLayerIsNeverHitUnlessAskedFor) {
    load(R"([
        {"name": "glass", "layer": 2, "position": [0, 0, 1], "components": [{"type": "BoxCollider"}]},
        {"name": "door", "position": [0, 0, 3], "components": [{"type": "BoxCollider"}]}
    ])");
    RaycastHit hit;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "door");
    ASSERT_TRUE(cast(hit, 10, LayerMask::everything()));
    EXPECT_EQ(hit.game_object->name, "glass");
    EXPECT_FALSE(cast(hit, 10, LayerMask::only(2).without(2)));
    // Layers are read at the cast: moving the door to layer 2 hides it as well.
    object("door").layer = layers::ignore_raycast;
    EXPECT_FALSE(cast(hit, 10));
}

TEST_F(Raycast, TheSameRayAskedAgainSeesLayersTriggersAndSwitchesChangeAtOnce) {
    // The interaction raycaster asks the same ray every frame; these change between steps, and a ray
    // must see them at the very next cast, behind or in front of what it hit before.
    load(R"([
        {"name": "glass", "layer": 2, "position": [0, 0, 1], "components": [{"type": "BoxCollider"}]},
        {"name": "door", "position": [0, 0, 3], "components": [{"type": "BoxCollider"}]},
        {"name": "wall", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]}
    ])");
    RaycastHit hit;
    auto seen = [&] {
        return cast(hit, 10, LayerMask::default_raycast(), QueryTriggers::ignore) ? hit.game_object->name : "-";
    };
    EXPECT_EQ(seen(), "door");
    EXPECT_EQ(seen(), "door");
    object("glass").layer = 0;
    EXPECT_EQ(seen(), "glass") << "a collider the ray passed through before, now on a layer it sees";
    component<BoxCollider>("glass").is_trigger = true;
    EXPECT_EQ(seen(), "door");
    component<BoxCollider>("glass").is_trigger = false;
    EXPECT_EQ(seen(), "glass");
    object("glass").layer = layers::ignore_raycast;
    object("door").layer = layers::ignore_raycast;
    EXPECT_EQ(seen(), "wall");
    frames(1);
    EXPECT_EQ(seen(), "wall");
    object("door").layer = 0;
    EXPECT_EQ(seen(), "door");
    object("door").set_active(false);
    EXPECT_EQ(seen(), "wall");
    component<BoxCollider>("wall").set_enabled(false);
    EXPECT_EQ(seen(), "-");
    frames(1);
    component<BoxCollider>("wall").set_enabled(true);
    EXPECT_EQ(seen(), "wall");
}

TEST_F(Raycast, TriggersAreHitByDefaultAndCanBeIgnored) {
    load(R"([
        {"name": "volume", "position": [0, 0, 1], "components": [{"type": "BoxCollider", "is_trigger": true}]},
        {"name": "wall", "position": [0, 0, 3], "components": [{"type": "BoxCollider"}]}
    ])");
    RaycastHit hit;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "volume");
    ASSERT_TRUE(cast(hit, 10, LayerMask::default_raycast(), QueryTriggers::ignore));
    EXPECT_EQ(hit.game_object->name, "wall");
    world().queries_hit_triggers = false;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "wall");
    ASSERT_TRUE(cast(hit, 10, LayerMask::default_raycast(), QueryTriggers::collide));
    EXPECT_EQ(hit.game_object->name, "volume");
}

TEST_F(Raycast, ARayFromInsideAShapeDoesNotHitIt) {
    load(R"([
        {"name": "player", "components": [{"type": "CapsuleCollider"}]},
        {"name": "room", "components": [{"type": "SphereCollider", "radius": 3}]},
        {"name": "door", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]}
    ])");
    RaycastHit hit;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "door");
}

TEST_F(Raycast, FollowsCollidersThatMoveTurnScaleOrSwitchOff) {
    load(R"([
        {"name": "lokasi", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}]},
        {"name": "mesh", "position": [0, 0, 6], "rotation": [0, 90, 0],
         "components": [{"type": "MeshCollider", "mesh": "quad"}]}
    ])");
    RaycastHit hit;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "lokasi");

    object("lokasi").transform.local_scale = vec3(0);  // scaled to nothing: no shape at all
    frames(1);                                         // queries see moves from the next frame on
    ASSERT_TRUE(object("mesh").transform.local_rotation == quat_from_euler(vec3(0, 90, 0)));
    EXPECT_FALSE(cast(hit, 10)) << "the quad is turned edge-on to the ray";
    object("mesh").transform.local_rotation = quat(1, 0, 0, 0);
    frames(1);
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "mesh");
    EXPECT_NEAR(hit.distance, 6, 1e-3f);

    object("lokasi").transform.local_scale = vec3(2);
    object("lokasi").transform.local_position = vec3(0, 0, 4);
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "mesh") << "not yet in this frame";
    frames(1);
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "lokasi");
    EXPECT_NEAR(hit.distance, 3, 1e-3f);

    component<BoxCollider>("lokasi").set_enabled(false);
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "mesh");
    // Grown to 12 deep at scale 2 the box holds the ray's origin: the ray passes out of it to the mesh.
    component<BoxCollider>("lokasi").size = vec3(1, 1, 6);
    component<BoxCollider>("lokasi").set_enabled(true);  // switched on: seen at once
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "mesh");
}

// A collider switched off leaves its place to the next one switched on: that one is seen where it
// stands, under its own name, and follows its own parent, never the old one's pose.
TEST_F(Raycast, ACollidersPlaceLeftBehindServesTheNextAsNew) {
    load(R"([
        {"name": "pintu", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}]},
        {"name": "rak", "position": [0, 0, 5]},
        {"name": "kotak", "parent": "rak", "active": false, "position": [0, 0, 1],
         "components": [{"type": "SphereCollider", "radius": 0.5}]}
    ])");
    RaycastHit hit;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "pintu");

    object("pintu").set_active(false);
    object("kotak").set_active(true);
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "kotak");
    EXPECT_EQ(hit.collider, object("kotak").get_component<SphereCollider>());
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);

    object("rak").transform.local_position = vec3(0, 0, 3);  // the shelf moves the box with it
    frames(1);
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "kotak");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);

    object("kotak").set_active(false);
    object("pintu").set_active(true);  // back again, where it stood
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "pintu");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    object("pintu").set_active(false);
    EXPECT_FALSE(cast(hit, 10));
}

TEST_F(Raycast, AHitOnABodyNamesThePartThatWasHit) {
    load(R"([
        {"name": "cart", "position": [0, 0, 3], "components": [{"type": "Rigidbody", "is_kinematic": true}]},
        {"name": "seat", "parent": "cart", "position": [2, 0, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "frame", "parent": "cart", "components": [{"type": "BoxCollider", "size": [1, 1, 0.5]}]}
    ])");
    RaycastHit hit;
    ASSERT_TRUE(cast(hit, 10));
    EXPECT_EQ(hit.game_object->name, "frame");
    EXPECT_EQ(hit.rigidbody, &component<Rigidbody>("cart"));
    EXPECT_NEAR(hit.distance, 2.75f, 1e-3f);
    ASSERT_TRUE(world().raycast(vec3(2, 0, 0), vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.game_object->name, "seat");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

}  // namespace
}  // namespace vid::testing
