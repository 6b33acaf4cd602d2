// The location table of the player rig: each id stages one place of the story from scratch, in
// the order its steps are listed. Ids without a row (6, and anything outside 0 to 14) do nothing.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/sc_camera_bergetar.h"
#include "game/player/setting_player.h"

namespace vid {
namespace {

// Names are compared as whole, case-sensitive text: "scene_game_rumah_vidiru" in the list does not
// cover "scene_game_rumah_vidiru_ke_2", which needs its own entry.
bool scene_is(const Scene& scene, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (scene.name() == n) return true;
    return false;
}

// A null object gives null instead of a lookup on it, so an unset `raycastnya` can be passed
// straight in.
sc_raycast* raycaster_of(GameObject* object) { return object ? object->get_component<sc_raycast>() : nullptr; }

}  // namespace

void setting_player::crosshair_transparent() {
    with(sc_Isi_Dialog,
         [](sc_isi_dialog& d) { with(d.img_crosshair, [&](Image& i) { i.sprite = d.sp_crosshair_transparan; }); });
}

// The seated half of a pair with `walking_panels()`: the two set the same two objects to opposite
// states, so an object added to one belongs in the other too. Other scenes and devices keep their
// panels as they are.
void setting_player::wheelchair_panels() {
    if (!on_handheld() || scene().name() != "scene_game_rumah_vidiru") return;
    set_active(TouchScreen, false);
    with(sc_Script_Utama, [](sc_script_utama& d) { set_active(d.Panel_gerakin_kursi_roda, true); });
}

void setting_player::walking_panels() {
    // Stands before the device and scene test because the crosshair changes in every scene and on
    // every device, while the panels below are for the handheld house scene.
    crosshair_transparent();
    if (!on_handheld() || scene().name() != "scene_game_rumah_vidiru") return;
    set_active(TouchScreen, true);
    with(sc_Script_Utama, [](sc_script_utama& d) { set_active(d.Panel_gerakin_kursi_roda, false); });
}

// Locations 9 and 12 start with this: the player loses control through the controller of the
// current device, and `the_davide_voda` is shown whichever device it is.
void setting_player::freeze_player() {
    if (on_handheld()) with(characterControl, [](CharacterControl& c) { c.walkingSpeed = c.lookSpeed = 0; });
    if (on_desktop()) with(personController, [](FirstPersonController& f) { f.bisa_gerak(0); });
    set_active(the_davide_voda, true);
}

// The desktop half of the axe locations, shared by location 8 and `place_axe_rig()`. It only
// switches the rig on and hands over the axe; the caller still has to place the rig and turn on
// `Camera_PC`.
void setting_player::arm_desktop_rig() {
    set_active(PlayerGame_PC, true);
    with(raycaster_of(raycastnya), [](sc_raycast& r) {
        r.id_karakter = 1;
        set_active(r.kapak_di_tangan_player, true);
    });
}

void setting_player::wheelchair_seat(GameObject* marker) { put_at(player_dgn_kursi_roda, marker); }

// Locations 8, 10 and 11 set 2.25 here. Nothing in this table puts an earlier reach back, so the
// value stays for whatever location follows.
void setting_player::set_reach(float reach) {
    with(raycaster_of(raycastnya), [&](sc_raycast& r) { r.maxDistance = reach; });
}

// Locations 10 and 11: the rig at the right leg, armed on the desktop.
void setting_player::place_axe_rig(GameObject* marker, bool half_height, float eye_height) {
    // The two height arguments serve one device each: `half_height` is read only in this branch
    // and `eye_height` only on the desktop, where `place_rig()` gets a fixed false.
    if (id_perangkat == 0) {
        set_active(PlayerGame_HP, true);
        place_rig(marker, half_height);
        set_active(Camera_HP, true);
        return;
    }
    arm_desktop_rig();
    place_rig(marker, false);
    set_active(Camera_PC, true);
    // Only y is replaced, so the camera root keeps its sideways and forward offset within the rig.
    if (PlayerCameraRoot) PlayerCameraRoot->transform.local_position.y = eye_height;
}

// Each case sets only what its place needs and leaves the rest as the previous location had it. A
// new row therefore has to switch off explicitly whatever an earlier one may have left on.
void setting_player::pindahkan_player_ke_lokasi(int id) {
    const Scene& s = scene();
    const bool house = s.name() == "scene_game_rumah_vidiru";
    // Shared by the wheelchair locations 1, 3 and 5. It sets the volume only and does not start
    // the sound.
    auto rolling_sound = [&] {
        with(sc_Script_Utama,
             [](sc_script_utama& d) { with(d.audio_ss_kursi_roda, [](AudioSource& a) { a.volume = 0.35f; }); });
    };
    switch (id) {
    case 0:  // standing at the study desk
        set_active(the_davide_voda, false);
        hilang_munculkan_playernya(true);
        // The second argument is true in these four scenes and false in any other, so the same
        // marker can give two placements depending on the scene.
        place_rig(arah_player_belajar, scene_is(s, {"scene_ketemu_gembel", "scene_ditabrak", "scene_game_rumah_vidiru",
                                                    "scene_game_rumah_vidiru_ke_2"}));
        put_at(kursi_roda_tanpa_orang_tanpa_rigidbody, arah_kursi_belajar);
        crosshair_transparent();
        break;
    case 1:  // in the wheelchair at the study desk
        hilang_munculkan_playernya(false);
        wheelchair_seat(arah_panah_player_depan_meja_belajar);
        // Location 1 is the one wheelchair location that tests the scene before setting the
        // volume; 3 and 5 do it unconditionally.
        if (house) rolling_sound();
        wheelchair_panels();
        break;
    case 2:  // at the dining table
        hilang_munculkan_playernya(true);
        place_rig(arah_player_makan, false);
        // There are two empty wheelchairs. The one with physics is hidden and the one without
        // takes its place beside the table, so that two chairs are not seen at once.
        set_active(kursi_roda_tanpa_orang, false);
        set_active(kursi_roda_tanpa_orang_tanpa_rigidbody, true);
        put_at(kursi_roda_tanpa_orang_tanpa_rigidbody, arah_kursi_makan);
        walking_panels();
        break;
    case 3:  // in the wheelchair at the dining table
        hilang_munculkan_playernya(false);
        // The player now sits in the occupied wheelchair, so the empty one that location 2 left at
        // the table has to go.
        set_active(kursi_roda_tanpa_orang_tanpa_rigidbody, false);
        wheelchair_seat(arah_panah_player_depan_meja_makan);
        rolling_sound();
        wheelchair_panels();
        break;
    case 4:  // at the sink
        hilang_munculkan_playernya(true);
        place_rig(arah_player_wastafel, false);
        // Both empty wheelchairs are hidden here, so neither the chair from the desk nor the one
        // from the table stays in view.
        set_active(kursi_roda_tanpa_orang, false);
        set_active(kursi_roda_tanpa_orang_tanpa_rigidbody, false);
        walking_panels();
        break;
    case 5:  // in the wheelchair at the sink
        hilang_munculkan_playernya(false);
        wheelchair_seat(arah_panah_player_depan_wastafel);
        rolling_sound();
        wheelchair_panels();
        break;
    case 7:  // at the bed
        hilang_munculkan_playernya(true);
        place_rig(arah_player_kasur, house);
        // The chair is moved but not switched on, so it appears by the bed only if it was already
        // active.
        put_at(kursi_roda_tanpa_orang, arah_kursi_kasur);
        walking_panels();
        break;
    case 8:  // in the bedroom with the axe
        set_active(the_davide_voda, false);
        // The raycaster is given its reach before the device branch, so both rigs start with the
        // same value.
        set_reach(2.25f);
        if (kursi_roda_tanpa_orang) kursi_roda_tanpa_orang->tag = "benda";
        // The desktop rig's wake-up put the empty wheelchair away; it has to stand by the bed
        // again, or there would be nothing to kick and no leg to choose.
        set_active(kursi_roda_tanpa_orang, true);
        if (id_perangkat == 0) {
            set_active(PlayerGame_HP, true);
            // The controller stays off while the transform is written directly, and comes back on
            // only after the rig, its height and the camera are all in place.
            with(cc_characterController_HP, [](CharacterController& c) { c.set_enabled(false); });
            put_at(PlayerGame_HP, arah_panah_the_davide_voda_di_kamar);
            set_active(Camera_HP, true);
            // The marker supplies x and z, while in the house y is overwritten with a fixed 0.5: a
            // marker at (3, 1.2, 4) puts the rig at (3, 0.5, 4). In other scenes the marker's own
            // height stands.
            if (house && PlayerGame_HP) {
                vec3 p = PlayerGame_HP->transform.position();
                p.y = 0.5f;
                PlayerGame_HP->transform.set_position(p);
            }
            // The shake takes the camera's new place as its rest position when it is enabled again.
            sc_camera_bergetar* shake = Camera_HP ? Camera_HP->get_component<sc_camera_bergetar>() : nullptr;
            with(shake, [](sc_camera_bergetar& b) { b.set_enabled(false); });
            if (Camera_HP) Camera_HP->transform.local_position = vec3(0, 2.1f, 0);
            with(shake, [](sc_camera_bergetar& b) { b.set_enabled(true); });
            with(cc_characterController_HP, [](CharacterController& c) { c.set_enabled(true); });
        } else {
            arm_desktop_rig();
            place_rig(arah_panah_the_davide_voda_di_kamar, false);
            set_active(Camera_PC, true);
            // Written after `place_rig()` and relative to the parent, so the eye height follows
            // the rig wherever the marker put it.
            if (PlayerCameraRoot) PlayerCameraRoot->transform.local_position.y = 2.65f;
            // Mode 2 is used here, against the 0 that `freeze_player()` passes to the same call.
            if (on_desktop()) with(personController, [](FirstPersonController& f) { f.bisa_gerak(2); });
        }
        crosshair_transparent();
        break;
    case 9: {  // the antagonist at the chosen leg
        freeze_player();
        // Rigs and cameras of both devices are switched off together, so no test of the device is
        // needed.
        for (GameObject* o : {PlayerGame_HP, PlayerGame_PC, Camera_PC, Camera_HP}) set_active(o, false);
        // The choice is matched as exact text. With anything but "kiri" or "kanan", such as an
        // empty string before a leg is chosen, `the_davide_voda` is shown where it already stands.
        if (kaki_yg_dipilih == "kiri") put_at(the_davide_voda, arah_panah_the_davide_voda_kapak_kaki_kiri);
        if (kaki_yg_dipilih == "kanan") put_at(the_davide_voda, arah_panah_the_davide_voda_kapak_kaki_kanan);
        crosshair_transparent();
        break;
    }
    case 10:  // by the right leg, the left leg selectable
        set_active(the_davide_voda, false);
        set_reach(2.25f);
        // The tag is the difference in purpose from location 11, which uses the same marker and
        // leaves the left leg's tag alone. The eye heights differ slightly as well, 2.65 against
        // 2.7.
        if (mixamorig_LeftLeg_vidiru) mixamorig_LeftLeg_vidiru->tag = "kaki";
        place_axe_rig(arah_panah_the_davide_voda_kapak_kaki_kanan, house, 2.65f);
        crosshair_transparent();
        break;
    case 11:  // by the right leg
        set_active(the_davide_voda, false);
        set_reach(2.25f);
        place_axe_rig(arah_panah_the_davide_voda_kapak_kaki_kanan, house, 2.7f);
        crosshair_transparent();
        break;
    case 12: {  // the antagonist seated
        freeze_player();
        // The pointer is null when the actor or its component is missing, and the choice of
        // animator below tests it again for that reason.
        auto* voda = the_davide_voda ? the_davide_voda->get_component<sc_gerakan_the_davide_voda>() : nullptr;
        with(voda, [](sc_gerakan_the_davide_voda& v) {
            set_active(v.kapak_di_tangan, false);
            set_active(v.kapak_di_tangan_eksekusi, false);
        });
        put_at(the_davide_voda, arah_panah_the_davide_voda_duduk);
        put_at(kursi_lipat_di_kamar, arah_panah_the_davide_voda_kursinya);
        with(voda, [](sc_gerakan_the_davide_voda& v) { v.ganti_arah_kepala(1); });
        // The animator assigned on the component comes first; the one on the actor itself is the
        // fallback when the component is missing or its field is unset.
        Animator* pose = voda && voda->anim_cc_davide_voda ? voda->anim_cc_davide_voda
                         : the_davide_voda                 ? the_davide_voda->get_component<Animator>()
                                                           : nullptr;
        with(pose, [](Animator& a) {
            a.set_integer("aksi", 0);
            a.set_integer("aksi2", 9);
        });
        for (GameObject* o : {PlayerGame_HP, PlayerGame_PC, Camera_PC, Camera_HP}) set_active(o, false);
        break;
    }
    case 13:  // back at the study desk: placed first, shown after
        // The flag is fixed to true here, while location 0 uses the same marker and decides by
        // scene.
        place_rig(arah_player_belajar, true);
        crosshair_transparent();
        hilang_munculkan_playernya(true);
        break;
    case 14:  // on the dining chair
        set_active(the_davide_voda, false);
        // This marker is the one location 2 uses for the empty wheelchair; here the player takes
        // that spot. As in location 13, the rig is moved before it is shown, so it is not seen at
        // its old place.
        place_rig(arah_kursi_makan, true);
        crosshair_transparent();
        hilang_munculkan_playernya(true);
        break;
    default: break;
    }
}

}  // namespace vid
