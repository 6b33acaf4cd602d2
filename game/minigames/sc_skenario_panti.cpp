/*
 * Runs the orphanage scene from its opening to the return to the main menu. On start it selects
 * the first cutscene camera and launches a timed opening that ends by showing a conversation. Head
 * turns are asked for once at the start and retried on every update. The game-over button leads
 * out: it starts a music fade, waits, and loads the menu, with sekali keeping a second press from
 * starting that again.
 */
#include "game/minigames/sc_skenario_panti.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"

namespace vid {

void sc_skenario_panti::awake() { hide_pointer(); }

void sc_skenario_panti::start() {
    ask_head_direction(*this, 0);
    set_active(camera_cutscene_1, true);
    set_active(camera_cutscene_2, false);
    set_active(camera_cutscene_3, false);
    proses_pembukaan();
}

void sc_skenario_panti::update() { retry_head_direction(*this); }

// Sixteen seconds of the night before anyone speaks.
Sequence sc_skenario_panti::proses_pembukaan() {
    with(audio_ss_suasana_malam, [](AudioSource& s) { s.play(); });
    // The camera animation starts after 5 seconds and the conversation 11 seconds later, 16 in
    // all.
    co_await wait(5);
    with(anim_cc_kamera_1, [](Animator& a) { a.set_integer("aksi", 1); });
    co_await wait(11);
    // The conversation is chosen and set to its first line before munculkan_dialognya is called.
    with(sc_Isi_Dialog, [](sc_isi_dialog& d) {
        d.id_dialog = 54;
        d.dialog_ke = 0;
    });
    with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_dialognya(); });
}

void sc_skenario_panti::ganti_arah_kepala(int id) { turn_head(*this, id, 2); }

void sc_skenario_panti::ganti_material(int v) { set_material_variant(mesh_render_vedez, v, {{0, material_vedez}}); }

void sc_skenario_panti::fungsi_tombol_ke_menu_utama() {
    // sekali is set by the sequence started below, so later presses return here without replaying
    // the sound or loading twice.
    if (sekali) return;
    set_active(button_game_over, false);
    // The sound is the list's third clip; with fewer than three clips the button works silently.
    if (suara_klipnya.size() > 2) with(audio_ss_singkat, [&](AudioSource& s) { s.play_once(suara_klipnya[2]); });
    proses_menekan_game_over();
}

Sequence sc_skenario_panti::proses_menekan_game_over() {
    sekali = true;
    with(sc_Script_Utama, [](sc_script_utama& d) {
        // The fade is only requested here, and the 4-second wait gives it time to be heard before
        // the scene is replaced.
        d.fade_out_musik = true;
        d.kec_fade_out = 0.005f;
    });
    co_await wait(4);
    scenes().load(std::string(scene_names::menu_utama));
}

VID_REGISTER(sc_skenario_panti) {
    FIELD(anim_cc_pintu);
    FIELD(anim_cc_suster);
    FIELD(anim_cc_gerak_suster);
    FIELD(anim_cc_vedez);
    FIELD(anim_the_davide_voda);
    FIELD(anim_cc_kamera_1);
    FIELD(camera_cutscene_1);
    FIELD(camera_cutscene_2);
    FIELD(camera_cutscene_3);
    FIELD(button_game_over);
    FIELD(head_aim);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    FIELD(audio_ss_singkat);
    FIELD(audio_ss_suasana_malam);
    FIELD(suara_klipnya);
    FIELD(mesh_render_vedez);
    FIELD(material_vedez);
    FIELD(sekali);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    OP(fungsi_tombol_ke_menu_utama);
    OP(ganti_arah_kepala);
    OP(ganti_material);
    OP(proses_pembukaan);
    OP(proses_menekan_game_over);
}

}  // namespace vid
