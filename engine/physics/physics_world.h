#pragma once
// The scene's physics: Bullet's world with every enabled collider, rigid body and wheel of the scene.
// Each fixed step brings static and kinematic shapes to their objects' poses, runs the wheels,
// steps the world, writes dynamic bodies back to their objects and reports the contacts that
// started or ended (trigger enter and exit, collision enter) to the components of both objects.
// Created on first use by a collider or body.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/scene.h"

class btCollisionWorld;
class btCollisionObject;
class btConvexShape;
class btRigidBody;

namespace vid {

class Rigidbody;
class WheelCollider;
class CharacterController;

struct SweepHit {
    float fraction = 1;
    vec3 point{0.0f};
    vec3 normal{0.0f};
    Collider* collider = nullptr;
};

class PhysicsWorld : public SceneService {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    static constexpr float default_ray_length = 10000.0f;  // "no limit" in a game of small houses

    // Whether queries that leave it to the world see trigger colliders (they do unless told otherwise).
    bool queries_hit_triggers = true;
    vec3 gravity() const;
    void set_gravity(vec3 g);

    // The nearest collider the ray meets within max_distance on the mask's layers. A ray that starts
    // inside a collider does not hit that collider. Queries see colliders where they stood at the
    // last step or at the frame's first query (moves later in the same frame show from the next
    // frame); colliders switched on or off are seen at once.
    bool raycast(vec3 origin, vec3 direction, RaycastHit& hit,
                 float max_distance = std::numeric_limits<float>::infinity(),
                 LayerMask mask = LayerMask::default_raycast(), QueryTriggers triggers = QueryTriggers::use_global);
    // Every collider a sphere overlaps, in the order they were enabled.
    std::vector<Collider*> overlap_sphere(vec3 center, float radius, LayerMask mask = LayerMask::everything(),
                                          QueryTriggers triggers = QueryTriggers::use_global);
    // Every collider a box (its centre, half its size, its turn) overlaps, in the order they were enabled.
    std::vector<Collider*> overlap_box(vec3 center, vec3 half_extents, quat rotation,
                                       LayerMask mask = LayerMask::everything(),
                                       QueryTriggers triggers = QueryTriggers::use_global);
    // The same into the caller's list (kept from query to query, a box cast every frame costs no
    // allocation).
    void overlap_box(vec3 center, vec3 half_extents, quat rotation, std::vector<Collider*>& found,
                     LayerMask mask = LayerMask::everything(), QueryTriggers triggers = QueryTriggers::use_global);

    void fixed_step(float dt) override;

    // --- used by the physics components ---
    // Room for `c`'s entry, made when its scene begins: colliders the story switches on later (the
    // axe, the legs, props shown at a moment) then cost no allocation when they come.
    void make_room_for(const Collider& c);
    void add_collider(Collider& c);
    void remove_collider(Collider& c);
    // The same for a rigid body's entry (its list of parts and its place in the list of bodies).
    void make_room_for_body();
    void add_body(Rigidbody& b);
    void remove_body(Rigidbody& b);
    void body_changed(Rigidbody& b);
    void add_wheel(WheelCollider& w);
    void remove_wheel(WheelCollider& w);
    // How many of the live wheels hold up `body` (each carries its share of the body's weight).
    int wheels_under(const Rigidbody& body) const;
    bool is_registered(const Collider* c) const;
    // Brings shapes, bodies and static poses up to date with their objects. Steps and queries do it
    // themselves; a character controller calls it before it moves.
    void sync();
    // The same at most once a frame, unless colliders or bodies came or went.
    void sync_for_query();
    // Moves a collider's own collision object to its object's pose at once (a character after a move).
    void sync_pose(Collider& c);
    // What queries see changes when a collider or body moves, changes shape, comes or goes: each
    // change is counted, with the box it touched (where the thing was and where it is now).
    // changed_near tells whether any change since the count `since` touched the box; it says yes
    // when the log of changes no longer reaches back that far.
    std::uint64_t changes() const;
    bool changed_near(std::uint64_t since, vec3 min, vec3 max) const;
    btCollisionWorld& bullet();
    Collider* collider_of(const btCollisionObject* object, int child_index) const;
    // Sweeps a convex shape from one point to another against solid colliders, skipping `ignore`.
    // Contacts the shape moves away from are not hits.
    bool sweep(const btConvexShape& shape, vec3 from, vec3 to, const Collider* ignore, SweepHit& hit);
    // A ray against solid colliders only, skipping one body's own colliders (a wheel's ground probe).
    bool raycast_ground(vec3 origin, vec3 direction, float max_distance, const Rigidbody* ignore, RaycastHit& hit);

    struct Impl;

private:
    bool sees_triggers(QueryTriggers triggers) const;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vid
