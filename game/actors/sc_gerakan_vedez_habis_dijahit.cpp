/*
 * Runs a press-to-fill bar and the timed drinking scene that follows it. Presses raise
 * angka_proses_tekan_H and letting go allows update to drain it; when a press_bar helper returns
 * true, step_of_bar turns the value into a pose, a bar colour or, at 1, the end of the minigame.
 * proses_minum_kola then plays sounds and poses on a fixed timetable and hands over to
 * conversation 50.
 */
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"
#include "game/minigames/press_bar.h"

namespace vid {
using steps::aksi;

void sc_gerakan_vedez_habis_dijahit::start() {
    id_animasi_tekan_H = 1;
    bs_tekan_H = true;
    // The name must match the OP registered at the end of the file; renaming the method means
    // changing both.
    invoke("tampilkan_kursor", 2);
}

// The drink panel needs the pointer on a desktop machine.
void sc_gerakan_vedez_habis_dijahit::tampilkan_kursor() {
    if (on_desktop()) show_pointer();
}

void sc_gerakan_vedez_habis_dijahit::update() {
    if (press_bar_drain(*this, 0.0005f)) step_of_bar();
}

// 25 presses fill the bar.
void sc_gerakan_vedez_habis_dijahit::fungsi_tekan_tombol_minum() {
    if (press_bar_press(*this, 0.04f)) step_of_bar();
}

void sc_gerakan_vedez_habis_dijahit::fungsi_lepas_tombol_minum() { press_bar_release(*this); }

void sc_gerakan_vedez_habis_dijahit::step_of_bar() {
    const float p = angka_proses_tekan_H;
    // An empty bar clears the latch and lets presses count again, then falls through to the green
    // branch, which draws it.
    if (p <= 0) {
        bs_tekan_H = true;
        kapak_kena_kaki = false;
        aksi(anim_cc_vedez, 0);
    }
    // At 0.04 a press with no draining, 12 presses give 0.48 and stay green, the 13th gives 0.52
    // and turns yellow, and the 19th gives 0.76 and turns red.
    if (p < 0.5f) {
        aksi(anim_cc_vedez, 0);
        show_press_bar(Image_progressbar, p, bar_colour::green);
    } else if (p < 0.75f) {
        aksi(anim_cc_vedez, 1);
        show_press_bar(Image_progressbar, p, bar_colour::yellow);
    } else if (p < 1) {
        aksi(anim_cc_vedez, 2);
        show_press_bar(Image_progressbar, p, bar_colour::red);
    } else {
        set_active(panel_eksekusi_minum, false);
        if (on_desktop()) hide_pointer();
        kapak_kena_kaki = true;
        show_press_bar(Image_progressbar, 1, bar_colour::red);
        // Presses stop counting before the scene starts, so further ones should not start it
        // twice.
        bs_tekan_H = false;
        aksi(anim_cc_vedez, 2);
        // Not awaited: step_of_bar does not wait for the drinking to end.
        proses_minum_kola();
    }
}

Sequence sc_gerakan_vedez_habis_dijahit::proses_minum_kola() {
    sc_script_utama* u = sc_Script_Utama;
    auto gulp = [u](int n) {
        if (u) steps::clip(*u, n);
    };
    // Counted from the start, clip 10 plays at 2.75, 3.75, 4.5, 5.5 and 6.85 s, clip 14 at 7.85 s,
    // and the conversation opens at 20.35 s.
    co_await wait(1.25);
    aksi(anim_cc_vedez, 2);
    co_await wait(1.5);
    gulp(10);
    co_await wait(1);
    gulp(10);
    co_await wait(0.75);
    gulp(10);
    co_await wait(1);
    gulp(10);
    co_await wait(1.35);
    gulp(10);
    co_await wait(1);
    gulp(14);
    co_await wait(1);
    aksi(anim_cc_vedez, 3);
    co_await wait(1.5);
    aksi(anim_cc_vedez, 4);
    co_await wait(8);
    aksi(anim_cc_vedez, 3);
    co_await wait(2);
    if (sc_Isi_Dialog) {
        // Set before the conversation is opened, so that no position from an earlier dialogue
        // carries over.
        sc_Isi_Dialog->id_dialog = 50;
        sc_Isi_Dialog->dialog_ke = 0;
    }
    if (u) steps::conversation(*u, 50);
}

void sc_gerakan_vedez_habis_dijahit::ganti_arah_kepala(int id) { turn_head(*this, id, 2); }
void sc_gerakan_vedez_habis_dijahit::ganti_material(int v) {
    set_material_variant(mesh_render_vedez, v, {{0, material_vedez}});
}

VID_REGISTER(sc_gerakan_vedez_habis_dijahit) {
    FIELD(anim_cc_vedez);
    FIELD(Image_progressbar);
    FIELD(panel_eksekusi_minum);
    FIELD(genangan_darah);
    FIELD(angka_proses_tekan_H);
    FIELD(id_animasi_tekan_H);
    FIELD(bs_tekan_H);
    FIELD(lepas_tekan_H);
    FIELD(kapak_kena_kaki);
    FIELD(gantikan_arah_kepala);
    FIELD(head_aim);
    FIELD(mesh_render_vedez);
    FIELD(material_vedez);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    OP(fungsi_tekan_tombol_minum);
    OP(fungsi_lepas_tombol_minum);
    OP(proses_minum_kola);
    OP(tampilkan_kursor);
    OP(ganti_arah_kepala);
    OP(ganti_material);
}

}  // namespace vid
