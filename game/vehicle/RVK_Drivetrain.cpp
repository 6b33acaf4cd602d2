/*
 * Drives the wheel colliders from the pedal and steering input once per physics step. Each step
 * sets steering angle, motor torque and brake torque afresh on the wheels, according to their
 * flags. The steps share speed, direction and appliedBrake: the brakes decide whether the
 * handbrake may act, and step_others, running last, leaves the speed and direction that the next
 * physics step works with. Direction 1 is forward and -1 is reverse, where throttle and brake swap
 * roles.
 */
#include "game/vehicle/RVK_Drivetrain.h"

#include <algorithm>
#include <set>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/RVK_InputProcessor.h"
#include "game/vehicle/RVK_Wheel.h"

namespace vid {

namespace {

// A share of `total` among n wheels: up to 20 share it, and one (or none) takes it whole.
float share_divisor(int n) {
    const int d = std::min(n, 20);
    return d < 2 ? 1.0f : float(d);
}

// value ÷ limit clamped to 0..1, where a limit of 0 or less counts as already reached.
float fraction_of(float value, float limit) {
    if (limit <= 0) return value >= limit ? 1.0f : 0.0f;
    return std::clamp(value / limit, 0.0f, 1.0f);
}

// Goes through the RVK_Wheel to the engine's own collider; null when the entry has no RVK_Wheel or
// that one has no collider.
WheelCollider* engine_wheel(const RVK_DrivetrainWheel& w) {
    return w.wheelCollider ? w.wheelCollider->wheelCollider : nullptr;
}

}  // namespace

void RVK_Drivetrain::awake() {
    body_ = game_object().get_component<Rigidbody>();
    processor_ = game_object().get_component<RVK_InputProcessor>();
}

void RVK_Drivetrain::fixed_update() {
    // Without a processor or its inputs, the default RVK_Inputs are used.
    RVK_Inputs in;
    if (processor_ && processor_->inputs) in = *processor_->inputs;
    step_engine();
    step_steering(in.steerInput);
    step_traction(in.throttleInput, in.brakeInput);
    // Has to come before step_handbrake, which reads the appliedBrake set here.
    step_brakes(in.throttleInput, in.brakeInput);
    step_handbrake(in.handbrakeInput);
    step_others(in.brakeInput, delta_time());
}

void RVK_Drivetrain::step_engine() {
    float sum = 0;
    for (const auto& w : wheels)
        if (w.isTraction && w.wheelCollider) sum += std::abs(w.wheelCollider->wheelRPMToSpeed);
    const float average = wheels.empty() ? 0.0f : sum / float(wheels.size());
    // Slides between the two limits with wheel speed: with limits of 800 and 6000, half the
    // maximum speed gives 3400. The torque steps do not read this value.
    currentEngineRPM = minimumEngineRPM + (maximumEngineRPM - minimumEngineRPM) * fraction_of(average, maximumSpeed);
}

void RVK_Drivetrain::step_steering(float steer) {
    // Full steering at standstill falls to a quarter once speed reaches highSpeedSteerAngle, which
    // is used here as a speed. A wheel with a steeringAngle of 40 turns 40 degrees at rest, 25 at
    // half that speed and 10 from there on.
    const float reduction = 1.0f - 0.75f * fraction_of(speed, highSpeedSteerAngle);
    for (const auto& w : wheels)
        with(engine_wheel(w),
             [&](WheelCollider& c) { c.steer_angle = w.isSteering ? w.steeringAngle * steer * reduction : 0.0f; });
}

void RVK_Drivetrain::step_traction(float throttle, float brake) {
    const int n = int(std::count_if(wheels.begin(), wheels.end(), [](const auto& w) { return w.isTraction; }));
    // In reverse the brake pedal drives, with a negative torque that turns the wheels backward. An
    // engineTorque of 400 with a ratio of 3, full throttle and four traction wheels gives 300 for
    // each.
    const float drive = direction == 1 ? throttle : -brake;
    const float torque = engineTorque * finalDriveRatio * drive / share_divisor(n);
    for (const auto& w : wheels) {
        with(engine_wheel(w), [&](WheelCollider& c) {
            c.motor_torque = w.isTraction ? torque : 0.0f;
            // Signed: a wheel rolling backward never reads as too fast.
            if (w.isTraction && (speed >= maximumSpeed || w.wheelCollider->wheelRPMToSpeed >= maximumSpeed))
                c.motor_torque = 0;
        });
    }
}

void RVK_Drivetrain::step_brakes(float throttle, float brake) {
    appliedBrake = false;
    const int n = int(std::count_if(wheels.begin(), wheels.end(), [](const auto& w) { return w.isBrake; }));
    // The opposite choice to step_traction: in reverse the throttle is what brakes.
    const float b = direction == 1 ? brake : throttle;
    const float torque = brakeTorque * b / share_divisor(n);
    for (const auto& w : wheels) {
        with(engine_wheel(w), [&](WheelCollider& c) {
            c.brake_torque = w.isBrake ? torque : 0.0f;
            // A slight touch does not count as braking: a brakeTorque of 2000 on two wheels at
            // input 0.004 gives 4 each, under the threshold, so the handbrake still gets its turn.
            if (w.isBrake && c.brake_torque >= 5) appliedBrake = true;
        });
    }
}

// Only when the brakes are off; it then also clears whatever small brake torque the brakes left.
void RVK_Drivetrain::step_handbrake(float handbrake) {
    if (appliedBrake) return;
    const int n = int(std::count_if(wheels.begin(), wheels.end(), [](const auto& w) { return w.isHandbrake; }));
    // Divided by the exact number of handbrake wheels; the check keeps a vehicle without any from
    // dividing by zero.
    const float torque = n > 0 ? brakeTorque * handbrake / float(n) : 0.0f;
    for (const auto& w : wheels)
        with(engine_wheel(w), [&](WheelCollider& c) { c.brake_torque = w.isHandbrake ? torque : 0.0f; });
}

void RVK_Drivetrain::step_others(float brake, float dt) {
    with(body_, [&](Rigidbody& b) {
        // Set again on every step, so moving the COM object while the game runs takes effect.
        if (COM) b.set_center_of_mass(COM->transform.local_position);
        // From metres per second to km/h: 10 becomes 36. It is a length and so never negative,
        // which makes the speed limit in step_traction hold in reverse too.
        speed = glm::length(b.velocity()) * 3.6f;
    });
    // Reverse needs the brake held at low speed for 0.1 s in total, for example two steps of 0.05
    // s, so a short stab at the brake does not change direction.
    if (speed <= 5 && brake >= 0.75f) {
        timerForReverse += dt;
        direction = timerForReverse >= 0.1f ? -1 : 1;
        return;
    }
    // Only a nearly released brake at low speed clears the timer. Above 5 km/h, or with the pedal
    // between 0.25 and 0.75, it keeps its value, so a vehicle already reversing stays in reverse
    // as it gains speed.
    if (speed <= 5 && brake <= 0.25f) timerForReverse = 0;
    direction = timerForReverse >= 0.1f ? -1 : 1;
}

void RVK_Drivetrain::apply_new_vehicle_defaults() {
    GameObject& vehicle = game_object();
    auto* body = vehicle.get_component<Rigidbody>();
    // A Rigidbody or input processor already on the vehicle is kept, and the Rigidbody's mass and
    // drag are overwritten.
    if (!body) body = vehicle.add_component<Rigidbody>();
    if (!vehicle.get_component<RVK_InputProcessor>()) vehicle.add_component<RVK_InputProcessor>();
    body->mass = 1350;
    body->drag = 0.01f;
    body->angular_drag = 0.5f;
    GameObject& com = scene().create_object("COM", &vehicle);
    com.transform.local_position = vec3(0, -0.2f, 0);
    COM = &com;
    // The cached pointers are set again because awake may have run before these components
    // existed.
    body_ = body;
    processor_ = vehicle.get_component<RVK_InputProcessor>();
}

bool FieldCodec<RVK_DrivetrainWheel>::decode(const Json& j, RVK_DrivetrainWheel& out, const RefResolver& r,
                                             std::string& error) {
    if (!j.is_object()) {
        error = "a wheel is an object with \"wheelCollider\" and its flags";
        return false;
    }
    // Filled separately and copied to `out` only at the end, so a failed decode leaves `out` as it
    // was. Keys that are absent keep the struct's defaults.
    RVK_DrivetrainWheel w;
    for (auto& [key, value] : j.items()) {
        std::string why;
        bool ok = true;
        if (key == "wheelTransform")
            ok = FieldCodec<GameObject*>::decode(value, w.wheelTransform, r, why);
        else if (key == "wheelCollider")
            ok = FieldCodec<RVK_Wheel*>::decode(value, w.wheelCollider, r, why);
        else if (key == "isSteering")
            ok = FieldCodec<bool>::decode(value, w.isSteering, r, why);
        else if (key == "steeringAngle")
            ok = FieldCodec<float>::decode(value, w.steeringAngle, r, why);
        else if (key == "isTraction")
            ok = FieldCodec<bool>::decode(value, w.isTraction, r, why);
        else if (key == "isBrake")
            ok = FieldCodec<bool>::decode(value, w.isBrake, r, why);
        else if (key == "isHandbrake")
            ok = FieldCodec<bool>::decode(value, w.isHandbrake, r, why);
        else {
            // An unknown key fails the whole wheel, so a misspelt flag is reported instead of
            // silently keeping its default.
            error = "unknown key \"" + key + "\" in a wheel";
            return false;
        }
        if (!ok) {
            error = key + ": " + why;
            return false;
        }
    }
    out = w;
    return true;
}

// Writes the same seven keys that decode accepts. A new field has to be added in both places, or
// decode rejects what encode wrote.
Json FieldCodec<RVK_DrivetrainWheel>::encode(const RVK_DrivetrainWheel& w) {
    return Json{{"wheelTransform", FieldCodec<GameObject*>::encode(w.wheelTransform)},
                {"wheelCollider", FieldCodec<RVK_Wheel*>::encode(w.wheelCollider)},
                {"isSteering", w.isSteering},
                {"steeringAngle", w.steeringAngle},
                {"isTraction", w.isTraction},
                {"isBrake", w.isBrake},
                {"isHandbrake", w.isHandbrake}};
}

VID_REGISTER(RVK_Drivetrain) {
    FIELD(wheels);
    FIELD(COM);
    FIELD(speed);
    FIELD(currentEngineRPM);
    FIELD(minimumEngineRPM);
    FIELD(maximumEngineRPM);
    FIELD(engineTorque);
    FIELD(brakeTorque);
    FIELD(maximumSpeed);
    FIELD(direction);
    FIELD(finalDriveRatio);
    FIELD(highSpeedSteerAngle);
    FIELD(timerForReverse);
    FIELD(appliedBrake);
}

}  // namespace vid
