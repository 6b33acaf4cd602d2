#pragma once
// A wheel of a vehicle: a ray from its object down the body's up axis finds the ground; a spring
// and damper hold the body up; the tyre's grip along and across the wheel follows slip curves;
// motor and brake torques spin and stop the wheel. It belongs to the Rigidbody on or above its
// object and works on the body during every fixed step.
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

namespace vid {

class Rigidbody;
class PhysicsWorld;

struct JointSpring {
    float spring = 35000;
    float damper = 4500;
    float target_position = 0.5f;  // the rest point along the travel: 0 fully compressed, 1 fully extended
};

// Grip as a multiple of the load on the wheel, by slip: rising to the extremum, then settling to
// the asymptote.
struct WheelFrictionCurve {
    float extremum_slip = 0.4f;
    float extremum_value = 1;
    float asymptote_slip = 0.8f;
    float asymptote_value = 0.5f;
    float stiffness = 1;

    float evaluate(float slip) const;
};

struct WheelHit {
    vec3 point{0.0f};
    vec3 normal{0.0f};
    vec3 forward_dir{0.0f};
    vec3 sideways_dir{0.0f};
    float force = 0;         // the suspension's push, in newtons
    float forward_slip = 0;  // negative while the tyre drives, positive while it brakes
    float sideways_slip = 0;
    Collider* collider = nullptr;
};

class WheelCollider : public Component {
public:
    vec3 center{0.0f};
    float radius = 0.5f;
    float mass = 20;
    float wheel_damping_rate = 0.25f;
    float suspension_distance = 0.3f;
    float force_app_point_distance = 0;
    JointSpring suspension_spring;
    WheelFrictionCurve forward_friction;
    WheelFrictionCurve sideways_friction{0.2f, 1, 0.5f, 0.75f, 1};

    float motor_torque = 0;
    float brake_torque = 0;
    float steer_angle = 0;  // degrees about the body's up axis

    float rpm() const;
    bool is_grounded() const { return grounded_; }
    bool get_ground_hit(WheelHit& hit) const;
    // The wheel's centre and rotation (steering and spin) for drawing it.
    void get_world_pose(vec3& position, quat& rotation) const;
    Rigidbody* attached_rigidbody() const { return body_; }

    void awake() override;
    void on_enable() override;
    void on_disable() override;

    // One fixed step: suspension and tyre forces on the body, the wheel's own spin.
    void simulate(PhysicsWorld& world, float dt);

private:
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    bool grounded_ = false;
    WheelHit hit_;
    float angular_velocity_ = 0;  // radians per second
    float spin_angle_ = 0;
    float compression_ = 0;  // how far the suspension is pushed in, 0 to suspension_distance
};

template <>
struct FieldCodec<JointSpring> {
    static std::string name() { return "spring"; }
    static bool decode(const Json& j, JointSpring& out, const RefResolver&, std::string& error);
    static Json encode(const JointSpring& v);
};

template <>
struct FieldCodec<WheelFrictionCurve> {
    static std::string name() { return "friction curve"; }
    static bool decode(const Json& j, WheelFrictionCurve& out, const RefResolver&, std::string& error);
    static Json encode(const WheelFrictionCurve& v);
};

}  // namespace vid
