// The wheelchair's drivetrain step by step: torque sharing, the speed cut, brakes and handbrake,
// steering at speed and the reverse gear; and assembling a wheel from its model.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/RVK_CreateWheelCollider.h"
#include "game/vehicle/RVK_Drivetrain.h"
#include "game/vehicle/RVK_InputProcessor.h"
#include "game/vehicle/RVK_Wheel.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// A cart floating without gravity: its speed is whatever the test gives its body, and the
// drivetrain's step is run by hand with the inputs the test sets.
class Drivetrain : public ::testing::Test {
protected:
    // Owns the scene that the pointers below are taken from, so they are valid for as long as this
    // fixture lives.
    test::TestEngine t;
    RVK_Drivetrain* chair = nullptr;
    Rigidbody* body = nullptr;
    // Same order as the drivetrain's own wheel list, so wheel[2] and chair->wheels[2] both mean
    // front_left. The tests rely on this when they change a wheel's role by index and read the
    // result here.
    std::vector<WheelCollider*> wheel;  // rear left, rear right, front left, front right

    void SetUp() override {
        // The input manager is switched off so that the inputs a test sets are not replaced.
        // Traction and foot brake sit on the rear wheels, steering and handbrake on the front
        // ones, so each effect can be read from a different axle.
        std::string objects = R"({"name": "cart", "components": [
            {"type": "Rigidbody", "mass": 50, "use_gravity": false},
            {"type": "RVK_InputProcessor", "receiveInputsFromInputManager": false},
            {"type": "RVK_Drivetrain", "engineTorque": 10, "brakeTorque": 100, "maximumSpeed": 5, "wheels": [
              {"wheelCollider": "rear_left", "isTraction": true, "isBrake": true},
              {"wheelCollider": "rear_right", "isTraction": true, "isBrake": true},
              {"wheelCollider": "front_left", "isSteering": true, "steeringAngle": 40, "isHandbrake": true},
              {"wheelCollider": "front_right", "isSteering": true, "steeringAngle": 40, "isHandbrake": true}]}]},
            {"name": "box", "parent": "cart", "components": [{"type": "BoxCollider"}]})";
        // The names must match the wheelCollider entries above, which refer to these objects by
        // name.
        for (const char* name : {"rear_left", "rear_right", "front_left", "front_right"})
            objects += std::string(R"(, {"name": ")") + name +
                       R"(", "parent": "cart", "components": [{"type": "WheelCollider"}, {"type": "RVK_Wheel"}]})";
        ASSERT_TRUE(t.load_text(R"({"objects": [)" + objects + "]}"));
        t.frames(1);
        chair = t.engine.scenes().active()->find("cart")->get_component<RVK_Drivetrain>();
        body = t.engine.scenes().active()->find("cart")->get_component<Rigidbody>();
        for (const char* name : {"rear_left", "rear_right", "front_left", "front_right"})
            wheel.push_back(t.engine.scenes().active()->find(name)->get_component<WheelCollider>());
    }
    // Returns the live inputs the drivetrain reads, not a copy. A value set once therefore stays
    // in force over several steps until the test changes it.
    RVK_Inputs& inputs() { return *chair->game_object().get_component<RVK_InputProcessor>()->inputs; }
    // One physics step of the drivetrain at the given speed (km/h, forward).
    void step(float kmh) {
        // Division by 3.6 turns km/h into m/s, so step(3.6f) moves the body at 1 m/s along z, the
        // forward direction of the unturned cart.
        body->set_velocity(vec3(0, 0, kmh / 3.6f));
        // fixed_update is called outside the engine's frame loop, so the step length is set by
        // hand. Timers grow by 0.02 s a step: five steps make 0.1 s.
        t.engine.clock().delta_time = 0.02f;
        chair->fixed_update();
    }
};

TEST_F(Drivetrain, TwoTractionWheelsShareTheTorqueAndOneTakesItWhole) {
    inputs().throttleInput = 1;
    step(0);
    // Full torque is 10 × 3.2 = 32, so two traction wheels get 16 each. Clearing one flag below is
    // enough to send all 32 to the other wheel, because the sharing is worked out anew in each
    // step.
    EXPECT_FLOAT_EQ(wheel[0]->motor_torque, 10 * 3.2f / 2);
    EXPECT_FLOAT_EQ(wheel[1]->motor_torque, 10 * 3.2f / 2);
    EXPECT_FLOAT_EQ(wheel[2]->motor_torque, 0);
    chair->wheels[1].isTraction = false;
    step(0);
    EXPECT_FLOAT_EQ(wheel[0]->motor_torque, 10 * 3.2f);
    EXPECT_FLOAT_EQ(wheel[1]->motor_torque, 0);
}

TEST_F(Drivetrain, AtTheTopSpeedOrAStopOrderNoWheelDrivesInEitherGear) {
    for (int gear : {1, -1}) {
        chair->direction = gear;
        chair->timerForReverse = gear == -1 ? 1 : 0;  // the gear stays as it is through the step
        // In reverse the brake input does the driving, so it is pressed there too; without it,
        // zero torque would prove nothing about the speed cut.
        inputs() = RVK_Inputs{1, 0, gear == -1 ? 1.0f : 0.0f, 0};
        chair->maximumSpeed = 0;
        // The speed is set by hand because the step decides on the torque from the value stored
        // before it. Equality already cuts the drive: 0 against a maximum of 0, and 5 against 5.
        chair->speed = 0;
        step(0);
        for (auto* w : wheel) EXPECT_EQ(w->motor_torque, 0) << "gear " << gear;
        chair->maximumSpeed = 5;
        chair->speed = 5;
        step(5);
        for (auto* w : wheel) EXPECT_EQ(w->motor_torque, 0) << "gear " << gear << " at 5 km/h";
    }
    // Below the top speed, reverse drives backward with the brake input.
    chair->speed = 1;
    // Uses what the last pass of the loop left: reverse gear, brake fully pressed and a maximum of
    // 5. The torque is -(10 × 3.2) ÷ 2 = -16 on each rear wheel.
    step(1);
    EXPECT_FLOAT_EQ(wheel[0]->motor_torque, -16);
}

TEST_F(Drivetrain, HoldingTheBrakeNearStandstillSelectsReverseButNotAbove5Kmh) {
    inputs().brakeInput = 1;
    // Four steps hold the brake for 0.08 s and the two further down bring it to 0.12 s. The change
    // of gear has to fall between them, which leaves room for rounding in the summed step times.
    for (int i = 0; i < 4; ++i) step(4.99f);
    EXPECT_EQ(chair->direction, 1) << "0.08 s of brake is not yet reverse";
    EXPECT_FLOAT_EQ(wheel[0]->brake_torque, 50) << "meanwhile it brakes";
    step(4.99f);
    step(4.99f);
    EXPECT_EQ(chair->direction, -1);
    EXPECT_FLOAT_EQ(wheel[0]->motor_torque, 0) << "the torque of this step was set in the forward gear";
    // The gear changed after the previous step had already set its torque, so it takes one more
    // step for the brake to drive the wheels backward.
    step(4.99f);
    EXPECT_FLOAT_EQ(wheel[0]->motor_torque, -16) << "in reverse the brake drives backward";
    EXPECT_FLOAT_EQ(wheel[0]->brake_torque, 0) << "and the throttle (not pressed) brakes";

    // Releasing the brake near standstill returns to the forward gear.
    inputs().brakeInput = 0;
    step(1);
    EXPECT_EQ(chair->direction, 1);
    EXPECT_EQ(chair->timerForReverse, 0);

    inputs().brakeInput = 1;
    // Twenty steps are 0.4 s of braking, well past the time that selected reverse above. At 5.1
    // km/h the timer must not even start, while at 4.99 it did.
    for (int i = 0; i < 20; ++i) step(5.1f);
    EXPECT_EQ(chair->direction, 1);
    EXPECT_EQ(chair->timerForReverse, 0);
    EXPECT_FLOAT_EQ(wheel[0]->brake_torque, 50);
}

TEST_F(Drivetrain, AHalfPressedBrakeAtStandstillNeitherReversesNorResetsTheTimer) {
    // A start value above zero lets both mistakes show: counting would add 0.2 s over the ten
    // steps, and a reset would bring it to 0. A press of 0.5 does neither, while 0.25 clears the
    // timer.
    chair->timerForReverse = 0.05f;
    inputs().brakeInput = 0.5f;
    for (int i = 0; i < 10; ++i) step(0);
    EXPECT_EQ(chair->direction, 1);
    EXPECT_FLOAT_EQ(chair->timerForReverse, 0.05f);
    inputs().brakeInput = 0.25f;
    step(0);
    EXPECT_EQ(chair->timerForReverse, 0);
}

TEST_F(Drivetrain, TheHandbrakeWaitsWhileTheBrakesHold) {
    struct Case {
        float brake, handbrake, rear, front;
        bool applied;
    };
    // 100 × 0.1 ÷ 2 = 5 on each rear wheel: enough to count as braking.
    for (Case c : {Case{0.1f, 1, 5, 0, true}, Case{1, 1, 50, 0, true}, Case{0.09f, 1, 0, 50, false},
                   Case{0.09f, 0, 0, 0, false}}) {
        // A brake input of 0.09 would give 100 × 0.09 ÷ 2 = 4.5 a wheel, which is below the limit:
        // the rear wheels get nothing, and a pulled handbrake puts 100 ÷ 2 = 50 on each front
        // wheel.
        inputs() = RVK_Inputs{0, 0, c.brake, c.handbrake};
        // Cleared so that braking time cannot add up over the cases and select reverse.
        chair->timerForReverse = 0;
        step(20);
        EXPECT_EQ(chair->appliedBrake, c.applied) << c.brake;
        EXPECT_FLOAT_EQ(wheel[0]->brake_torque, c.rear) << c.brake << " " << c.handbrake;
        EXPECT_FLOAT_EQ(wheel[2]->brake_torque, c.front) << c.brake << " " << c.handbrake;
    }
}

TEST_F(Drivetrain, SteeringFallsToAQuarterAtHighSpeed) {
    inputs().steerInput = -1;
    // The angle falls in a straight line from 40 degrees at rest to 10 at 100 km/h, and stays
    // there beyond: at 50 it is 40 × (1 - 0.75 × 0.5) = 25. The sign comes from the input of -1.
    for (auto [speed, angle] : {std::pair{0.0f, -40.0f}, {50.0f, -25.0f}, {100.0f, -10.0f}, {180.0f, -10.0f}}) {
        // Steering reads the stored speed, so it is enough to set that; the body itself stays at
        // rest.
        chair->speed = speed;
        chair->fixed_update();
        EXPECT_FLOAT_EQ(wheel[2]->steer_angle, angle) << speed;
        EXPECT_FLOAT_EQ(wheel[0]->steer_angle, 0) << "rear wheels do not steer";
    }
}

TEST_F(Drivetrain, SpeedAndEngineFollowTheBodyAndTheWheels) {
    step(3.6f);
    EXPECT_NEAR(chair->speed, 3.6f, 1e-4f);
    EXPECT_FLOAT_EQ(chair->currentEngineRPM, 650) << "no wheel turns";
    chair->wheels[0].wheelCollider->wheelRPMToSpeed = 4;
    // The opposite sign shows that magnitudes are added: a plain sum of 4 and -4 would leave the
    // engine at 650. The divisor counts all four wheels, though just the two traction wheels
    // contribute. The result is 650 + 6350 × 0.4 = 3190.
    chair->wheels[1].wheelCollider->wheelRPMToSpeed = -4;
    chair->wheels[2].wheelCollider->wheelRPMToSpeed = 100;  // not a traction wheel
    chair->fixed_update();
    // (4 + 4) ÷ 4 wheels = 2 km/h of 5.
    EXPECT_FLOAT_EQ(chair->currentEngineRPM, 650 + (7000 - 650) * 0.4f);
}

TEST(WheelAssembly, AWheelIsMadeUnderWheelCollidersSizedToItsTyre) {
    test::TestEngine t;
    // The tyre is a cylinder turned on its side, so its height is its 0.6 diameter and the radius
    // 0.3. The hub is 0.1 high and would give 0.05. The vehicle is turned by 90 degrees so that
    // mixing up world and vehicle axes shows in the checks.
    ASSERT_TRUE(t.load_text(R"({"objects": [
        {"name": "kursi", "position": [1, 0, 2], "rotation": [0, 90, 0]},
        {"name": "roda", "parent": "kursi", "position": [0.3, 0.3, -0.2]},
        {"name": "ban", "parent": "kursi/roda", "rotation": [0, 0, 90], "scale": [0.6, 0.04, 0.6],
         "components": [{"type": "MeshRenderer", "shape": "cylinder"}]},
        {"name": "tutup", "parent": "kursi/roda", "scale": [0.05, 0.1, 0.05], "components": [{"type": "MeshRenderer"}]}]})"));
    Scene& s = *t.engine.scenes().active();
    GameObject& vehicle = *s.find("kursi");
    EXPECT_EQ(RVK_CreateWheelCollider(vehicle, nullptr), nullptr);
    EXPECT_EQ(s.find("Wheel Colliders"), nullptr) << "nothing is made without a model";

    RVK_Wheel* w = RVK_CreateWheelCollider(vehicle, s.find("roda"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->game_object().path(), "kursi/Wheel Colliders/roda");
    // The new wheel carries its model's name, so from here on the full path is needed to tell the
    // two "roda" objects apart.
    EXPECT_EQ(w->wheelModel, s.find("kursi/roda"));
    WheelCollider& c = *w->wheelCollider;
    EXPECT_NEAR(c.radius, 0.3f, 1e-4f) << "half the tyre's height, not the hub's";
    EXPECT_FLOAT_EQ(c.suspension_spring.spring, 35000);
    EXPECT_FLOAT_EQ(c.suspension_spring.damper, 1500);
    EXPECT_FLOAT_EQ(c.suspension_distance, 0.2f);
    EXPECT_FLOAT_EQ(c.mass, 40);
    EXPECT_FLOAT_EQ(c.sideways_friction.stiffness, 1.5f);
    // The wheel and its model have different parents, so their world positions are compared, not
    // their local ones.
    const vec3 at = w->transform().position(), model = s.find("kursi/roda")->transform.position();
    EXPECT_NEAR(glm::length(at - model), 0, 1e-4f);
    // A dot product of 1 means the same direction. A wheel left on the world's axes would give 0
    // here, as the vehicle is turned by 90 degrees.
    EXPECT_NEAR(glm::dot(w->transform().forward(), vehicle.transform.forward()), 1, 1e-4f);
    EXPECT_NEAR(vehicle.transform.euler_angles().y, 90, 1e-3f) << "the vehicle keeps its rotation";

    // A second wheel joins the same holder.
    RVK_CreateWheelCollider(vehicle, s.find("kursi/roda/tutup"));
    // Two children in one holder show that the second call found the existing "Wheel Colliders"
    // object and reused it.
    EXPECT_EQ(s.find("kursi/Wheel Colliders")->children().size(), 2u);

    // A drivetrain added to a bare vehicle brings its body, its inputs and its centre of mass.
    auto* drive = vehicle.add_component<RVK_Drivetrain>();
    // Called by hand after the component is added; the checks that follow look at the combined
    // result of both calls.
    drive->apply_new_vehicle_defaults();
    auto* body = vehicle.get_component<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass, 1350);
    EXPECT_FLOAT_EQ(body->drag, 0.01f);
    EXPECT_FLOAT_EQ(body->angular_drag, 0.5f);
    EXPECT_NE(vehicle.get_component<RVK_InputProcessor>(), nullptr);
    ASSERT_NE(drive->COM, nullptr);
    EXPECT_EQ(drive->COM->path(), "kursi/COM");
    EXPECT_EQ(drive->COM->transform.local_position, vec3(0, -0.2f, 0));
}

}  // namespace
}  // namespace vid
