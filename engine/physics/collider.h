#pragma once
// A collider gives its object a shape in the physics world. On an object (or below an object) with
// a Rigidbody it is part of that body; otherwise it is static. A trigger collider is not solid: it
// reports bodies entering and leaving it instead.
//
// Contacts are events only when one side moves under physics: a Rigidbody (kinematic or not) or a
// CharacterController. Two static colliders never meet; collision events also need one side to be
// a non-kinematic body. Disabling a collider drops its contacts without exit events.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    bool is_trigger = false;

    // The body this collider is part of, or null for a static collider.
    Rigidbody* attached_rigidbody() const;
    PhysicsWorld* world() const { return world_; }

    // The shape's triangles in world space (the navigation mesh is built from them).
    virtual void world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const = 0;
    // The shape's centre in its object's local space.
    virtual vec3 local_center() const = 0;
    // A rough volume in world units, to weigh each collider's share of a body's centre of mass.
    virtual float world_volume() const = 0;

    // Shape fields may change at any time: the world rebuilds the shape before its next step.
    void prepare() override;
    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    PhysicsWorld* world_ = nullptr;
};

// What a solid contact reports to each side: the other collider, its body and object, where they met.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* game_object = nullptr;
    vec3 point{0.0f};
    vec3 normal{0.0f};  // from the other side toward this one
    vec3 relative_velocity{0.0f};
};

struct RaycastHit {
    vec3 point{0.0f};
    vec3 normal{0.0f};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* game_object = nullptr;
};

// Whether a query sees trigger colliders: the world's setting (which sees them), always, or never.
enum class QueryTriggers { use_global, collide, ignore };

}  // namespace vid
