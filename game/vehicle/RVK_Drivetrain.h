#pragma once
// The wheelchair's drivetrain: every physics step it turns the driver inputs into steering angles,
// motor torque on the traction wheels and brake torque, keeps its speed in km/h and picks the
// gear: holding the brake near standstill for 0.1 s selects reverse, where the brake drives
// backward and the throttle brakes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace vid {

class RVK_Wheel;
class RVK_InputProcessor;
class Rigidbody;

struct RVK_DrivetrainWheel {
    GameObject* wheelTransform = nullptr;  // the visual wheel
    RVK_Wheel* wheelCollider = nullptr;
    bool isSteering = false;
    float steeringAngle = 25;  // degrees at full lock
    bool isTraction = false;
    bool isBrake = false;
    bool isHandbrake = false;
};

class RVK_Drivetrain : public Component {
public:
    std::vector<RVK_DrivetrainWheel> wheels;
    GameObject* COM = nullptr;  // centre-of-mass marker, a child of the vehicle
    float speed = 0;            // km/h
    float currentEngineRPM = 0;
    float minimumEngineRPM = 650;
    float maximumEngineRPM = 7000;
    float engineTorque = 1000;
    float brakeTorque = 1000;
    float maximumSpeed = 100;  // km/h
    int direction = 1;         // 1 forward, -1 reverse
    float finalDriveRatio = 3.2f;
    float highSpeedSteerAngle = 100;  // km/h at which steering is down to a quarter
    float timerForReverse = 0;
    bool appliedBrake = false;

    void awake() override;
    void fixed_update() override;

    // What a newly assembled vehicle starts with: a rigid body (1350 kg, drag 0.01, angular drag
    // 0.5), an input processor and a "COM" marker 0.2 below the origin.
    void apply_new_vehicle_defaults();

private:
    void step_engine();
    void step_steering(float steer);
    void step_traction(float throttle, float brake);
    void step_brakes(float throttle, float brake);
    void step_handbrake(float handbrake);
    void step_others(float brake, float dt);

    Rigidbody* body_ = nullptr;
    RVK_InputProcessor* processor_ = nullptr;
};

template <>
struct FieldCodec<RVK_DrivetrainWheel> {
    static std::string name() { return "wheel"; }
    static bool decode(const Json& j, RVK_DrivetrainWheel& out, const RefResolver& r, std::string& error);
    static Json encode(const RVK_DrivetrainWheel& w);
};

}  // namespace vid
