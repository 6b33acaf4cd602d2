/*
 * Carries out the story steps by writing to objects the director points to: animator integers,
 * active flags, audio sources, and fields of the player, dialogue and vehicle components.
 * References are checked before they are used, so a scene without a given actor skips that step
 * and the scenario goes on. Apart from the wait that fade_out hands back, the steps return nothing
 * to wait on, so pacing belongs to the calling coroutine.
 */
#include "game/flow/steps.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/sc_camera_bergetar.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"
#include "game/vehicle/RVK_Drivetrain.h"

namespace vid::steps {

// The panel starts darkening on the call itself; the returned wait delays the caller only when it
// is co_awaited. The seconds never reach the animator: 0.5 and 1.5 start the same animation and
// differ only in how long the scenario holds.
WaitSeconds fade_out(sc_script_utama& u, double seconds) {
    aksi(u.anim_cc_panel_hitam, 2);
    return wait(seconds);
}
void black(sc_script_utama& u) { aksi(u.anim_cc_panel_hitam, 0); }
void fade_in(sc_script_utama& u) { aksi(u.anim_cc_panel_hitam, 1); }
// Works on a separate object from the animated panel, so fade_in does not switch it off; a
// scenario that turned it on must also turn it off.
void instant_black(sc_script_utama& u, bool on) { set_active(u.Panel_hitam_instan, on); }

// Overwrites the remaining duration, so repeated calls do not add up.
void shake(GameObject* camera, float seconds) {
    if (!camera) return;
    if (auto* shaker = camera->get_component<sc_camera_bergetar>()) shaker->shakeDuration = seconds;
}

void boy(sc_script_utama& u, int a, int b) { aksi(u.anim_cc_anak, a, b); }

void seated(sc_script_utama& u, int a, int b) {
    if (auto* body = u.sc_Gerakan_Player) aksi(body->anim_cc_player_duduk, a, b);
}

void antagonist(sc_script_utama& u, int a, int b) {
    if (auto* him = u.sc_Gerakan_The_Davide_Voda) aksi(him->anim_cc_davide_voda, a, b);
}

// All three references are checked first, so a missing marker leaves the boy's parent and pose
// untouched.
void boy_to(sc_script_utama& u, GameObject* marker) {
    if (!u.anak || !u.cube_pendeteksi2x || !marker) return;
    u.anak->set_parent(u.cube_pendeteksi2x);
    u.anak->transform.set_position(marker->transform.position());
    u.anak->transform.set_rotation(marker->transform.rotation());
}

void material(sc_script_utama& u, int n) {
    if (auto* body = u.sc_Gerakan_Player) body->ganti_material(n);
}

void place(sc_script_utama& u, int location) {
    if (auto* rig = u.setting_Player) rig->pindahkan_player_ke_lokasi(location);
}

void touch(sc_script_utama& u, bool on) {
    if (auto* rig = u.setting_Player) rig->aktifkan_analog_touchscreen(on);
}

void touch_panel(sc_script_utama& u) {
    if (auto* rig = u.setting_Player) set_active(rig->TouchScreen, true);
}

// Each platform reads its own arguments: with (true, true, 2) a handheld uses the two flags and a
// desktop only the 2.
void movement(sc_script_utama& u, bool move, bool look, int desktop_mode) {
    if (on_handheld()) {
        if (auto* mover = u.cc_hp) mover->bisa_gerak(move, look);
    }
    if (on_desktop())
        if (auto* controller = u.personController) controller->bisa_gerak(desktop_mode);
}

void wheelchair_stop(sc_script_utama& u) {
    if (auto* chair = u.rVK_Drivetrain) chair->maximumSpeed = 0;
    if (auto* sound = u.audio_ss_kursi_roda) sound->volume = 0;
}

void wheelchair_go(sc_script_utama& u) {
    if (auto* chair = u.rVK_Drivetrain) chair->maximumSpeed = 5;
}

void crosshair_clear(sc_script_utama& u) {
    if (auto* d = u.sc_Isi_Dialog)
        if (auto* crosshair = d->img_crosshair) crosshair->sprite = d->sp_crosshair_transparan;
}

void conversation(sc_script_utama& u, int id) {
    if (auto* d = u.sc_Isi_Dialog) {
        d->id_dialog = id;
        d->dialog_ke = 0;
    }
    u.munculkan_dialognya();
}

void caption(sc_script_utama& u, int id, const OwnWords& own) {
    set_caption(u.Text_tengah_malam, u.sc_Isi_Dialog_Terjemahan_Lain, id, own);
}

// The table text goes up first and stays if own_caption gives null; otherwise the caller's words
// replace it and restart the pop-in.
void task(sc_script_utama& u, int id, const OwnWords& own) {
    u.muncul_atau_tidak_task(1, 1, ui_table_text(u.sc_Isi_Dialog_Terjemahan_Lain, id));
    if (const std::string_view* words = own_caption(own)) u.show_task_words(*words);
}

// The loop flag stays set on the source after this call.
void loop_singkat2(sc_script_utama& u, int n) {
    if (auto* s = u.audioSource_singkat2) {
        s->clip = u.clip(n);
        s->loop = true;
        s->play();
    }
}

sc_gerakan_the_davide_voda* antagonist_of(sc_script_utama& u) { return u.sc_Gerakan_The_Davide_Voda; }
Animator* rizud_body(sc_script_utama& u) { return u.sc_Gerakan_Rizud ? u.sc_Gerakan_Rizud->anim_cc_rizud : nullptr; }
Animator* scavenger(sc_script_utama& u) {
    return u.sc_Gerakan_Cowok_Gembel ? u.sc_Gerakan_Cowok_Gembel->anim_cc_cowok_gembel : nullptr;
}
// Looked up on the detector at each call, the same object boy_to parents the boy to.
sc_gerakan_vedez_habis_dijahit* stitched_vedez(sc_script_utama& u) {
    return u.cube_pendeteksi2x ? u.cube_pendeteksi2x->get_component<sc_gerakan_vedez_habis_dijahit>() : nullptr;
}
void grinder(sc_script_utama& u, int value) {
    if (auto* a = antagonist_of(u)) aksi(a->anim_cc_gerinda, value);
}

}  // namespace vid::steps
