// The wheelchair's inputs: the vehicle action map, and the input processor's smoothing of keys,
// controller and the phone's pedal buttons.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/RVK_Drivetrain.h"
#include "game/vehicle/RVK_InputActions.h"
#include "game/vehicle/RVK_InputManager.h"
#include "game/vehicle/RVK_InputProcessor.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Checks how driving input for the wheelchair travels from devices to the wheels. The first two
// tests read the actions straight from a simulated Input and feed broken JSON to the action asset
// loader. The others build a Chair, a small scene where the processor turns keys or pedal-button
// calls into an RVK_Inputs record, the drivetrain turns that record into wheel torques, and the
// pedal buttons also set integers on the animator. Key presses and button calls take effect in the
// record when a frame runs, so those tests advance frames before they read it.
TEST(VehicleActions, KeysAndControllerDriveTheFourActions) {
    test::TestEngine t;
    RVK_InputActions actions;
    const Input& in = t.engine.input();
    auto read = [&](const InputAction& a) { return a.read_float(in); };
    EXPECT_EQ(read(actions.Throttle()), 0) << "disabled actions read nothing";
    actions.Enable();
    // A mutable name for the same Input that the read lambda sees through its const reference, so
    // every change made here shows in the next read without running a frame.
    Input& i = t.engine.input();

    i.press_key(Key::W);
    i.press_key(Key::S);
    i.press_key(Key::A);
    EXPECT_EQ(read(actions.Throttle()), 1);
    EXPECT_EQ(read(actions.Brake()), 1);
    EXPECT_EQ(read(actions.Steering()), -1);
    i.press_key(Key::D);
    EXPECT_EQ(read(actions.Steering()), 0) << "left and right together cancel";
    i.release_all();
    i.press_key(Key::Right);
    i.press_key(Key::Up);
    EXPECT_EQ(read(actions.Steering()), 1);
    EXPECT_EQ(read(actions.Throttle()), 1);
    i.press_key(Key::Space);
    EXPECT_EQ(read(actions.Handbrake()), 1);
    i.release_all();

    i.gamepad.connected = true;
    i.gamepad.right_trigger = 0.6f;
    i.gamepad.left_trigger = 0.3f;
    i.gamepad.left_stick = vec2(-0.525f, 0.9f);  // halfway between the stick's dead zones, pushed up as well
    EXPECT_FLOAT_EQ(read(actions.Throttle()), 0.6f);
    EXPECT_FLOAT_EQ(read(actions.Brake()), 0.3f);
    EXPECT_LT(read(actions.Steering()), -0.2f);
    EXPECT_GT(read(actions.Steering()), -0.6f);
    i.gamepad.left_stick = vec2(0.1f, 0);
    EXPECT_EQ(read(actions.Steering()), 0) << "a resting stick is dead";
    i.press_key(Key::D);
    EXPECT_EQ(read(actions.Steering()), 1) << "the control pushed furthest wins";
    i.gamepad.south = true;
    EXPECT_EQ(read(actions.Handbrake()), 1);
    // The trigger still holds 0.6 and W is already released, so a reading of 0 shows that the
    // connected flag alone decides whether the controller counts.
    i.gamepad.connected = false;
    EXPECT_EQ(read(actions.Throttle()), 0) << "an unplugged controller reads nothing";

    i.add_mouse_delta(vec2(8, -4));
    // Mouse movement reaches Orbit scaled by a quarter on both axes: (8, -4) becomes (2, -1).
    EXPECT_EQ(actions.Orbit().read_vec2(in), vec2(2, -1));
    EXPECT_EQ(actions.asset().find_scheme("Keyboard Mouse")->requires_devices, std::vector<std::string>{"Keyboard"});
    for (const char* scheme : {"Gamepad", "G920", "Oculus Quest"})
        EXPECT_NE(actions.asset().find_scheme(scheme), nullptr);
}

TEST(VehicleActions, ABrokenDescriptionIsRefusedSayingWhere) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each description has a single mistake, and the loader must return null and fill in the
    // error. The expected text is searched for as a fragment, so a message may carry more context
    // around it.
    for (Case c : {Case{R"({"name": "m", "maps": [{"name": "V", "actions": [{"name": "Gas", "bindings": [
                            {"positive": "<Keyboard>/Wx"}]}]}]})",
                        "V/Gas: binding 0: unknown control \"<Keyboard>/Wx\""},
                   Case{R"({"name": "m", "maps": [{"name": "V", "actions": [{"name": "Gas", "bindings": [
                            {"path": "<Wheel>/x"}]}]}]})",
                        "unknown device \"Wheel\""},
                   Case{R"({"name": "m", "maps": [{"name": "V", "actions": [{"name": "Gas", "bindings": [
                            {"path": "<Keyboard>/W", "groups": ["Pad"]}]}]}]})",
                        "unknown control scheme \"Pad\""},
                   Case{R"({"name": "m", "maps": [{"name": "V", "actions": [{"name": "Gas", "bindings": [
                            {"path": "<Keyboard>/W", "positive": "<Keyboard>/S"}]}]}]})",
                        "not both"},
                   Case{R"({"name": "m", "maps": [{"name": "V", "actions": [{"name": "Gas", "kind": "pedal"}]}]})",
                        "V/Gas: kind"}}) {
        std::string error;
        EXPECT_EQ(InputActionAsset::from_json(nlohmann::json::parse(c.json), error), nullptr) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A processor on a chair with Vidiru's animator and a drivetrain, on either device.
struct Chair {
    explicit Chair(DeviceClass device) : t({}, device) {
        EXPECT_TRUE(t.load_text(R"({"objects": [
            {"name": "kursi", "components": [
              {"type": "Rigidbody", "use_gravity": false},
              {"type": "RVK_InputProcessor", "anim_cc_vidiru": "vidiru"},
              {"type": "RVK_Drivetrain", "maximumSpeed": 5, "wheels": [
                {"wheelCollider": "roda", "isTraction": true, "isBrake": true}]}]},
            {"name": "rangka", "parent": "kursi", "components": [{"type": "BoxCollider"}]},
            {"name": "roda", "parent": "kursi", "components": [{"type": "WheelCollider"}, {"type": "RVK_Wheel"}]},
            {"name": "vidiru", "components": [{"type": "Animator", "controller": "player_duduk"}]}]})"));
        // One frame runs before the component pointers are taken, so the tests start from a scene
        // that has already been updated once.
        t.frames(1);
        Scene& s = *t.engine.scenes().active();
        p = s.find("kursi")->get_component<RVK_InputProcessor>();
        arms = s.find("vidiru")->get_component<Animator>();
        wheel = s.find("roda")->get_component<WheelCollider>();
    }
    void frames(int n, float fps = 60) {
        for (int i = 0; i < n; ++i) t.engine.frame(1.0f / fps);
    }
    // Follows p->inputs on each call instead of keeping a copy, so a test that turns smoothing off
    // reads the manager's record that the pointer then refers to.
    const RVK_Inputs& in() const { return *p->inputs; }

    // Owns the engine and with it the scene. The pointers below only refer into that scene, so
    // they are valid no longer than this member.
    test::TestEngine t;
    RVK_InputProcessor* p = nullptr;
    Animator* arms = nullptr;
    WheelCollider* wheel = nullptr;
};

// A held button reads one smoothing step below full, and the step is 5 times the frame time: at 60
// frames a second 1 - 5/60, about 0.917. Easing in from zero would have reached just 0.25 after
// these three frames, so the value also shows that a button press is not ramped up.
TEST(VehicleInput, OnAPhoneHeldPedalsReadAStepShortOfFullAndBothReachTheDrivetrain) {
    Chair c(DeviceClass::Handheld);
    c.p->fungsi_tombol_gas();
    c.p->fungsi_tombol_rem();
    EXPECT_EQ(c.arms->get_integer("aksi"), 2);
    EXPECT_EQ(c.arms->get_integer("aksi2"), 1);
    c.frames(3);
    EXPECT_NEAR(c.in().throttleInput, 1 - 5.0f / 60, 1e-4f);
    EXPECT_NEAR(c.in().brakeInput, 1 - 5.0f / 60, 1e-4f);
    EXPECT_GT(c.wheel->motor_torque, 0);
    EXPECT_GT(c.wheel->brake_torque, 0);
    c.frames(30);
    EXPECT_NEAR(c.in().throttleInput, 1 - 5.0f / 60, 1e-4f) << "held, it never creeps up to 1";
    ASSERT_EQ(c.t.engine.scenes().active()->find("kursi")->get_component<RVK_Drivetrain>()->direction, -1)
        << "brake held at a standstill: reverse";
    EXPECT_LT(c.wheel->motor_torque, 0) << "in reverse the brake drives backward";
    EXPECT_GT(c.wheel->brake_torque, 0) << "and the throttle brakes";

    c.p->fungsi_lepas_tombol_gas();
    // Letting go of the gas takes "aksi" from 2 to 1, not to 0; the brake button is still held
    // here.
    EXPECT_EQ(c.arms->get_integer("aksi"), 1);
    c.frames(1);
    EXPECT_EQ(c.in().throttleInput, 0) << "released, it drops at once";
}

// The shortfall depends on the frame rate: at 30 frames a second the step is 5/30, so the held
// value is about 0.833 instead of the 0.917 seen at 60.
TEST(VehicleInput, AtThirtyFramesAHeldGasButtonReadsAboutFiveSixths) {
    Chair c(DeviceClass::Handheld);
    c.p->fungsi_tombol_gas();
    c.frames(10, 30);
    EXPECT_NEAR(c.in().throttleInput, 1 - 5.0f / 30, 1e-4f);
}

// Both steering buttons write the one input_setir value, so it holds the latest press and a single
// release function clears it. A change of side takes one frame, from about -0.917 to 0.917, with
// no easing through the centre.
TEST(VehicleInput, ReleasingEitherSteeringButtonStraightensTheChair) {
    Chair c(DeviceClass::Handheld);
    c.p->fungsi_tombol_kiri();
    c.frames(1);
    EXPECT_NEAR(c.in().steerInput, -1 + 5.0f / 60, 1e-4f);
    c.p->fungsi_tombol_kanan();
    c.frames(1);
    EXPECT_NEAR(c.in().steerInput, 1 - 5.0f / 60, 1e-4f) << "the later press wins";
    c.p->fungsi_lepas_tombol_setir();  // the left button let go, the right one still held
    c.frames(1);
    EXPECT_EQ(c.p->input_setir, 0);
    EXPECT_EQ(c.in().steerInput, 0);
    EXPECT_EQ(c.arms->get_integer("aksi"), 0) << "steering moves no arms";
}

TEST(VehicleInput, OnADesktopTheButtonsAreRecordedButOnlyKeysDrive) {
    Chair c(DeviceClass::Desktop);
    c.p->fungsi_tombol_gas();
    c.p->fungsi_tombol_kanan();
    EXPECT_EQ(c.p->input_gas, 1);
    EXPECT_EQ(c.p->input_setir, 1);
    c.frames(10);
    EXPECT_EQ(c.in().throttleInput, 0);
    EXPECT_EQ(c.in().steerInput, 0);
    EXPECT_EQ(c.wheel->motor_torque, 0);
    EXPECT_EQ(c.arms->get_integer("aksi"), 0);
    c.p->fungsi_lepas_tombol_gas();
    EXPECT_EQ(c.arms->get_integer("aksi"), 0);

    // At 60 frames a second each frame moves the value by 5/60. Six frames give 0.5, twelve more
    // would add 1.0 but stop at exactly 1, and three frames after the release take off 0.25,
    // leaving 0.75.
    c.t.engine.input().press_key(Key::W);
    c.frames(6);
    EXPECT_NEAR(c.in().throttleInput, 0.5f, 1e-4f) << "keys ease in at 5 a second";
    c.frames(12);
    EXPECT_EQ(c.in().throttleInput, 1);
    c.t.engine.input().release_key(Key::W);
    c.frames(3);
    EXPECT_NEAR(c.in().throttleInput, 0.75f, 1e-4f) << "and ease out";
}

TEST(VehicleInput, WithoutSmoothingTheProcessorSharesTheManagersRecord) {
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
        Chair c(device);
        c.p->smoothInputs = false;
        c.p->fungsi_tombol_gas();
        c.t.engine.input().press_key(Key::S);
        c.frames(1);
        RVK_InputManager& m = RVK_InputManager::Instance(*c.t.engine.scenes().active());
        // Compares the pointers, not the values: with smoothing off the processor holds no
        // separate record, so a change to the manager's inputs is at once a change to the
        // processor's.
        EXPECT_EQ(c.p->inputs, m.inputs);
        EXPECT_EQ(c.in().brakeInput, 1) << "at once";
        EXPECT_EQ(c.in().throttleInput, 0) << "the gas button has no effect";
    }
}

TEST(VehicleInput, OverridingInputsEasesTowardThemOrTakesThemWhole) {
    Chair c(DeviceClass::Desktop);
    // No frame runs in this test, so the frame time is set by hand. The smoothing step becomes 5 *
    // 0.1 = 0.5: throttle goes from 0 to 0.5 and steering to -0.5, while the brake target of 0.2
    // is nearer than one step and is reached exactly.
    c.t.engine.clock().delta_time = 0.1f;
    c.p->OverrideInputs(RVK_Inputs{1, -1, 0.2f, 1});
    EXPECT_FLOAT_EQ(c.in().throttleInput, 0.5f);
    EXPECT_FLOAT_EQ(c.in().steerInput, -0.5f);
    EXPECT_FLOAT_EQ(c.in().brakeInput, 0.2f);
    c.p->smoothInputs = false;
    c.p->OverrideInputs(RVK_Inputs{1, -1, 0.2f, 1});
    EXPECT_FLOAT_EQ(c.in().throttleInput, 1);
    EXPECT_FLOAT_EQ(c.in().handbrakeInput, 1);
}

}  // namespace
}  // namespace vid
