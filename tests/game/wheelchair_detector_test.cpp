// The wheelchair's reach: a door that comes into the volume in front of the chair can be opened
// with E or the chair's own button, one door sound every 3 s, and the button pressed with no
// door in range only hides itself.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_cube_pendeteksi_kursi_roda.h"
#include "tests/game/dialog_story_scene.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

struct DetectorChair {
    explicit DetectorChair(DeviceClass device) : t({}, device), handheld(device == DeviceClass::Handheld) {
        t.engine.input().device_class = device;
        scene = t.load_text(test::fixture_text("wheelchair_doors.json"), "wheelchair_doors");
        if (!scene) return;
        detector = scene->find_component<sc_cube_pendeteksi_kursi_roda>();
        t.seconds(0.5);  // the chair settles on its wheels
    }
    GameObject& object(const char* name) { return *scene->find(name); }
    // The door is moved into the volume in front of the chair, or back to where it stood.
    void bring(const char* door) {
        GameObject& d = object(door);
        home = d.transform.position();
        d.transform.set_position(object("deteksi_kursi_roda").transform.position() - vec3(0, 0.75f, 0));
        t.frames(3);
    }
    void take_back(const char* door) {
        object(door).transform.set_position(home);
        t.frames(3);
    }
    // E for a frame on a desktop; a tap on the chair's interact button on a handheld.
    void press() {
        Input& in = t.engine.input();
        if (!handheld) {
            in.press_key(Key::E);
            t.frames(1);
            in.release_key(Key::E);
            t.frames(1);
            return;
        }
        bool found = false;
        const ScreenRect r = object_screen_rect(object("Button_interaksi_kursi_roda"), found);
        ASSERT_TRUE(found);
        in.touch_down(0, r.center());
        t.frames(1);
        in.touch_up(0);
        t.frames(1);
    }
    int aksi(const char* door) { return object(door).get_component<Animator>()->get_integer("aksi"); }
    bool sounding(const char* door) { return object(door).get_component<AudioSource>()->is_playing(); }
    bool button() { return object("Button_interaksi_kursi_roda").active_self(); }
    std::string prompt() { return object("Text_e_to_interact").get_component<Text>()->text; }

    test::TestEngine t;
    bool handheld;
    Scene* scene = nullptr;
    sc_cube_pendeteksi_kursi_roda* detector = nullptr;
    vec3 home{0.0f};
};

TEST(WheelchairDetector, TheButtonWithNoDoorInRangeOnlyHidesItself) {
    DetectorChair c(DeviceClass::Handheld);
    ASSERT_TRUE(c.detector);
    EXPECT_FALSE(c.button());
    c.bring("pintu_kamar");
    EXPECT_TRUE(c.detector->bs_interak);
    EXPECT_TRUE(c.button());
    EXPECT_EQ(c.prompt(), "Interact");
    c.take_back("pintu_kamar");
    EXPECT_FALSE(c.detector->bs_interak);
    EXPECT_EQ(c.prompt(), "");
    ASSERT_TRUE(c.button()) << "the button stays until it is pressed";
    c.press();
    EXPECT_FALSE(c.button());
    EXPECT_EQ(c.aksi("pintu_kamar"), 0);
    EXPECT_EQ(c.object("pintu_kamar").tag, "pintu");
    EXPECT_FALSE(c.sounding("pintu_kamar"));
    EXPECT_FALSE(c.detector->suara_sekali);
}

// The bedroom door opens with its sound; the front door after it opens too, silently when it
// comes within 3 s.
TEST(WheelchairDetector, ASecondDoorWithinThreeSecondsOpensSilently) {
    struct Case {
        DeviceClass device;
        double gap;
        bool second_sounds;
    };
    const Case cases[] = {{DeviceClass::Desktop, 1.0, false},
                          {DeviceClass::Desktop, 3.2, true},
                          {DeviceClass::Handheld, 1.0, false},
                          {DeviceClass::Handheld, 3.2, true}};
    for (const Case& k : cases) {
        const bool handheld = k.device == DeviceClass::Handheld;
        SCOPED_TRACE(std::string(handheld ? "handheld " : "desktop ") + std::to_string(k.gap));
        DetectorChair c(k.device);
        c.bring("pintu_kamar");
        EXPECT_EQ(c.button(), handheld);
        EXPECT_EQ(c.prompt(), handheld ? "Interact" : "[E] Interact");
        c.press();
        EXPECT_EQ(c.aksi("pintu_kamar"), 1);
        EXPECT_EQ(c.object("pintu_kamar").tag, "Untagged");
        EXPECT_TRUE(c.sounding("pintu_kamar"));
        c.take_back("pintu_kamar");
        c.t.seconds(k.gap);
        c.bring("pintu_depan");
        c.press();
        EXPECT_EQ(c.aksi("pintu_depan"), 1);
        EXPECT_EQ(c.sounding("pintu_depan"), k.second_sounds);
        auto* director = c.scene->find_component<sc_script_utama>();
        EXPECT_TRUE(director->buka_pintu);
        EXPECT_FALSE(director->pintu_bel_bunyi);
    }
}

// The front door greets Rizud once: E held on (or the button pressed again) after the door
// opened does not start his visit over.
TEST(WheelchairDetector, TheFrontDoorStartsTheTalkOnceHoweverLongEIsHeld) {
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
        const bool handheld = device == DeviceClass::Handheld;
        SCOPED_TRACE(handheld ? "handheld" : "desktop");
        DetectorChair c(device);
        c.bring("pintu_depan");
        log_capture(true);
        if (handheld) {
            c.press();
            EXPECT_FALSE(c.button());
        } else {
            c.t.engine.input().press_key(Key::E);
            c.t.seconds(0.5);
            c.t.engine.input().release_key(Key::E);
        }
        c.press();
        c.t.seconds(2.5);
        const std::string trace = log_captured();
        log_capture(false);
        EXPECT_EQ(c.aksi("pintu_depan"), 1);
        EXPECT_FALSE(c.detector->bs_interak);
        EXPECT_EQ(c.prompt(), "");
        std::size_t requests = 0;
        for (std::size_t at = trace.find("scenario 6 requested"); at != std::string::npos;
             at = trace.find("scenario 6 requested", at + 1))
            ++requests;
        EXPECT_EQ(requests, 1u) << trace;
    }
}

// The kit's door has its handle on the swinging leaf: the handle in reach opens the scene's door.
TEST(WheelchairDetector, ADoorOpensByTheHandleOnItsLeaf) {
    DetectorChair c(DeviceClass::Desktop);
    c.detector->pintu_kamar = &c.object("kamar");
    c.bring("kamar");
    ASSERT_TRUE(c.detector->bs_interak);
    EXPECT_EQ(c.detector->pintu_dalam_jangkauan, c.scene->find("kamar/hinge/leaf/handle"));
    c.press();
    EXPECT_EQ(c.aksi("kamar"), 1);
    EXPECT_TRUE(c.sounding("kamar"));
}

}  // namespace
}  // namespace vid
