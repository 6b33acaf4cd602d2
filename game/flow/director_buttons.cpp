// The director's buttons: the chapter play button, which lifts the black screen after a
// time-skip caption, and the execution panel's laugh button.
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"

namespace vid {

using namespace steps;

void sc_script_utama::rizud_muncul() {
    set_active(rizud, true);
    if (auto* r = sc_Gerakan_Rizud) set_active(r->penghalang_keluar, true);
}

void sc_script_utama::ngobrol_sama_rizud() { proses_ngobrol_sama_rizud(); }

void sc_script_utama::fungsi_tombol_play_tengah_malem() {
    play_click();
    const std::string& name = scene().name();
    if (name == scene_names::game_rumah_vidiru) {
        // The first sequence leaves id_play_1 alone, so one press starts one sequence.
        if (id_play_1 == 1) proses_fungsi_tombol_play_habis_8_bulan();
        if (id_play_1 == 2) proses_fungsi_tombol_play_tengah_malem();
    } else if (name == scene_names::rumah_rizud) {
        proses_fungsi_tombol_play_rumah_rizud();
    } else if (name == scene_names::game_rumah_vidiru_ke_2) {
        proses_fungsi_tombol_play_rumah_vidiru_ke_2();
    }
}

void sc_script_utama::fungsi_tombol_ketawa() { proses_fungsi_tombol_ketawa(); }

// A laugh at most every 2.5 s; each press starts its own wait, and the first wait to end
// frees the button again.
Sequence sc_script_utama::proses_fungsi_tombol_ketawa() {
    if (!sekali_ketawa) {
        const bool street = scene().name() == scene_names::ketemu_gembel;
        randm = street ? rng().range_inclusive(13, 17) : rng().range_inclusive(5, 9);
        play_clip_once(audioSource_singkat2, randm);
        sekali_ketawa = true;
    }
    co_await wait(2.5);
    sekali_ketawa = false;
}

}  // namespace vid
