// The interactions that take time: doors, eating, medicine, the vending machine, the soda, the
// rice cooker, the chocolate box, the kicked wheelchair, the leg choice and the start of the chase.
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/scene.h"
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"
#include "game/interaction/raycast_lookups.h"
#include "game/interaction/sc_force_kursi_roda.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/sc_camera.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"

namespace vid {
using steps::aksi;
using steps::animator_of;

namespace {

using namespace raycast_lookups;

// Drives the second animator parameter, which is separate from "aksi"; a missing animator is
// ignored.
void aksi2(Animator* a, int v) {
    if (a) a->set_integer("aksi2", v);
}

// Plays from the object's own source, so the sound belongs to that object. A missing source, an
// index out of range or an empty clip slot gives silence.
void play_on_own_source(sc_raycast& r, GameObject* o, int k) {
    AudioSource* own = o ? o->get_component<AudioSource>() : nullptr;
    if (own && k >= 0 && static_cast<std::size_t>(k) < r.suara_klipnya.size() && r.suara_klipnya[std::size_t(k)])
        own->play_once(r.suara_klipnya[std::size_t(k)]);
}

}  // namespace

// A door's animator and sound may sit on its frame, above the swinging leaf that carries the handle.
Sequence sc_raycast::proses_buka_pintu() {
    // Door and handle are kept in locals because the members may name another door by the time the
    // wait ends.
    GameObject* door = pintu_yg_diinterak;
    GameObject* handle = handle_pintu;
    Animator* anim = door ? door->get_component_in_parent<Animator>() : nullptr;
    const int state = anim ? anim->get_integer("aksi") : 0;
    // A closed door at 0 goes to 1, and an open one at 1 goes to 2 and is set back to 0 after the
    // wait. A door still at 2 is left alone, so a closing movement is not restarted.
    if (handle && handle->tag == "Untagged" && (state == 0 || state == 1)) {
        aksi(anim, state == 0 ? 1 : 2);
        if (door)
            if (auto* mesh = door->get_component<MeshCollider>()) mesh->is_trigger = true;
        play_on_own_source(*this, anim ? &anim->game_object() : door, 5);
    }
    co_await wait(0.325);
    // The handle was untagged for the whole wait, which kept row 3 from matching it. The tag
    // returns even if the door did not move, or the door could not be tried again.
    set_tag(handle, "pintu");
    if (anim && anim->get_integer("aksi") == 2) aksi(anim, 0);
    if (door)
        if (auto* box = door->get_component<BoxCollider>()) box->is_trigger = false;
}

Sequence sc_raycast::proses_nyuapin_nasi_goreng() {
    set_tag(nasi_goreng, "Untagged");
    // Counted before the wait, so the checks below see this mouthful included. The plate is
    // untagged meanwhile, so no second mouthful is offered.
    jml_suapan += 1;
    co_await wait(3);
    if (jml_suapan <= 3) {
        // One heap of rice shows at a time; each spoonful leaves a smaller one.
        for (std::size_t i = 0; i < mesh_nasi_gorengnya.size(); ++i)
            set_active(mesh_nasi_gorengnya[i], i == static_cast<std::size_t>(jml_suapan));
        // Mouthfuls 1 to 3 show the shapes at index 1 to 3, and the same number goes to
        // taruh_benda.
        taruh_benda(jml_suapan);
    } else {
        // The fourth mouthful ends the meal: plate and cutlery vanish, the item at index 2
        // appears, and mother changes her animation three seconds later.
        for (GameObject* o : {nasi_goreng, sendok_di_tangan, garpu_di_tangan}) set_active(o, false);
        set_active(item(benda2x_ditaruh, 2), true);
        clip(4);
        co_await wait(3);
        if (auto* u = sc_Script_Utama)
            if (u->sc_Gerakan_Ibu) u->sc_Gerakan_Ibu->ganti_animasi(3);
    }
    co_await wait(0.5);
    // Also reached after the last mouthful, but the plate is inactive by then and inactive objects
    // are never picked as the target.
    set_tag(nasi_goreng, "benda");
}

Sequence sc_raycast::proses_minum_obat() {
    set_active(gelas_ada_isinya, false);
    co_await wait(3);
    set_active(item(benda2x_ditaruh, 3), true);
    clip(4);
    co_await wait(1);
    // This is the item the last mouthful of rice made visible. It can be used only now, a second
    // after the item at index 3 appears.
    set_tag(item(benda2x_ditaruh, 2), "benda");
}

Sequence sc_raycast::proses_interak_vending() {
    play_audio_panjang_sekali(audioSource_singkat, 2);
    // Only machine 1 makes the scavenger react; any other still delivers after the wait.
    if (id_vending == 1 && sc_Script_Utama && sc_Script_Utama->sc_Gerakan_Cowok_Gembel)
        aksi(sc_Script_Utama->sc_Gerakan_Cowok_Gembel->anim_cc_cowok_gembel, 2);
    co_await wait(5.25);
    set_active(sendok_di_tangan, true);
    set_tag(sendok_di_tangan, "benda");
    set_active(pensil_di_tangan, false);
}

Sequence sc_raycast::proses_minum_soda() {
    set_active(nasi_goreng, false);
    set_active(pensil_di_meja, true);
    co_await wait(1);
    set_active(pensil_di_meja, false);
    play_audio_panjang_sekali(audioSource_panjang, 1);
    co_await wait(13);
    set_tag(garpu_di_tangan, "benda");
    // Comes 14 seconds after the can was taken, 1 plus 13. Rows 25 and 26 read this 1 as the first
    // soda having been drunk.
    jml_sendok_garpu = 1;
}

Sequence sc_raycast::proses_buka_rice_cooker() {
    aksi(animator_of(tumpukan_piring_kotor), 1);
    co_await wait(1.5);
    set_tag(Cube_deteksi_depan_wastafel, "benda");
    // Set after the lid has had its 1.5 seconds, so the next use of row 31 takes the tidying
    // branch.
    buka_rice_cooker = true;
}

Sequence sc_raycast::proses_masukkan_cokelat_ke_kotak() {
    sc_script_utama* u = sc_Script_Utama;
    // Mode 0 holds for the two seconds of the scene and mode 2 follows at the end. The director is
    // optional, but both mode changes and both sounds happen without it.
    desktop_mode(0);
    if (u) set_active(u->arah_panah_vidiru_tidur_di_kasur, false);
    clip(0);
    if (u) set_active(u->bolanya, true);
    co_await wait(2);
    clip(0);
    if (u) {
        set_active(u->kotak_ada_sepatu_di_kamar, false);
        set_active(u->arah_panah_vidiru_duduk_di_kasur, true);
        if (u->sc_Gerakan_Ibu) u->sc_Gerakan_Ibu->ibu_depan_kamar2();
        set_active(u->arah_panah_vidiru_berdiri_lunglai, true);
    }
    desktop_mode(2);
}

Sequence sc_raycast::proses_tendang_kursi_roda() {
    // Kept in a local because a new interaction would replace the target member during the wait.
    GameObject* chair = target;
    if (chair) {
        chair->tag = "Untagged";
        // A kinematic body does not respond to forces, so this must come before the push a quarter
        // of a second later.
        if (auto* rb = chair->get_component<Rigidbody>()) rb->is_kinematic = false;
    }
    co_await wait(0.25);
    if (chair)
        if (auto* push = chair->get_component<sc_force_kursi_roda>()) push->PushObjectInDirection();
    // The "kaki" tag is what row 14 matches on, so the leg can be chosen only after the chair has
    // been kicked.
    set_tag(mixamorig_RightLeg_vidiru, "kaki");
    desktop_mode(2);
}

Sequence sc_raycast::proses_munculkan_skenarionya(int id) {
    sc_script_utama* u = sc_Script_Utama;
    sc_gerakan_the_davide_voda* axe_man = antagonist(*this);
    Animator* axe_anim = axe_man ? axe_man->anim_cc_davide_voda : nullptr;
    if (setting_Player) setting_Player->aktifkan_analog_touchscreen(false);
    aksi(anim_cc_panel_hitam, 2);
    co_await wait(0.5);
    aksi(anim_cc_panel_hitam, 0);
    // 0 is the right leg and 1 the left. Any other number only runs the panel animation and turns
    // the touch stick off. Moving the player and changing the camera fall between the panel's
    // states 0 and 1.
    if (id == 0) {
        if (setting_Player) setting_Player->kaki_yg_dipilih = "kanan";
        if (sc_Gerakan_Player) {
            sc_Gerakan_Player->ganti_material(8);
            aksi(sc_Gerakan_Player->anim_cc_player_duduk, 0);
            aksi2(sc_Gerakan_Player->anim_cc_player_duduk, 3);
        }
        if (setting_Player) setting_Player->pindahkan_player_ke_lokasi(9);
        if (axe_man) axe_man->siap_mengkapak_kaki();
        aksi(axe_anim, 0);
        aksi2(axe_anim, 7);
        if (u) {
            u->ganti_kamera_ngapak();
            // Of the two branches, only this one changes the music, to the director's clip 2.
            if (u->audioSource_musik) {
                u->audioSource_musik->clip = u->clip(2);
                u->audioSource_musik->play();
            }
        }
    } else if (id == 1) {
        if (setting_Player) setting_Player->kaki_yg_dipilih = "kiri";
        if (setting_Player) setting_Player->pindahkan_player_ke_lokasi(9);
        aksi(axe_anim, 0);
        aksi2(axe_anim, 7);
        if (axe_man) axe_man->siap_mengkapak_kaki();
        if (u) u->ganti_kamera_ngapak();
    }
    aksi(anim_cc_panel_hitam, 1);
}

Sequence sc_raycast::proses_siap_lari_dari_rizud() {
    sc_script_utama* u = sc_Script_Utama;
    // Set at once, before the three-second wait, so callers that test it do not start the chase
    // twice. Nothing here tests it.
    sekali_kejar = true;
    if (u && u->camera_cutscene) {
        u->camera_cutscene->set_active(true);
        if (auto* c = u->camera_cutscene->get_component<sc_camera>()) c->melihat_target(2);
    }
    co_await wait(3);
    sc_gerakan_rizud* rizud = u ? u->sc_Gerakan_Rizud : nullptr;
    // Without Rizud the sequence ends here, after the cut-scene camera has been switched on and
    // the flag set.
    if (!rizud) co_return;
    aksi(rizud->anim_cc_rizud, 2);
    rizud->gerak = true;
    rizud->tambah_kec = true;
}

}  // namespace vid
