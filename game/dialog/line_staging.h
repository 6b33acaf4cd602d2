#pragma once
// The staging that conversation lines carry besides their words: typing and next-control
// timings, the end flag, and what the line does to cameras, actors, sounds and music when it
// opens and after timed waits. One function per chapter's conversations; each runs a line's
// immediate actions inside the call and its timed steps later, as a sequence owned by the dialog
// content component.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"

namespace vid {

// Each returns false when it has no staging for that conversation.
bool stage_house_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_rizud_house_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_shop_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_street_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_year_later_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_care_home_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);

namespace staging {

inline void next(sc_script_utama& u, float seconds) { u.durasi_muncul_tombol_next = seconds; }
inline void type(sc_script_utama& u, float seconds) { u.durasi_perkata = seconds; }
inline void end(sc_isi_dialog& d) { d.akhir_dialog = true; }

// One camera goes off, the next takes over the view.
inline void cut(GameObject* from, GameObject* to) {
    set_active(from, false);
    set_active(to, true);
}
inline void aksi(Animator* animator, int value) {
    with(animator, [&](Animator& a) { a.set_integer("aksi", value); });
}
inline void aksi(Animator* animator, int value, int value2) {
    with(animator, [&](Animator& a) {
        a.set_integer("aksi", value);
        a.set_integer("aksi2", value2);
    });
}
// The animator on an object (doors are objects of the director).
inline Animator* animator_of(GameObject* object) { return object ? object->get_component<Animator>() : nullptr; }

// Clip n of the director's list, once, on its short sources.
inline void clip(sc_script_utama& u, int n) { u.play_clip_once(u.audioSource_singkat, n); }
inline void clip_singkat2(sc_script_utama& u, int n) { u.play_clip_once(u.audioSource_singkat2, n); }
void loop_singkat2(sc_script_utama& u, int n);

// Starts the shake of the camera on that object.
void shake(GameObject* camera, float seconds);

// Asks an actor to turn its head on its next frame.
template <class Actor>
void head_fields(Actor* actor, int id) {
    with(actor, [&](Actor& a) {
        a.gantikan_arah_kepala = true;
        a.id_arah_kepala = id;
    });
}
template <class Actor>
void head(Actor* actor, int id) {
    with(actor, [&](Actor& a) { a.ganti_arah_kepala(id); });
}

}  // namespace staging
}  // namespace vid
