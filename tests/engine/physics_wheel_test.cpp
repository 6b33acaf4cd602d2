// Wheel colliders: a four-wheel cart that drives on two wheels, brakes, reverses and steers.
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics_fixture.h"

namespace vid::testing {
namespace {

// Starts each test with a cart that has already settled on its wheels. The pointers lead to
// components of the loaded scene, so loading another scene in a test would leave them stale.
class Wheels : public PhysicsTest {
protected:
    std::vector<WheelCollider*> rear, front;

    void SetUp() override {
        std::string wheels;
        for (const char* name : {"front_left", "front_right", "rear_left", "rear_right"}) {
            const std::string n = name;
            // The corner is read from the name: "rear_right" holds neither "left" nor "front", so
            // it lands at x 0.6, z -0.8.
            const float x = n.find("left") != std::string::npos ? -0.6f : 0.6f;
            const float z = n.find("front") != std::string::npos ? 0.8f : -0.8f;
            // Each entry opens with a comma because the wheels are appended after the cart in the
            // object list.
            wheels += R"(, {"name": ")" + n + R"(", "parent": "cart", "position": [)" + std::to_string(x) + ", -0.1, " +
                      std::to_string(z) + R"(], "components": [{"type": "WheelCollider", "radius": 0.3, "mass": 10,
                        "suspension_distance": 0.2, "wheel_damping_rate": 1,
                        "suspension_spring": {"spring": 20000, "damper": 2000, "target_position": 0.5},
                        "forward_friction": {"extremum_slip": 0.3, "extremum_value": 1, "asymptote_slip": 1, "asymptote_value": 1, "stiffness": 1.5},
                        "sideways_friction": {"extremum_slip": 0.3, "extremum_value": 1, "asymptote_slip": 1, "asymptote_value": 1, "stiffness": 1.5}}]})";
        }
        // The floor's top is at y = 0. The cart starts at 0.6, a little above its resting height
        // of 0.5, and drops onto the springs.
        load(R"([
            {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
            {"name": "cart", "position": [0, 0.6, 0],
             "components": [{"type": "BoxCollider", "size": [1, 0.3, 1.8]}, {"type": "Rigidbody", "mass": 150}]})" +
             wheels + "]");
        front = {&component<WheelCollider>("front_left"), &component<WheelCollider>("front_right")};
        rear = {&component<WheelCollider>("rear_left"), &component<WheelCollider>("rear_right")};
        seconds(1.5f);  // settle on the springs
    }
    // Torque goes to the rear pair only, the brake to all four. Both values stay on the wheels
    // after the call, so every call sets both anew; steering is left as it was.
    void drive(float torque, float brake, float seconds_) {
        for (auto* w : rear) w->motor_torque = torque;
        for (auto* w : {rear[0], rear[1], front[0], front[1]}) w->brake_torque = brake;
        seconds(seconds_);
    }
    Rigidbody& cart() { return component<Rigidbody>("cart"); }
    // Signed speed along the cart's own heading: negative in reverse, with sideways sliding left
    // out.
    float forward_speed() { return glm::dot(cart().velocity(), object("cart").transform.forward()); }
};

TEST_F(Wheels, TheCartRestsOnItsSprungWheels) {
    for (auto* w : {rear[0], rear[1], front[0], front[1]}) {
        EXPECT_TRUE(w->is_grounded());
        WheelHit hit;
        ASSERT_TRUE(w->get_ground_hit(hit));
        // 150 * 9.81 / 4 is about 368, with 30 allowed either way.
        EXPECT_NEAR(hit.force, 150 * 9.81f / 4, 30) << "each wheel carries a quarter of the cart";
        EXPECT_NEAR(w->rpm(), 0, 1);
    }
    // Resting at the springs' target: mounts 0.1 below the body, half of the 0.2 travel, radius 0.3.
    EXPECT_NEAR(object("cart").transform.position().y, 0.1f + 0.1f + 0.3f, 0.02f);
    EXPECT_NEAR(glm::length(cart().velocity()), 0, 0.02f);
}

TEST_F(Wheels, TorqueOnTwoWheelsAcceleratesBrakingStopsAndNegativeTorqueReverses) {
    drive(60, 0, 2);
    const float driven = forward_speed();
    EXPECT_GT(driven, 1.0f);
    EXPECT_GT(object("cart").transform.position().z, 1.0f);
    EXPECT_GT(rear[0]->rpm(), 0);
    WheelHit hit;
    ASSERT_TRUE(rear[0]->get_ground_hit(hit));
    EXPECT_LE(hit.forward_slip, 0) << "a driving tyre slips backward";
    // Turns per minute times the circumference, over 60, gives ground speed: 100 rpm at radius 0.3
    // is about 3.14 per second.
    EXPECT_NEAR(std::abs(front[0]->rpm()) * 2 * 3.14159f * 0.3f / 60, driven, 0.15f)
        << "free wheels roll with the ground";

    drive(0, 400, 1.5f);
    EXPECT_NEAR(forward_speed(), 0, 0.05f);
    // Taken once the cart has stopped, so the next second of braking shows creep alone and not
    // stopping distance.
    const float stopped_at = object("cart").transform.position().z;
    drive(0, 400, 1);
    EXPECT_NEAR(object("cart").transform.position().z, stopped_at, 0.02f) << "held by the brakes";

    drive(-60, 0, 2);
    EXPECT_LT(forward_speed(), -1.0f);
    EXPECT_LT(rear[0]->rpm(), 0);
    EXPECT_LT(object("cart").transform.position().z, stopped_at - 1.0f);
    EXPECT_NEAR(object("cart").transform.position().x, 0, 0.05f) << "straight back";
}

TEST_F(Wheels, SteeredFrontWheelsTurnTheCart) {
    for (auto* w : front) w->steer_angle = 20;
    drive(60, 0, 3);
    const vec3 heading = object("cart").transform.forward();
    // For a level cart this is the sine of its turn, so 0.3 asks for roughly 17 degrees.
    EXPECT_GT(heading.x, 0.3f) << "turned toward +x (right)";
    EXPECT_GT(object("cart").transform.position().x, 0.5f);
    EXPECT_NEAR(object("cart").transform.up().y, 1, 0.02f) << "still upright";
}

TEST_F(Wheels, FrictionCurvesRiseToTheExtremumAndSettleOnTheAsymptote) {
    // The peak is 1 at slip 0.4 and the tail 0.5 from slip 0.8; stiffness 2 doubles both, giving
    // the 2 and 1 expected below.
    WheelFrictionCurve c{0.4f, 1, 0.8f, 0.5f, 2};
    EXPECT_FLOAT_EQ(c.evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.evaluate(0.4f), 2);
    // Only the size of the slip counts: the result is positive either way.
    EXPECT_FLOAT_EQ(c.evaluate(-0.4f), 2);
    // A straight line to the peak would give exactly 1 at half its slip, so the curve must bulge
    // above that.
    EXPECT_GT(c.evaluate(0.2f), 1.0f) << "steep at first";
    EXPECT_LT(c.evaluate(0.6f), 2);
    EXPECT_GT(c.evaluate(0.6f), 1);
    EXPECT_FLOAT_EQ(c.evaluate(0.8f), 1);
    EXPECT_FLOAT_EQ(c.evaluate(5), 1);
}

}  // namespace
}  // namespace vid::testing
