#pragma once
// The story's step verbs. Scenarios, story sequences and the staging of conversation lines are
// written with these, one line per step, so each reads like its row of the story's tables:
//
//     co_await fade_out(u, 0.75); black(u); place(u, 2); aksi(mother, 1);
//     co_await wait(1.5); fade_in(u); conversation(u, 1);
//
// `u` is the scene director; every verb does nothing where a reference is missing.
//
// How to add a scenario. Scenarios are numbered per scene; each scene's live in one file,
// game/flow/scenarios_SCENE.cpp, as free coroutines taking the director, and that file's
// `run_SCENE_scenario` picks one by id (game/flow/scenarios.h lists the scenes). A new one:
//
//     Sequence bell_rings(sc_script_utama& u) {  // 6: the front-door bell
//         co_await fade_out(u, 0.75);
//         black(u);
//         place(u, 4);
//         co_await wait(1.5);
//         fade_in(u);
//         task(u, 5, {"Open the door", "Buka pintunya", "Открой дверь", "Abra a porta"});
//     }
//
// and its row in the file's dispatch: `case 6: return bell_rings(u);`. Anything may then ask for
// it with `u.munculkan_skenario(6)`; the steps before the first wait run inside that call.
//
// A verb the story needs twice belongs here; a step used once is written out where it is used.
//
// How to add a component or a scene: content/scenes/README.md, with an example of each. In short,
// a component is a class under game/SUBSYSTEM/ registered with VID_REGISTER (FIELD, OP) and used
// in scene files by its name; a scene is content/scenes/NAME.json, listed in build.json and in
// game/flow/scene_names.h, with its scenarios in game/flow/scenarios_NAME.cpp.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "game/actors/head_direction.h"
#include "game/dialog/caption.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"

namespace vid {
class sc_gerakan_vedez_habis_dijahit;
}

namespace vid::steps {

// --- conversation lines ---
inline void next(sc_script_utama& u, float seconds) { u.durasi_muncul_tombol_next = seconds; }
inline void type(sc_script_utama& u, float seconds) { u.durasi_perkata = seconds; }
inline void end(sc_isi_dialog& d) { d.akhir_dialog = true; }

// --- the black panel ---
// Fade out t: the panel darkens, then the sequence waits t seconds.
WaitSeconds fade_out(sc_script_utama& u, double seconds);
void black(sc_script_utama& u);
void fade_in(sc_script_utama& u);
void instant_black(sc_script_utama& u, bool on);

// --- cameras ---
inline void cam_on(GameObject* camera) { set_active(camera, true); }
inline void cam_off(GameObject* camera) { set_active(camera, false); }
// One camera goes off, the next takes over the view.
inline void cut(GameObject* from, GameObject* to) {
    cam_off(from);
    cam_on(to);
}
// Starts the shake of the camera on that object.
void shake(GameObject* camera, float seconds);

// --- animators ---
inline void aksi(Animator* animator, int value) {
    if (animator) animator->set_integer("aksi", value);
}
inline void aksi(Animator* animator, int value, int value2) {
    if (!animator) return;
    animator->set_integer("aksi", value);
    animator->set_integer("aksi2", value2);
}
// The animator on an object (doors are objects of the director).
inline Animator* animator_of(GameObject* object) { return object ? object->get_component<Animator>() : nullptr; }
// Boy a/b: the boy's animator. Seated a/b: the player body's. Antagonist a/b: his body's.
void boy(sc_script_utama& u, int a, int b);
void seated(sc_script_utama& u, int a, int b);
void antagonist(sc_script_utama& u, int a, int b);
// Boy to M: the boy sits on the detector, at the marker's position and rotation.
void boy_to(sc_script_utama& u, GameObject* marker);
// Material n: the player body's variant.
void material(sc_script_utama& u, int n);

// --- the cast as the director knows them (null where the scene lacks one) ---
sc_gerakan_the_davide_voda* antagonist_of(sc_script_utama& u);
Animator* rizud_body(sc_script_utama& u);
Animator* scavenger(sc_script_utama& u);
// Vedez after the grinder sits on the director's detector.
sc_gerakan_vedez_habis_dijahit* stitched_vedez(sc_script_utama& u);
// Grinder n: the antagonist's grinder animator.
void grinder(sc_script_utama& u, int value);

// --- the player ---
void place(sc_script_utama& u, int location);
void touch(sc_script_utama& u, bool on);
// Touch panel shown: the rig's on-screen controls appear (handheld scenarios only ask for it).
void touch_panel(sc_script_utama& u);
// Movement (a, b, c): the handheld rig's (move, look), the desktop controller's mode.
void movement(sc_script_utama& u, bool move, bool look, int desktop_mode);
void wheelchair_stop(sc_script_utama& u);
void wheelchair_go(sc_script_utama& u);
void crosshair_clear(sc_script_utama& u);

// --- words on screen ---
// Conversation n from its first line.
void conversation(sc_script_utama& u, int id);
// Caption k: the midnight caption, from the UI text table, the given words for languages 0 to 3.
void caption(sc_script_utama& u, int id, const OwnWords& own);
// Task k: the task prompt pops in with the table's text, then again with the given words.
void task(sc_script_utama& u, int id, const OwnWords& own);

// --- sound ---
// Clip n once, on the director's short sources.
inline void clip(sc_script_utama& u, int n) { u.play_clip_once(u.audioSource_singkat, n); }
inline void clip_singkat2(sc_script_utama& u, int n) { u.play_clip_once(u.audioSource_singkat2, n); }
void loop_singkat2(sc_script_utama& u, int n);
// Long clip n: set on the short source and played from its start.
inline void long_clip(sc_script_utama& u, int n) { u.play_audio_panjang_sekali(u.audioSource_singkat, n); }
// Music n: the track fades in from the shared fade volume.
inline void music(sc_script_utama& u, int n) { u.mainkan_musik(n); }
inline void music_fade_out(sc_script_utama& u) { u.fade_out_musik = true; }
inline void music_fade_out(sc_script_utama& u, float per_step) {
    u.kec_fade_out = per_step;
    u.fade_out_musik = true;
}

// --- heads ---
// Head n: the actor turns its head at once.
template <class Actor>
void head(Actor* actor, int id) {
    if (actor) actor->ganti_arah_kepala(id);
}
// Head n (fields): the actor turns on its next frame.
template <class Actor>
void head_fields(Actor* actor, int id) {
    if (actor) ask_head_direction(*actor, id);
}

}  // namespace vid::steps
