#pragma once
// A body moved by physics. Its shape is every solid collider on its object and below it; trigger
// colliders there follow it. A kinematic body is moved by its object (scripts, animation) and
// carries what rests on it; a dynamic one is moved by forces, gravity and contacts and writes its
// pose back to its object after every step. Setting the object's pose teleports a dynamic body.
#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/physics/physics_world.h"

namespace vid {

enum class ForceMode { force, impulse, velocity_change, acceleration };

class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  // linear damping per second, as a fraction of velocity
    float angular_drag = 0.05f;
    bool use_gravity = true;
    bool is_kinematic = false;  // may change at any time; the body switches before the next step

    vec3 velocity() const;
    void set_velocity(vec3 v);
    vec3 angular_velocity() const;  // radians per second, world axes
    void set_angular_velocity(vec3 w);
    // The centre of mass in the object's local space; by default the middle of its colliders.
    vec3 center_of_mass() const;
    void set_center_of_mass(vec3 local);
    void reset_center_of_mass();
    vec3 world_center_of_mass() const;
    vec3 point_velocity(vec3 world_point) const;

    void add_force(vec3 force, ForceMode mode = ForceMode::force);
    void add_torque(vec3 torque, ForceMode mode = ForceMode::force);
    void add_force_at_position(vec3 force, vec3 world_point, ForceMode mode = ForceMode::force);
    void wake_up();
    bool is_sleeping() const;

    void prepare() override;
    void awake() override;
    void on_enable() override;
    void on_disable() override;

    btRigidBody* bullet_body() const { return body_; }

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    PhysicsWorld* world_ = nullptr;
    btRigidBody* body_ = nullptr;
    bool custom_com_ = false;
    vec3 com_{0.0f};         // local, valid when custom_com_ or after the world computed it
    vec3 com_offset_{0.0f};  // the centre of mass from the object's origin, in the object's rotated frame
};

}  // namespace vid
