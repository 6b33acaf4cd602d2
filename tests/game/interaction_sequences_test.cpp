// The interactions that take time or run in steps, played in the interaction room by looking at
// things and pressing interact: the sack and the cut-off legs, the leg for the axe, the soda, the
// fried rice spoon by spoon; and the chase's start and a thrown stone, which the story starts.
#include <gtest/gtest.h>

#include "engine/physics/shape_colliders.h"
#include "engine/render/material_library.h"
#include "engine/render/multi_part_renderer.h"
#include "game/actors/sc_ganti_material.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/interaction/sc_gerakan_benda.h"
#include "game/player/sc_camera_bergetar.h"
#include "game/player/setting_player.h"
#include "tests/game/interaction_room.h"

namespace vid {
namespace {

using test::Room;

// Looks at the thing and presses interact, then lets the half-second lock pass.
bool use(Room& room, const std::string& name) {
    const int status = room.play("look at " + name + "\ninteract\n");
    room.t.frames(35);
    return status == 0;
}

// Nothing, one leg and both legs returned: the sack answers each differently.
TEST(InteractionSequences, TheSackAnswersEachLegReturned) {
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
        SCOPED_TRACE(device == DeviceClass::Desktop ? "desktop" : "handheld");
        Room room(device);
        GameObject& sack = room.object("kantong_3");
        const auto& slots = sack.get_component<MultiPartRenderer>()->materials;
        const auto& variants = sack.get_component<sc_ganti_material>()->mat_pengganti;
        Material* plain = slots[0];

        ASSERT_TRUE(use(room, "kantong_3")) << room.last_error;
        EXPECT_FALSE(room.object("kapak_di_tangan_player").active_self()) << "the axe is put away";
        EXPECT_EQ(room.object("kaki_kanan_dah_putus").tag, "benda");
        EXPECT_EQ(room.object("kaki_kiri_dah_putus").tag, "benda");
        EXPECT_EQ(slots[4], variants[1]);
        EXPECT_EQ(slots[2], plain);
        EXPECT_EQ(sack.tag, "Untagged");

        ASSERT_TRUE(use(room, "kaki_kanan_dah_putus")) << room.last_error;
        EXPECT_FALSE(room.object("kaki_kanan_dah_putus").active_self());
        EXPECT_TRUE(room.object("kaki_putus_di_tangan").active_self());
        EXPECT_EQ(room.ray->item_dibalikin, 1);
        EXPECT_EQ(sack.tag, "benda");

        ASSERT_TRUE(use(room, "kantong_3")) << room.last_error;
        EXPECT_FALSE(room.object("kaki_putus_di_tangan").active_self());
        EXPECT_EQ(slots[2], variants[2]);
        EXPECT_EQ(slots[3], plain);
        EXPECT_EQ(room.object("kaki_kanan_rizud").tag, "Untagged");
        EXPECT_EQ(room.ray->maxDistance, 3.0f);

        ASSERT_TRUE(use(room, "kaki_kiri_dah_putus")) << room.last_error;
        EXPECT_EQ(room.ray->item_dibalikin, 2);
        ASSERT_TRUE(use(room, "kantong_3")) << room.last_error;
        EXPECT_EQ(slots[3], variants[3]);
        EXPECT_FALSE(room.object("kaki_putus_di_tangan").active_self());
        EXPECT_EQ(room.object("kaki_kanan_rizud").tag, "benda") << "Rizud's leg is next";
        EXPECT_EQ(room.ray->maxDistance, 3.25f);
    }
}

// Choosing the left leg switches the right leg's collider off at once, before the fade; choosing
// the right leg leaves both colliders alone. Half a second later the axe execution opens.
TEST(InteractionSequences, TheLegChoiceTouchesOnlyTheRightLegsCollider) {
    struct Case {
        const char* leg;
        bool right_collider_stays;
        const char* chosen;
    };
    const Case cases[] = {{"mixamorig:LeftLeg", false, "kiri"}, {"mixamorig:RightLeg", true, "kanan"}};
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.leg);
            Room room(device);
            auto* settings = room.scene->find_component<setting_player>();
            ASSERT_EQ(room.play(std::string("look at ") + c.leg + "\ninteract\n"), 0) << room.last_error;
            EXPECT_EQ(room.object("mixamorig:RightLeg").get_component<BoxCollider>()->enabled(),
                      c.right_collider_stays);
            EXPECT_TRUE(room.object("mixamorig:LeftLeg").get_component<BoxCollider>()->enabled());
            EXPECT_EQ(room.object(c.leg).tag, "Untagged");
            EXPECT_EQ(settings->kaki_yg_dipilih, "") << "the fade has not ended yet";
            room.t.seconds(0.6);
            EXPECT_EQ(settings->kaki_yg_dipilih, c.chosen);
            EXPECT_TRUE(room.scene->find_component<sc_gerakan_the_davide_voda>()->kemunculan_panel_eksekusi);
        }
}

// The can from the machine: the fork in hand becomes usable only after 14 s.
TEST(InteractionSequences, TheSodaTakesFourteenSeconds) {
    Room room;
    ASSERT_TRUE(use(room, "kaleng_soda_di_mesin")) << room.last_error;
    EXPECT_FALSE(room.object("kaleng_soda_di_mesin").active_self());
    EXPECT_FALSE(room.object("nasi_goreng").active_self());
    room.t.seconds(13.2);  // 13.8 s after the press
    EXPECT_EQ(room.object("garpu_di_tangan").tag, "Untagged");
    EXPECT_EQ(room.ray->jml_sendok_garpu, 0);
    room.t.seconds(0.3);
    EXPECT_EQ(room.object("garpu_di_tangan").tag, "benda");
    EXPECT_EQ(room.ray->jml_sendok_garpu, 1);
}

// Four spoonfuls empty the plate; it is put away and, although tagged again, cannot be eaten from.
TEST(InteractionSequences, ThereIsNoFifthSpoonful) {
    Room room;
    ASSERT_TRUE(use(room, "sendok_di_meja")) << room.last_error;
    ASSERT_TRUE(use(room, "garpu_di_meja")) << room.last_error;
    for (int spoonful = 1; spoonful <= 4; ++spoonful) {
        SCOPED_TRACE(spoonful);
        ASSERT_TRUE(use(room, "nasi_goreng")) << room.last_error;
        EXPECT_EQ(room.ray->jml_suapan, spoonful);
        EXPECT_EQ(room.object("nasi_goreng").tag, "Untagged") << "one spoonful at a time";
        room.t.seconds(spoonful < 4 ? 3.0 : 6.2);
        EXPECT_EQ(room.object("nasi_goreng").tag, "benda");
        EXPECT_EQ(room.object("nasi_goreng").active_self(), spoonful < 4);
    }
    EXPECT_FALSE(room.object("sendok_di_tangan").active_self());
    EXPECT_FALSE(room.object("garpu_di_tangan").active_self());
    EXPECT_NE(room.play("look at nasi_goreng\ninteract\n"), 0) << "the plate is gone";
    room.ray->nama_interact = "nasi_goreng";  // even named, a hidden plate is no target
    room.ray->aksi_interactnya();
    room.t.seconds(4);
    EXPECT_EQ(room.ray->jml_suapan, 4);
}

// The end of conversation 40 starts the chase; when it ends again nothing starts a second time.
TEST(InteractionSequences, TheChaseStartsOnce) {
    Room room;
    auto* rizud = room.scene->find_component<sc_gerakan_rizud>();
    room.ray->siap_lari_dari_rizud();
    EXPECT_TRUE(room.ray->sekali_kejar);
    EXPECT_TRUE(room.object("Camera_cutscene").active_self());
    room.t.seconds(2.9);
    EXPECT_EQ(rizud->anim_cc_rizud->get_integer("aksi"), 0);
    room.t.seconds(0.2);
    EXPECT_EQ(rizud->anim_cc_rizud->get_integer("aksi"), 2);
    EXPECT_TRUE(rizud->gerak);

    rizud->anim_cc_rizud->set_integer("aksi", 0);
    rizud->gerak = false;
    room.object("Camera_cutscene").set_active(false);
    room.ray->siap_lari_dari_rizud();
    room.t.seconds(3.5);
    EXPECT_FALSE(room.object("Camera_cutscene").active_self());
    EXPECT_EQ(rizud->anim_cc_rizud->get_integer("aksi"), 0);
    EXPECT_FALSE(rizud->gerak);
}

// A thrown stone reacts the first time it reaches its mark: it stops, vanishes and shakes the
// camera. Reaching the mark again does nothing.
TEST(InteractionSequences, AThrownObjectReactsOnce) {
    Room room;
    GameObject& stone = room.object("batu_lempar");
    auto* flight = stone.get_component<sc_gerakan_benda>();
    auto* shaker = room.scene->find_component<sc_camera_bergetar>();
    const vec3 start = stone.transform.position();
    flight->gerak = true;
    int frames = 0;
    while (flight->gerak && frames < 120) {
        room.t.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 2 / 3.5 * 60, 4) << "2 m at 3.5 m/s";
    EXPECT_FALSE(flight->gerak);
    EXPECT_EQ(stone.transform.local_scale, vec3(0.0f));
    EXPECT_GT(shaker->shakeDuration, 0.45f) << "a half-second shake";

    shaker->shakeDuration = 0;
    stone.transform.local_scale = vec3(0.2f);
    stone.transform.set_position(start);
    room.t.frames(3);
    flight->gerak = true;
    room.t.seconds(1);
    EXPECT_LT(glm::length(stone.transform.position() - room.object("kena_target").transform.position()), 0.01f)
        << "it flew in again";
    EXPECT_TRUE(flight->gerak);
    EXPECT_EQ(stone.transform.local_scale, vec3(0.2f));
    EXPECT_EQ(shaker->shakeDuration, 0.0f);
}

}  // namespace
}  // namespace vid
