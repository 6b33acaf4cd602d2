/*
 * Passes velocity, force and torque calls to the Bullet body in body_, and tells the PhysicsWorld
 * fetched in awake when the component is switched on or off or its centre of mass changes. Without
 * a Bullet body, velocities read as zero and writes do nothing; velocity, force and torque writes
 * are also dropped while is_kinematic is set. Each write that gets through activates the body,
 * because Bullet does not move a sleeping one.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/reflection.h"
#include "engine/physics/bullet_math.h"

namespace vid {

void Rigidbody::prepare() { scene().service<PhysicsWorld>().make_room_for_body(); }

void Rigidbody::awake() { world_ = &scene().service<PhysicsWorld>(); }

void Rigidbody::on_enable() { world_->add_body(*this); }

void Rigidbody::on_disable() { world_->remove_body(*this); }

vec3 Rigidbody::velocity() const { return body_ ? to_vec3(body_->getLinearVelocity()) : vec3(0.0f); }

void Rigidbody::set_velocity(vec3 v) {
    if (!body_ || is_kinematic) return;
    body_->setLinearVelocity(to_bt(v));
    body_->activate(true);
}

vec3 Rigidbody::angular_velocity() const { return body_ ? to_vec3(body_->getAngularVelocity()) : vec3(0.0f); }

void Rigidbody::set_angular_velocity(vec3 w) {
    if (!body_ || is_kinematic) return;
    body_->setAngularVelocity(to_bt(w));
    body_->activate(true);
}

vec3 Rigidbody::center_of_mass() const {
    // The world may still have to compute com_ from the current colliders, so it is brought up to
    // date before the read.
    if (world_) world_->sync();
    return com_;
}

void Rigidbody::set_center_of_mass(vec3 local) {
    // Setting the same centre again returns here, so a script may do it every frame without
    // causing a rebuild.
    if (custom_com_ && local == com_) return;
    custom_com_ = true;
    com_ = local;
    // The world rebuilds the body around its new centre before the next step, keeping its motion.
    if (world_) world_->body_changed(*this);
}

void Rigidbody::reset_center_of_mass() {
    if (!custom_com_) return;
    custom_com_ = false;
    if (world_) world_->body_changed(*this);
}

vec3 Rigidbody::world_center_of_mass() const {
    if (world_) world_->sync();
    return transform().position() + transform().rotation() * com_offset_;
}

vec3 Rigidbody::point_velocity(vec3 world_point) const {
    if (!body_) return vec3(0.0f);
    // Bullet takes the point relative to the centre of mass, in world axes, and adds the part of
    // the velocity that comes from turning.
    return to_vec3(body_->getVelocityInLocalPoint(to_bt(world_point) - body_->getCenterOfMassPosition()));
}

void Rigidbody::add_force(vec3 force, ForceMode mode) {
    if (!body_ || is_kinematic) return;
    const btVector3 f = to_bt(force);
    const float m = std::max(mass, 1e-4f);
    // Bullet gathers forces until the next step but applies impulses to the velocity at once. The
    // two mass-free modes multiply by mass to cancel Bullet's division: a velocity_change of 3 on
    // a mass of 2 is an impulse of 6.
    switch (mode) {
    case ForceMode::force: body_->applyCentralForce(f); break;
    case ForceMode::acceleration: body_->applyCentralForce(f * m); break;
    case ForceMode::impulse: body_->applyCentralImpulse(f); break;
    case ForceMode::velocity_change: body_->applyCentralImpulse(f * m); break;
    }
    body_->activate(true);
}

void Rigidbody::add_torque(vec3 torque, ForceMode mode) {
    if (!body_ || is_kinematic) return;
    const btVector3 t = to_bt(torque);
    switch (mode) {
    case ForceMode::force: body_->applyTorque(t); break;
    case ForceMode::impulse: body_->applyTorqueImpulse(t); break;
    // Per unit of inertia: the change in angular velocity the caller asked for.
    case ForceMode::acceleration: body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * t); break;
    // Inverting the inverse inertia gives the inertia tensor in world axes, so the angular
    // velocity changes by t itself.
    case ForceMode::velocity_change: body_->applyTorqueImpulse(body_->getInvInertiaTensorWorld().inverse() * t); break;
    }
    body_->activate(true);
}

void Rigidbody::add_force_at_position(vec3 force, vec3 world_point, ForceMode mode) {
    if (!body_ || is_kinematic) return;
    const btVector3 rel = to_bt(world_point) - body_->getCenterOfMassPosition();
    btVector3 f = to_bt(force);
    if (mode == ForceMode::acceleration || mode == ForceMode::velocity_change) f *= std::max(mass, 1e-4f);
    if (mode == ForceMode::force || mode == ForceMode::acceleration)
        body_->applyForce(f, rel);
    else
        body_->applyImpulse(f, rel);
    body_->activate(true);
}

void Rigidbody::wake_up() {
    if (body_) body_->activate(true);
}

bool Rigidbody::is_sleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

VID_REGISTER(Rigidbody) {
    FIELD(mass);
    FIELD(drag);
    FIELD(angular_drag);
    FIELD(use_gravity);
    FIELD(is_kinematic);
}

}  // namespace vid
