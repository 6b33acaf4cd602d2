/*
 * Simulates a wheel as a ray cast down from its mount instead of a rolling shape. Each simulate
 * call turns the wheel by its motor, probes the ground, works out the suspension load and from it
 * the tyre's grip, then pushes the rigid body above it and any dynamic body below. Those pushes
 * are forces that Bullet gathers, so simulate has to run before the world steps. Spin speed and
 * angle carry over from step to step, and the pose, rpm and ground hit report what the last call
 * left. The rest reads and writes the spring and friction settings as JSON.
 */
#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace vid {

namespace {

constexpr float min_slip_speed = 0.5f;  // below this the slip ratios are taken against it, not 0

float sign(float v) { return v < 0 ? -1.0f : v > 0 ? 1.0f : 0.0f; }

float smoothstep(float t) { return t * t * (3 - 2 * t); }

// The mass one wheel's push at `point` along `dir` may count on: what the body offers there
// (counting how easily it turns about that point), shared with the other wheels pushing at once,
// so that together they never overshoot in a step.
float effective_mass(const btRigidBody& body, vec3 point, vec3 dir, int wheels) {
    // A push through the centre of mass has no lever arm and meets the full mass; off centre the
    // body also turns, so it offers less. A body of 1000 pushed through its centre by four wheels
    // gives 250 to each.
    const btVector3 rn = (to_bt(point) - body.getCenterOfMassPosition()).cross(to_bt(dir));
    const float inverse = float(body.getInvMass() + rn.dot(body.getInvInertiaTensorWorld() * rn));
    // A body that cannot be moved has inverse mass 0 and gets a large finite mass instead of a
    // division by zero.
    return (inverse > 0 ? 1.0f / inverse : 1e6f) / float(std::max(wheels, 1));
}

}  // namespace

// Grip for a slip of either sign. With extremum (0.4, 1), asymptote (0.8, 0.5) and stiffness 1,
// slip 0.2 gives 1 * 0.5 * 1.5 = 0.75, slip 0.4 the peak of 1, slip 0.6 falls half way to 0.75,
// and from 0.8 on it stays 0.5.
float WheelFrictionCurve::evaluate(float slip) const {
    const float s = std::abs(slip);
    float value;
    if (extremum_slip <= 0 || s >= asymptote_slip) {
        value = asymptote_value;
    } else if (s <= extremum_slip) {
        // Rising with a steep start and a flat top at the extremum.
        const float t = s / extremum_slip;
        value = extremum_value * t * (2 - t);
    } else {
        const float t = (s - extremum_slip) / std::max(asymptote_slip - extremum_slip, 1e-6f);
        value = extremum_value + (asymptote_value - extremum_value) * smoothstep(t);
    }
    return std::max(0.0f, value * stiffness);
}

void WheelCollider::awake() { world_ = &scene().service<PhysicsWorld>(); }

void WheelCollider::on_enable() { world_->add_wheel(*this); }

void WheelCollider::on_disable() {
    world_->remove_wheel(*this);
    grounded_ = false;
}

float WheelCollider::rpm() const { return angular_velocity_ * 60.0f / (2 * 3.14159265f); }

bool WheelCollider::get_ground_hit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::get_world_pose(vec3& position, quat& rotation) const {
    const vec3 up = transform().up();
    // With no compression the wheel hangs the whole suspension distance below its mount; a
    // distance of 0.3 compressed by 0.1 puts it 0.2 below.
    const float travel = std::max(suspension_distance, 0.0f) - compression_;
    position = transform().transform_point(center) - up * travel;
    // Read from the right: spin about the wheel's own x axis, then the object's rotation, then
    // steering about the object's up axis.
    rotation = glm::angleAxis(glm::radians(steer_angle), up) * transform().rotation() *
               glm::angleAxis(spin_angle_, vec3(1, 0, 0));
}

void WheelCollider::simulate(PhysicsWorld& world, float dt) {
    body_ = game_object().get_component_in_parent<Rigidbody>();
    const float r = std::max(radius, 0.01f);
    // The inertia of a solid disc, half of mass times radius squared. The floors on mass and
    // radius keep the divisions by it finite.
    const float inertia = 0.5f * std::max(mass, 0.01f) * r * r;
    auto spin = [&](float torque) { angular_velocity_ += torque / inertia * dt; };
    auto brake = [&] {
        // The most speed the brake can take away this step. A slower wheel stops dead, so braking
        // never turns it backwards.
        const float stop = std::max(brake_torque, 0.0f) / inertia * dt;
        angular_velocity_ =
            std::abs(angular_velocity_) <= stop ? 0.0f : angular_velocity_ - sign(angular_velocity_) * stop;
    };
    spin(motor_torque);
    // The factor is capped at 1, so strong damping stops the wheel at most and cannot reverse it.
    angular_velocity_ -= angular_velocity_ * std::min(1.0f, std::max(wheel_damping_rate, 0.0f) * dt / inertia);

    // Contact is cleared before the early returns below, so a wheel without a usable body or
    // ground reports no old hit.
    grounded_ = false;
    hit_ = WheelHit{};
    if (!body_ || !body_->is_active_and_enabled() || body_->is_kinematic || !body_->bullet_body()) {
        compression_ = 0;
        brake();
        spin_angle_ += angular_velocity_ * dt;
        return;
    }
    const vec3 up = transform().up();
    const vec3 mount = transform().transform_point(center);
    const float travel = std::max(suspension_distance, 0.0f);
    RaycastHit ground;
    // The ray reaches just to the bottom of the fully extended wheel. The wheel's own body is
    // skipped, or its colliders could be taken for ground.
    if (!world.raycast_ground(mount, -up, travel + r, body_, ground)) {
        compression_ = 0;
        brake();
        spin_angle_ += angular_velocity_ * dt;
        return;
    }
    grounded_ = true;

    // The body's share that rests on this wheel.
    const int wheels = world.wheels_under(*body_);
    const float share = std::max(body_->mass, 1e-3f) / float(std::max(wheels, 1));
    const float g = glm::length(world.gravity());

    // Suspension: holds the share's weight at the target position and springs and damps about it.
    // The spring is integrated implicitly (solved for the end of the step), so stiff springs on
    // light bodies stay steady at the fixed step.
    const float pushed = travel + r - ground.distance;
    compression_ = std::clamp(pushed, 0.0f, travel);
    const float extension = travel - compression_;
    const float target = std::clamp(suspension_spring.target_position, 0.0f, 1.0f) * travel;
    vec3 v = body_->point_velocity(ground.point);
    // Springs and tyres work on the speed relative to the ground, so a wheel resting on a moving
    // body does not slip against it.
    if (ground.rigidbody) v -= ground.rigidbody->point_velocity(ground.point);
    const float v_up = glm::dot(v, up);
    const btRigidBody& rigid = *body_->bullet_body();
    const vec3 centre = mount - up * (ground.distance - r);
    // The contact point raised by force_app_point_distance; raising it towards the centre of mass
    // shortens the lever with which tyre forces tilt the body.
    const vec3 at = centre - up * (r - force_app_point_distance);
    const float m_up = effective_mass(rigid, at, up, wheels);
    float k = std::max(suspension_spring.spring, 0.0f);
    float error = target - extension;
    if (pushed > travel) {  // past full compression: the bump stop, ten times as stiff
        error += 9 * (pushed - travel);
    }
    const float c = std::max(suspension_spring.damper, 0.0f);
    // Solves m * (v_next - v) / dt = k * (error - dt * v_next) - c * v_next for v_next. With m
    // 250, k 35000, c 1500, dt 0.02, error 0.05 and v 0 it is 0.14 / 1.176 = 0.119, a force of
    // about 1488 on top of the weight.
    const float v_next = (v_up + dt * k * error / m_up) / (1 + dt * dt * k / m_up + dt * c / m_up);
    // At the target and at rest this is just the wheel's share of the weight. It stops at 0
    // because the ground can push but not pull.
    const float load = std::max(share * g + m_up * (v_next - v_up) / dt, 0.0f);

    // Tyre frame on the ground.
    const vec3 n = ground.normal;
    const vec3 heading = glm::angleAxis(glm::radians(steer_angle), up) * transform().forward();
    vec3 forward = heading - n * glm::dot(heading, n);
    // A heading that points straight along the ground normal leaves nothing in the ground plane,
    // and normalizing it would divide by zero.
    if (glm::length(forward) < 1e-4f) forward = glm::cross(transform().right(), n);
    forward = glm::normalize(forward);
    const vec3 side = glm::normalize(glm::cross(n, forward));
    const float v_long = glm::dot(v, forward);
    const float v_lat = glm::dot(v, side);

    // Along the wheel: the grip the curve allows, but never more than evens out wheel and ground
    // this step (so slow and stopped wheels settle instead of shaking).
    const float slip_speed = angular_velocity_ * r - v_long;
    // Positive when the tread outruns the ground: tread speed 11 at road speed 10 gives 0.1.
    const float slip = slip_speed / std::max(std::abs(v_long), min_slip_speed);
    const float m_long = effective_mass(rigid, ground.point, forward, wheels);
    // A force changes the tread speed by r * r / inertia and the body's by 1 / m_long per unit of
    // force and time; this is the force that closes the gap between them in one step.
    const float even_out = std::abs(slip_speed) / (dt * (r * r / inertia + 1.0f / m_long));
    const float fx = sign(slip_speed) * std::min(forward_friction.evaluate(slip) * load, even_out);
    angular_velocity_ -= fx * r / inertia * dt;
    // The brake comes after the ground has turned the wheel, so a strong one can still hold it
    // locked at zero.
    brake();

    const float side_slip = v_lat / std::max(std::abs(v_long), min_slip_speed);
    // The force that would just cancel the sideways speed this step; more would throw the body
    // back the other way.
    const float side_stop = std::abs(v_lat) * effective_mass(rigid, ground.point, side, wheels) / dt;
    const float fy = -sign(v_lat) * std::min(sideways_friction.evaluate(side_slip) * load, side_stop);

    const vec3 force = up * load + forward * fx + side * fy;
    body_->add_force_at_position(force, at);
    if (ground.rigidbody && !ground.rigidbody->is_kinematic)
        ground.rigidbody->add_force_at_position(-force, ground.point);

    hit_.point = ground.point;
    hit_.normal = n;
    hit_.forward_dir = forward;
    hit_.sideways_dir = side;
    hit_.force = load;
    hit_.forward_slip = -slip;
    hit_.sideways_slip = side_slip;
    hit_.collider = ground.collider;
    spin_angle_ += angular_velocity_ * dt;
}

// --- scene data: {"spring": 35000, "damper": 1500, "target_position": 0.5}; keys left out keep their value ---

namespace {

struct FloatKey {
    const char* key;
    float* value;
};

// Values are written as they are read, so a failure can leave some already changed; callers pass
// pointers into a copy. An unknown key is an error, which catches misspelt settings.
bool decode_keys(const Json& j, std::initializer_list<FloatKey> keys, const RefResolver& r, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    for (auto& [k, v] : j.items()) {
        const FloatKey* found = nullptr;
        for (auto& key : keys)
            if (k == key.key) found = &key;
        if (!found) {
            error = "unknown key \"" + k + "\"";
            return false;
        }
        if (!FieldCodec<float>::decode(v, *found->value, r, error)) {
            error = k + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

bool FieldCodec<JointSpring>::decode(const Json& j, JointSpring& out, const RefResolver& r, std::string& error) {
    // Starting from the current value keeps the keys left out, and out is assigned only once every
    // key has decoded.
    JointSpring s = out;
    if (!decode_keys(j, {{"spring", &s.spring}, {"damper", &s.damper}, {"target_position", &s.target_position}}, r,
                     error))
        return false;
    out = s;
    return true;
}

Json FieldCodec<JointSpring>::encode(const JointSpring& v) {
    return Json{{"spring", v.spring}, {"damper", v.damper}, {"target_position", v.target_position}};
}

bool FieldCodec<WheelFrictionCurve>::decode(const Json& j, WheelFrictionCurve& out, const RefResolver& r,
                                            std::string& error) {
    WheelFrictionCurve c = out;
    if (!decode_keys(j,
                     {{"extremum_slip", &c.extremum_slip},
                      {"extremum_value", &c.extremum_value},
                      {"asymptote_slip", &c.asymptote_slip},
                      {"asymptote_value", &c.asymptote_value},
                      {"stiffness", &c.stiffness}},
                     r, error))
        return false;
    out = c;
    return true;
}

// These names have to match those in decode, which would reject a saved curve holding any other
// key.
Json FieldCodec<WheelFrictionCurve>::encode(const WheelFrictionCurve& v) {
    return Json{{"extremum_slip", v.extremum_slip},
                {"extremum_value", v.extremum_value},
                {"asymptote_slip", v.asymptote_slip},
                {"asymptote_value", v.asymptote_value},
                {"stiffness", v.stiffness}};
}

VID_REGISTER(WheelCollider) {
    FIELD(center);
    FIELD(radius);
    FIELD(mass);
    FIELD(wheel_damping_rate);
    FIELD(suspension_distance);
    FIELD(force_app_point_distance);
    FIELD(suspension_spring);
    FIELD(forward_friction);
    FIELD(sideways_friction);
    FIELD(motor_torque);
    FIELD(brake_torque);
    FIELD(steer_angle);
}

}  // namespace vid
