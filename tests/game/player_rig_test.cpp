// The player rig: one rig per device, the scene remembered for Continue, and placement at the
// numbered locations in their order of steps.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/interaction/sc_raycast.h"
#include "game/interaction/sc_untuk_suara_tabrak.h"
#include "tests/game/player_room.h"

namespace vid {
namespace {

using test::PlayerRoom;

// The device is chosen when the room is built, so each half loads its own room, and the braces
// destroy the desktop one before the handheld one starts.
TEST(PlayerRig, EachDeviceKeepsItsOwnRigAndControls) {
    {
        PlayerRoom r(DeviceClass::Desktop);
        ASSERT_TRUE(r.loaded());
        EXPECT_EQ(r.rig->id_perangkat, 1);
        EXPECT_TRUE(r.object("PlayerGame_PC").active_in_hierarchy());
        EXPECT_TRUE(r.object("Camera_PC").active_in_hierarchy());
        // Asking for the state in the hierarchy also accepts a control that is hidden through its
        // parent.
        for (const char* gone : {"PlayerGame_HP", "Camera_HP", "TouchScreen", "analog", "Button_run", "Button_pause"})
            EXPECT_FALSE(r.object(gone).active_in_hierarchy()) << gone;
        EXPECT_EQ(r.object("raycastnya").parent(), &r.object("Camera_PC"));
    }
    {
        PlayerRoom r(DeviceClass::Handheld);
        ASSERT_TRUE(r.loaded());
        EXPECT_EQ(r.rig->id_perangkat, 0);
        EXPECT_FALSE(r.object("PlayerGame_PC").active_in_hierarchy());
        for (const char* shown : {"PlayerGame_HP", "Camera_HP", "TouchScreen", "analog", "Button_pause"})
            EXPECT_TRUE(r.object(shown).active_in_hierarchy()) << shown;
        EXPECT_FALSE(r.object("Button_run").active_self()) << "shown only when the touch controls are switched on";
        EXPECT_FALSE(r.object("audio_langkah_PC").active_self());
        // The single ray object is hung under the camera of the rig in use. On the handheld its
        // local offset must be zero, so that it starts exactly at the camera.
        GameObject& ray = r.object("raycastnya");
        EXPECT_EQ(ray.parent(), &r.object("Camera_HP"));
        EXPECT_EQ(ray.transform.local_position, vec3(0.0f));
        r.rig->aktifkan_analog_touchscreen(true);
        EXPECT_TRUE(r.object("Button_run").active_self());
        // Switching off hides more than switching on revealed: the stick and the look field were
        // already showing before the first call.
        r.rig->aktifkan_analog_touchscreen(false);
        for (const char* off : {"Button_run", "analog", "TouchScreen"})
            EXPECT_FALSE(r.object(off).active_self()) << off;
    }
}

TEST(PlayerRig, TheDesktopRigInTheHouseStandsTallerAndLeavesTheLegsAlone) {
    PlayerRoom r(DeviceClass::Desktop, "scene_game_rumah_vidiru");
    ASSERT_TRUE(r.loaded());
    EXPECT_FLOAT_EQ(r.object("PlayerCameraRoot").transform.local_position.y, 1.8f);
    // On entering the house the legs carry no special tag; the call for location 10 is what gives
    // the left one "kaki", as a later test checks.
    EXPECT_EQ(r.object("mixamorig_LeftLeg_vidiru").tag, "Untagged");
    EXPECT_EQ(r.object("mixamorig_RightLeg_vidiru").tag, "Untagged");
    EXPECT_FALSE(r.object("kursi_roda_tanpa_orang").active_self());
}

TEST(PlayerRig, EnteringASceneRemembersItAndHidesThePanels) {
    PlayerRoom r(DeviceClass::Desktop, "scene_ketemu_gembel");
    ASSERT_TRUE(r.loaded());
    // No placement call has been made yet, so loading the scene alone must have written its name
    // to the store.
    EXPECT_EQ(r.t.engine.store().get_string("nama_scene"), "scene_ketemu_gembel");
    EXPECT_FALSE(r.object("panel_pause").active_self());
    EXPECT_FALSE(r.object("panel_game_over").active_self());
    EXPECT_FALSE(r.object("tanda_panah_1").active_self());
}

TEST(PlayerRig, TheAxeLocationsArmOnlyTheDesktopRig) {
    for (int location : {8, 10, 11}) {
        for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
            // A fresh room for each of the six combinations keeps the axe, the tags and the camera
            // height of one location from passing for the result of another.
            PlayerRoom r(device, "scene_game_rumah_vidiru");
            ASSERT_TRUE(r.loaded());
            const bool desktop = device == DeviceClass::Desktop;
            r.rig->pindahkan_player_ke_lokasi(location);
            auto& ray = r.component<sc_raycast>("raycastnya");
            EXPECT_EQ(ray.id_karakter, desktop ? 1 : 0) << location;
            EXPECT_EQ(r.object("kapak_di_tangan_player").active_self(), desktop) << location;
            EXPECT_FLOAT_EQ(ray.maxDistance, 2.25f);
            EXPECT_FALSE(r.object("the_davide_voda").active_self());
            // Location 8 has its own marker, while 10 and 11 share the one at the right leg.
            GameObject& marker = location == 8 ? r.object("arah_panah_the_davide_voda_di_kamar")
                                               : r.object("arah_panah_the_davide_voda_kapak_kaki_kanan");
            GameObject& player = r.object(desktop ? "PlayerGame_PC" : "PlayerGame_HP");
            EXPECT_NEAR(player.transform.position().x, marker.transform.position().x, 1e-4f);
            // The height depends on the device: the desktop rig stands at 0 and the handheld one
            // is lifted to 0.5.
            EXPECT_NEAR(player.transform.position().y, desktop ? 0.0f : 0.5f, 1e-4f) << location;
            EXPECT_TRUE(r.object(desktop ? "PlayerGame_PC" : "PlayerGame_HP").active_in_hierarchy());
            if (desktop) {
                EXPECT_FLOAT_EQ(r.object("PlayerCameraRoot").transform.local_position.y, location == 11 ? 2.7f : 2.65f);
            }
            if (!desktop && location == 8) {
                EXPECT_EQ(r.object("Camera_HP").transform.local_position, vec3(0, 2.1f, 0));
                // The extra frame lets the camera shake run. If it still held the old rest
                // position, it would pull the camera away from 2.1.
                r.frames(1);
                EXPECT_EQ(r.object("Camera_HP").transform.local_position, vec3(0, 2.1f, 0)) << "the shake's new rest";
            }
        }
    }
    PlayerRoom r(DeviceClass::Desktop, "scene_game_rumah_vidiru");
    r.rig->pindahkan_player_ke_lokasi(8);
    EXPECT_EQ(r.fps().MoveSpeed, 4) << "location 8 frees the desktop player";
    EXPECT_EQ(r.object("kursi_roda_tanpa_orang").tag, "benda");
    // Called on the same room after location 8, so this also covers moving from one location
    // straight to another.
    r.rig->pindahkan_player_ke_lokasi(10);
    EXPECT_EQ(r.object("mixamorig_LeftLeg_vidiru").tag, "kaki");
}

// Remembers where its object stood when it was shown.
struct ShownAt : Component {
    // A start value far from the positions used below, so a probe that was not triggered cannot
    // pass for one that was.
    vec3 position{-100.0f};
    void on_enable() override { position = transform().position(); }
};
VID_REGISTER(ShownAt) {}

TEST(PlayerRig, LocationThirteenPlacesBeforeItShowsAndZeroShowsFirst) {
    PlayerRoom r(DeviceClass::Handheld, "scene_dibully_di_awal");
    ASSERT_TRUE(r.loaded());
    GameObject& rig = r.object("PlayerGame_HP");
    // The rig may already be active when the probe is added, so each check below first moves the
    // rig to (3, 0, 3) and hides it. The recorded position then comes from the placement call that
    // shows the rig again.
    auto* probe = rig.add_component<ShownAt>();
    const vec3 desk = r.object("arah_player_belajar").transform.position();

    rig.transform.set_position(vec3(3, 0, 3));
    rig.set_active(false);
    r.rig->pindahkan_player_ke_lokasi(13);
    EXPECT_NEAR(probe->position.z, desk.z, 1e-4f) << "already at the desk when shown";
    EXPECT_NEAR(rig.transform.position().y, 0.5f, 1e-4f) << "13 lifts the handheld rig to 0.5 in every scene";
    // Placement must leave the controller enabled, or the player could not walk away from the
    // desk.
    EXPECT_TRUE(r.component<CharacterController>("PlayerGame_HP").enabled());

    // Same start as for location 13, so the probe alone tells the two orders apart: it reads the
    // desk's z when placing comes first and 3 when showing comes first.
    rig.transform.set_position(vec3(3, 0, 3));
    rig.set_active(false);
    r.rig->pindahkan_player_ke_lokasi(0);
    EXPECT_NEAR(probe->position.z, 3.0f, 1e-4f) << "shown where it stood, then placed";
    EXPECT_NEAR(rig.transform.position().z, desk.z, 1e-4f);
    EXPECT_NEAR(rig.transform.position().y, 0.0f, 1e-4f) << "this scene keeps the marker's own height";
    EXPECT_EQ(r.object("kursi_roda_tanpa_orang_tanpa_rigidbody").transform.position(),
              r.object("arah_kursi_belajar").transform.position());
}

TEST(PlayerRig, LocationZeroLiftsTheHandheldRigInTheFourNamedScenes) {
    // The first four names are the lifted scenes; the last two are there as counter-examples that
    // keep the marker's height.
    for (const char* name : {"scene_ketemu_gembel", "scene_ditabrak", "scene_game_rumah_vidiru",
                             "scene_game_rumah_vidiru_ke_2", "scene_rumah_rizud", "scene_panti"}) {
        PlayerRoom r(DeviceClass::Handheld, name);
        ASSERT_TRUE(r.loaded());
        r.rig->pindahkan_player_ke_lokasi(0);
        // Names the two exceptions rather than the four lifted scenes, so a scene added to the
        // list is expected at 0.5 unless it is excluded here too.
        const bool lifted = std::string(name).find("rizud") == std::string::npos && std::string(name) != "scene_panti";
        EXPECT_NEAR(r.object("PlayerGame_HP").transform.position().y, lifted ? 0.5f : 0.0f, 1e-4f) << name;
    }
}

TEST(PlayerRig, WhichLocationsClearTheCrosshair) {
    // The range runs from -1 to 15 so that numbers outside the clearing set are tried at both
    // ends. Each location needs a new room, because a crosshair cleared once would hide whether
    // the next call cleared it.
    for (int location = -1; location <= 15; ++location) {
        PlayerRoom r(DeviceClass::Desktop);
        ASSERT_TRUE(r.loaded());
        auto& image = r.component<Image>("crosshair");
        // Kept from before the move, since locations that do not clear the crosshair must leave
        // this very sprite name in place: of the 17 tried, those are -1, 1, 3, 5, 6, 12 and 15.
        const Sprite* before = image.sprite;
        r.rig->pindahkan_player_ke_lokasi(location);
        const bool clears = location == 0 || location == 2 || location == 4 || (location >= 7 && location <= 11) ||
                            location == 13 || location == 14;
        EXPECT_EQ(image.sprite_name(), clears ? "crosshair_transparan" : before->name) << location;
    }
}

TEST(PlayerRig, TheAntagonistAndTheEmptyWheelchairs) {
    PlayerRoom r(DeviceClass::Desktop);
    ASSERT_TRUE(r.loaded());
    GameObject& voda = r.object("the_davide_voda");
    const vec3 start = voda.transform.position();
    for (int id : {0, 4}) {
        // Hidden before each call, so that the check proves the call shows him; ids 0 and 4 do so
        // without moving him.
        voda.set_active(false);
        r.rig->ganti_posisi_the_davide_voda(id);
        EXPECT_TRUE(voda.active_self());
        EXPECT_EQ(voda.transform.position(), start) << id;
    }
    r.rig->ganti_posisi_the_davide_voda(3);
    EXPECT_EQ(voda.transform.position(), r.object("arah_panah_the_davide_voda_kapak_kaki_kanan").transform.position());

    // Location 9 without a chosen leg leaves him where he stands; with one, at that leg.
    r.rig->pindahkan_player_ke_lokasi(9);
    // He is at the right leg only because id 3 put him there just above; no leg has been chosen
    // yet, so location 9 has no marker to move him to.
    EXPECT_EQ(voda.transform.position(), r.object("arah_panah_the_davide_voda_kapak_kaki_kanan").transform.position());
    // Location 9 also takes the desktop rig away and drops its look speed to the frozen 0.001.
    EXPECT_FALSE(r.object("PlayerGame_PC").active_self());
    EXPECT_EQ(r.fps().RotationSpeed, 0.001f) << "frozen";
    // With the choice set, the same call on the same room now moves him, so the leg must be chosen
    // before location 9 is requested.
    r.rig->kaki_yg_dipilih = "kiri";
    r.rig->pindahkan_player_ke_lokasi(9);
    EXPECT_EQ(voda.transform.position(), r.object("arah_panah_the_davide_voda_kapak_kaki_kiri").transform.position());

    // He and the folding chair go to separate markers, and the axe in his hand is put away.
    r.rig->pindahkan_player_ke_lokasi(12);
    EXPECT_EQ(voda.transform.position(), r.object("arah_panah_the_davide_voda_duduk").transform.position());
    EXPECT_EQ(r.object("kursi_lipat_di_kamar").transform.position(),
              r.object("arah_panah_the_davide_voda_kursinya").transform.position());
    EXPECT_FALSE(r.object("kapak_di_tangan").active_self());

    // Swaps the two empty wheelchairs: the one without a rigidbody is hidden and the other is put
    // at the bed's marker.
    r.rig->munculkan_kursi_roda_vidiru_di_kamar();
    EXPECT_FALSE(r.object("kursi_roda_tanpa_orang_tanpa_rigidbody").active_self());
    EXPECT_EQ(r.object("kursi_roda_tanpa_orang").transform.position(),
              r.object("arah_kursi_kasur").transform.position());
}

TEST(PlayerRig, SittingDownInTheHouseMutesTheBumpForTwoSeconds) {
    PlayerRoom r(DeviceClass::Handheld, "scene_game_rumah_vidiru");
    ASSERT_TRUE(r.loaded());
    auto& bump = r.component<AudioSource>("player_dgn_kursi_roda");
    // Takes the seated player away, leaves the empty chair in its place and silences the bump at
    // once.
    r.rig->hilang_munculkan_playernya(true);
    EXPECT_EQ(bump.volume, 0);
    EXPECT_FALSE(r.object("player_dgn_kursi_roda").active_self());
    EXPECT_TRUE(r.object("kursi_roda_tanpa_orang").active_self());

    // Seats the player: the walking rig, crosshair and look field go, and the wheelchair with its
    // own panel comes. No time passes between this call and the one above, so the mute can be
    // timed from here.
    r.rig->pindahkan_player_ke_lokasi(1);
    EXPECT_FALSE(r.object("PlayerGame_HP").active_self());
    EXPECT_TRUE(r.object("player_dgn_kursi_roda").active_self());
    EXPECT_FALSE(r.object("crosshair").active_self());
    EXPECT_FALSE(r.object("TouchScreen").active_self()) << "the wheelchair panels replace the look field";
    EXPECT_TRUE(r.object("Panel_gerakin_kursi_roda").active_self());
    EXPECT_FLOAT_EQ(r.component<AudioSource>("audio_kursi_roda").volume, 0.35f);
    // The two waits bracket the limit: still silent at 1.9 seconds, back to full volume at 1.9 +
    // 0.2 = 2.1.
    r.seconds(1.9);
    EXPECT_EQ(bump.volume, 0);
    r.seconds(0.2);
    EXPECT_EQ(bump.volume, 1);

    // Location 2 has to undo the panel swap, or the player would be left without a look field.
    r.rig->pindahkan_player_ke_lokasi(2);
    EXPECT_TRUE(r.object("TouchScreen").active_self());
    EXPECT_FALSE(r.object("Panel_gerakin_kursi_roda").active_self());
}

}  // namespace
}  // namespace vid
