// The wheelchair as a player drives it in the doorway room, at 30 and 60 frames a second: how fast
// it gets going and how fast it goes, how soon it stops, how tight it turns, that it sits still
// and level at rest, and that it reaches the spot beyond the door; and the rolling sound on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/sc_script_utama.h"
#include "game/vehicle/RVK_Drivetrain.h"
#include "game/vehicle/RVK_InputProcessor.h"
#include "tests/engine/physics_fixture.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Drives the wheelchair in whole engine frames of fixed length, through the same keys or pedals a
// player uses, and measures how it moves. Drive loads this text as a scene, finds the chair in it
// and lets it settle for half a second, so each test begins from rest. If loading fails, its
// pointers stay null, which is why every test asserts the scene before anything else. The tests
// then hold an input, run seconds() with a callback that samples every frame, and keep the
// extremes, because end values alone would miss a bounce or a tilt on the way.
std::string fixture_text() {
    std::ifstream in(std::string(VIDIRU_TEST_DIR) + "/fixtures/wheelchair_room.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The engine member owns the scene, and the other pointers are borrowed from it. seconds() depends
// on dt, which is set in the initialiser list before the constructor body runs its settling time.
struct Drive {
    Drive(float fps, DeviceClass device = DeviceClass::Desktop, const std::string& scene_name = "wheelchair_room",
          const std::string& extra_objects = "")
        : t({}, device), dt(1.0f / fps) {
        std::string text = fixture_text();
        // Adds the extra objects at the end of the object list. This relies on the last "]" of the
        // fixture closing that list, and on the list not being empty, since a comma is put in
        // front.
        if (!extra_objects.empty()) text.insert(text.rfind(']'), ", " + extra_objects);
        scene = t.load_text(text, scene_name);
        if (!scene) return;
        chair = scene->find("player_dgn_kursi_roda");
        drivetrain = chair->get_component<RVK_Drivetrain>();
        body = chair->get_component<Rigidbody>();
        seconds(0.5f);  // settle on the springs
    }
    // Runs for s seconds, calling `each` after every frame.
    template <class F>
    void seconds(float s, F each) {
        // Rounds to whole frames, so that float error in the division cannot drop the last one:
        // 0.5 s is 15 frames at 30 a second and 30 at 60.
        for (long i = 0, n = std::lround(s / dt); i < n; ++i) {
            t.engine.frame(dt);
            each();
        }
    }
    void seconds(float s) {
        seconds(s, [] {});
    }
    void key(Key k, bool down) { down ? t.engine.input().press_key(k) : t.engine.input().release_key(k); }
    // Signed speed in m/s along the chair's own forward axis, negative when it rolls backward; the
    // braking test needs the sign to see the moment of stopping.
    float forward_speed() const { return glm::dot(body->velocity(), chair->transform.forward()); }
    vec3 position() const { return chair->transform.position(); }
    // The y part of the up vector is the cosine of the angle from vertical, so pitch and roll both
    // count and turning on the spot does not. The clamp is needed because rounding can push the
    // value slightly past 1, where acos gives NaN.
    float tilt_degrees() const { return glm::degrees(std::acos(std::clamp(chair->transform.up().y, -1.0f, 1.0f))); }

    test::TestEngine t;
    float dt;
    Scene* scene = nullptr;
    GameObject* chair = nullptr;
    RVK_Drivetrain* drivetrain = nullptr;
    Rigidbody* body = nullptr;
};

class WheelchairDrive : public ::testing::TestWithParam<float> {};

TEST_P(WheelchairDrive, AtRestItSitsStillAndLevel) {
    Drive d(GetParam());
    ASSERT_TRUE(d.scene);
    const vec3 start = d.position();
    float most_tilt = 0, highest = start.y, lowest = start.y;
    d.seconds(3, [&] {
        most_tilt = std::max(most_tilt, d.tilt_degrees());
        highest = std::max(highest, d.position().y);
        lowest = std::min(lowest, d.position().y);
    });
    // The drift is measured in all directions together: 5 mm at most after three seconds.
    EXPECT_LT(glm::length(d.position() - start), 0.005f);
    EXPECT_LT(most_tilt, 0.5f);
    EXPECT_LT(highest - lowest, 0.005f) << "no bouncing on its springs";
    EXPECT_LT(d.drivetrain->speed, 0.05f);
}

TEST_P(WheelchairDrive, FullGasReachesWalkingPaceWithinTwoSecondsAndNoMore) {
    Drive d(GetParam());
    ASSERT_TRUE(d.scene);
    d.key(Key::W, true);
    // -1 marks that the pace has not been reached. If the chair never gets to 4.75 km/h it stays
    // there, and the check for a value above 0 fails before the time limit could pass by accident.
    float time = 0, reached = -1, top = 0, most_tilt = 0, highest = d.position().y;
    d.seconds(5, [&] {
        time += d.dt;
        if (reached < 0 && d.drivetrain->speed >= 4.75f) reached = time;
        top = std::max(top, d.drivetrain->speed);
        most_tilt = std::max(most_tilt, d.tilt_degrees());
        highest = std::max(highest, d.position().y);
    });
    // Writes the measured values into the test report, so they can be compared even when the
    // limits hold.
    RecordProperty("time_to_4_75_kmh", std::to_string(reached));
    RecordProperty("top_speed_kmh", std::to_string(top));
    EXPECT_GT(reached, 0);
    EXPECT_LE(reached, 2.0f);
    EXPECT_LE(top, 5.5f) << "the top speed stops the pushing";
    EXPECT_GT(d.drivetrain->speed, 4.5f) << "and it keeps going at about 5";
    EXPECT_LT(most_tilt, 3.0f) << "no wheelie";
    // Compared with height 0 and not with the start, so it relies on the chair's origin lying at
    // floor level.
    EXPECT_LT(highest, 0.01f) << "the wheels stay on the floor";
    EXPECT_NEAR(d.position().x, 0, 0.02f) << "straight ahead";
}

TEST_P(WheelchairDrive, BrakingFromWalkingPaceStopsWithinHalfAMetre) {
    Drive d(GetParam());
    ASSERT_TRUE(d.scene);
    d.key(Key::W, true);
    d.seconds(2.5f);
    ASSERT_GT(d.drivetrain->speed, 4.5f);
    d.key(Key::W, false);
    d.key(Key::S, true);
    const float start = d.position().z;
    float furthest = start, most_tilt = 0;
    bool stopped = false;
    d.seconds(1.5f, [&] {
        // The run goes on for the full 1.5 s, but the held brake starts to back the chair away
        // once it stands. Sampling ends at the first stop, so the tilt of reversing is not counted
        // as braking.
        if (stopped) return;
        furthest = std::max(furthest, d.position().z);
        most_tilt = std::max(most_tilt, d.tilt_degrees());
        stopped = d.forward_speed() <= 0;
    });
    RecordProperty("stopping_distance_m", std::to_string(furthest - start));
    EXPECT_TRUE(stopped);
    EXPECT_LT(furthest - start, 0.5f);
    EXPECT_LT(most_tilt, 5.0f) << "it does not tip forward";
    // Held on, the brake backs the chair away; let go, the next push goes forward again.
    d.seconds(1);
    EXPECT_EQ(d.drivetrain->direction, -1);
    // Measured from the furthest point reached, so it shows real backward travel and not just the
    // change of gear.
    EXPECT_LT(d.position().z, furthest - 0.3f);
    d.key(Key::S, false);
    d.key(Key::W, true);
    d.seconds(0.5f);
    EXPECT_EQ(d.drivetrain->direction, 1);
}

TEST_P(WheelchairDrive, ItTurnsInAboutItsOwnLength) {
    Drive d(GetParam());
    ASSERT_TRUE(d.scene);
    d.key(Key::W, true);
    d.key(Key::D, true);
    vec3 lo = d.position(), hi = d.position();
    float turned = 0, last_yaw = d.chair->transform.euler_angles().y, most_tilt = 0;
    d.seconds(8, [&] {
        lo = glm::min(lo, d.position());
        hi = glm::max(hi, d.position());
        const float yaw = d.chair->transform.euler_angles().y;
        float step = yaw - last_yaw;
        // Yaw jumps at the end of its range. Going from 359 to 1 degrees gives -358, which becomes
        // 2. This holds as long as the chair turns less than 180 degrees in a frame.
        if (step < -180) step += 360;
        if (step > 180) step -= 360;
        turned += step;
        last_yaw = yaw;
        most_tilt = std::max(most_tilt, d.tilt_degrees());
    });
    // The longer side of the box around the path of the chair's origin, including the run-up from
    // rest. The check for more than 360 degrees of turning makes sure the box covers a whole
    // circle.
    const float across = std::max(hi.x - lo.x, hi.z - lo.z);
    RecordProperty("turning_circle_m", std::to_string(across));
    EXPECT_GT(turned, 360) << "to the right, a full turn at least";
    EXPECT_LT(across, 1.3f) << "the chair is about a metre long";
    EXPECT_LT(most_tilt, 3.0f) << "it does not lean over in the turn";
}

// Runs each WheelchairDrive test at both frame rates. The suffix is built from the whole number,
// as in "30fps", because GoogleTest does not accept a dot in a parameter name.
INSTANTIATE_TEST_SUITE_P(FrameRates, WheelchairDrive, ::testing::Values(30.0f, 60.0f),
                         [](const auto& info) { return std::to_string(int(info.param)) + "fps"; });

TEST(WheelchairRoom, TheChairRollsThroughTheDoorIntoTheDetectorOnBothDevices) {
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
        Drive d(60, device);
        ASSERT_TRUE(d.scene);
        auto* detector = d.scene->find("Cube_deteksi")->add_component<testing::ContactRecorder>();
        auto* pedals = d.chair->get_component<RVK_InputProcessor>();
        // Desktop uses the W key and the handheld calls the pedal functions directly, so the same
        // drive below covers both ways of input.
        auto gas = [&](bool on) {
            if (device == DeviceClass::Desktop)
                d.key(Key::W, on);
            else
                on ? pedals->fungsi_tombol_gas() : pedals->fungsi_lepas_tombol_gas();
        };
        auto brake = [&](bool on) {
            if (device == DeviceClass::Desktop)
                d.key(Key::S, on);
            else
                on ? pedals->fungsi_tombol_rem() : pedals->fungsi_lepas_tombol_rem();
        };
        gas(true);
        d.seconds(3.4f);
        gas(false);
        brake(true);
        // Kept short: with the brake held on, the chair would go into reverse and back out of the
        // detector.
        d.seconds(0.3f);
        brake(false);
        d.seconds(1);
        EXPECT_GT(d.position().z, 4.4f) << "beyond the wall at 3 m";
        EXPECT_NEAR(d.position().x, 0, 0.1f);
        EXPECT_GE(detector->count("enter rangka_bawah"), 1) << "the chair's frame is in the detector";
        EXPECT_EQ(detector->count("exit rangka_bawah"), 0) << "and stays there";
        // An event starting with "hit" would mean that something struck the detector as a solid
        // body instead of passing into it.
        for (const auto& e : detector->events) EXPECT_EQ(e.rfind("hit", 0), std::string::npos) << e;
    }
}

TEST(WheelchairRoom, TheRollingSoundFollowsTheChairsSpeed) {
    // The room is loaded under the chapter's scene name, with the HUD added and its director
    // pointed at the chair, so that the story code can control the wheelchair.
    Drive d(60, DeviceClass::Desktop, "scene_game_rumah_vidiru",
            R"({"prefab": "hud", "name": "HUD", "overrides": [
                 {"object": "Director", "components": [{"type": "sc_script_utama", "rVK_Drivetrain": "player_dgn_kursi_roda"}]}]})");
    ASSERT_TRUE(d.scene);
    d.seconds(0.6f);                 // the chapter's opening stops the wheelchair behind the black screen first
    d.drivetrain->maximumSpeed = 5;  // the chapter's "wheelchair go"
    d.seconds(0.5f);
    auto& sound = *d.scene->find("audio_kursi_roda")->get_component<AudioSource>();
    EXPECT_FALSE(sound.enabled()) << "silent at rest";
    d.key(Key::W, true);
    std::vector<float> pitches;
    d.seconds(2.5f, [&] {
        if (!sound.enabled()) return;
        // Records a pitch when it differs from the last one, so a flicker back to an earlier band
        // would add an entry and break the comparison with the three expected values.
        if (pitches.empty() || pitches.back() != sound.pitch) pitches.push_back(sound.pitch);
        // The speed read here can differ slightly from the one the physics step used, so near the
        // band limits the pitch is compared with itself. At 3 km/h it must be 0.75, while anything
        // from 1.8 to 2.2 or from 3.8 to 4.2 passes.
        const float s = d.drivetrain->speed;
        // The pitch is set in the physics step, from that step's speed.
        const float expected = s > 4.2f               ? 1.0f
                               : s > 2.2f && s < 3.8f ? 0.75f
                               : s > 0.3f && s < 1.8f ? 0.5f
                                                      : sound.pitch;
        EXPECT_EQ(sound.pitch, expected) << s;
    });
    EXPECT_EQ(pitches, (std::vector<float>{0.5f, 0.75f, 1.0f})) << "three bands on the way up";
    d.key(Key::W, false);
    d.drivetrain->maximumSpeed = 0;  // the story's "wheelchair stop"
    // Six frames at this rate; the sound has to be off by then.
    d.seconds(0.1f);
    EXPECT_FALSE(sound.enabled());
}

}  // namespace
}  // namespace vid
