// Vidiru's house a year later, the real scene: the wardrobe's mirror shot, and the scenarios'
// waits before the next thing in the house can be used.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/script/script_runner.h"
#include "engine/ui/text.h"
#include "game/actors/sc_bayangan_cermin.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

struct YearLater : ::testing::Test {
    test::TestEngine t;
    Scene* scene = nullptr;
    sc_script_utama* director = nullptr;
    sc_isi_dialog* dialog = nullptr;

    void SetUp() override {
        t.engine.store().set_int("id_bahasa", 0);
        ASSERT_TRUE(t.engine.scenes().load_now(std::string(scene_names::game_rumah_vidiru_ke_2)));
        t.frames(2);
        scene = t.engine.scenes().active();
        director = scene->find_component<sc_script_utama>();
        dialog = scene->find_component<sc_isi_dialog>();
        ASSERT_TRUE(director && dialog);
    }
    // The conversation as it stands on a line, without playing it.
    void on_line(int id, int line) {
        dialog->id_dialog = id;
        dialog->dialog_ke = line;
        t.frames(1);
    }
};

TEST_F(YearLater, TheMirrorShowsHimOnlyWhileHeLooksAtTheScar) {
    GameObject& rig = probe(scene, "PlayerGame_PC");
    rig.transform.set_position(vec3(7.6f, 0, -3.0f));
    const struct {
        int id, line;
        bool mirror;
    } lines[] = {{47, 0, false}, {47, 1, false},  {47, 2, true},  {47, 5, true},
                 {47, 6, false}, {47, 11, false}, {46, 3, false}, {48, 2, false}};
    for (const auto& l : lines) {
        on_line(l.id, l.line);
        Camera* seen = seen_camera(*scene);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->game_object().name == "Camera_cermin", l.mirror)
            << "conversation " << l.id << " line " << l.line;
        EXPECT_EQ(probe(scene, "bayangan_vidiru").active_self(), l.mirror)
            << "conversation " << l.id << " line " << l.line;
    }
}

TEST_F(YearLater, TheMirrorCameraStandsWhereHisReflectionIsSeenFrom) {
    GameObject& rig = probe(scene, "PlayerGame_PC");
    GameObject& glass = probe(scene, "cermin_lemari");
    const float height = probe<sc_bayangan_cermin>(scene, "cermin_lemari").tinggi_mata;
    for (vec3 spot : {vec3(7.6f, 0, -3.0f), vec3(8.1f, 0, -3.6f), vec3(7.2f, 0, -4.2f)}) {
        rig.transform.set_position(spot);
        on_line(47, 3);
        const vec3 feet = rig.transform.position();  // where the rig settled on the floor
        const vec3 n = glm::normalize(vec3(glass.transform.forward().x, 0, glass.transform.forward().z));
        const vec3 c = glass.transform.position();
        const vec3 cam = probe(scene, "Camera_cermin").transform.position();
        const float in_front = glm::dot(feet - c, n);
        ASSERT_GT(in_front, 0) << "he stands in the room, before the glass";
        // Behind the glass by as much as he is before it, straight through it, at the shot's height.
        EXPECT_NEAR(glm::dot(cam - c, n), -in_front, 1e-3f);
        EXPECT_NEAR(glm::length(glm::cross(vec3(cam.x - feet.x, 0, cam.z - feet.z), n)), 0, 1e-3f);
        EXPECT_NEAR(cam.y - feet.y, height, 1e-3f);
        const vec3 reflection = probe(scene, "bayangan_vidiru").transform.position();
        EXPECT_NEAR(glm::length(reflection - feet), 0, 1e-3f) << "his figure stands where he stands";
        // Nothing between the camera and the glass is drawn: the wardrobe and the wall lie closer.
        EXPECT_GE(probe<Camera>(scene, "Camera_cermin").near_clip, in_front);
    }
}

// Each scenario hands the house back after its black screen: the next thing to use is tagged,
// and the task set, only once the waits are over.
TEST_F(YearLater, ScenariosHandTheHouseBackAfterTheirWaits) {
    const struct {
        int scenario;
        const char* next;
        double ready_after;
        const char* task;
    } rows[] = {{1, "piring_habis_makan_di_mejax", 10.25, "Clean up after eating"},
                {2, "lemari", 11.75, "Change clothes in the room"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scenario);
        ASSERT_NE(probe(scene, r.next).tag, "benda");
        director->munculkan_skenario(r.scenario);
        t.seconds(r.ready_after - 0.1);
        EXPECT_NE(probe(scene, r.next).tag, "benda") << "still in the dark";
        t.seconds(0.2);
        EXPECT_EQ(probe(scene, r.next).tag, "benda");
        EXPECT_EQ(probe<Text>(scene, "Text_task").text, r.task);
    }
}

// The kitchen chairs are solid only where their wood is: standing behind one, a player looks over
// its seat at the stack of plates on the table and reaches it (a box as tall as the chair's back,
// over the whole seat, hid them).
// The house a year later on a handheld, past its opening, with the player put at a spot.
struct YearLaterStanding : ::testing::Test {
    test::TestEngine t{{}, DeviceClass::Handheld};
    std::ostringstream out;

    void SetUp() override {
        ASSERT_TRUE(t.engine.scenes().load_now(std::string(scene_names::game_rumah_vidiru_ke_2)));
        ASSERT_EQ(play("until visible Button_play within 3\nclick Button_play\n"
                       "until anim sc_script_utama.anim_cc_panel_hitam aksi == 1 within 3\nwait 1.5\n"),
                  0);
    }
    int play(const std::string& script) {
        std::istringstream in(script);
        return run_script(t.engine, in, "year later", out);
    }
    void stand_at(vec3 spot) {
        probe(t.engine.scenes().active(), "PlayerGame_HP").transform.set_position(spot);
        t.frames(2);
    }
};

// The kitchen chairs are solid only where their wood is: standing behind one, a player looks over
// its seat at the stack of plates on the table and reaches it (a box as tall as the chair's back,
// over the whole seat, hid them).
TEST_F(YearLaterStanding, ThePlatesShowOverTheChairInFrontOfThem) {
    stand_at(vec3(6.25f, 0, -1.8f));  // behind chair_2, a step further back than the walk to the table ends
    EXPECT_EQ(play("look at piring_tumpukan\n"), 0) << out.str();
}

// In the bathroom doorway the navigation mesh has no way through (it keeps further from walls than
// a body needs): a walk from there still finds its way out, as a player steps out.
TEST_F(YearLaterStanding, AWalkStartsFromTheBathroomDoorway) {
    stand_at(vec3(-2.95f, 0, -0.85f));
    EXPECT_EQ(play("walk to Cube_ngobrol_ibu\n"), 0) << out.str();
}

TEST_F(YearLater, TheLastScenarioAsksForRizudsHouseAfterTwoSeconds) {
    director->munculkan_skenario(4);
    t.seconds(1.9);
    EXPECT_NE(t.engine.scenes().last_requested(), std::string(scene_names::rumah_rizud));
    t.seconds(0.2);
    EXPECT_EQ(t.engine.scenes().last_requested(), std::string(scene_names::rumah_rizud));
}

}  // namespace
}  // namespace vid
