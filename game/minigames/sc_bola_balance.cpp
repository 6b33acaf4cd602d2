/*
 * Turns a fall of the ball into Vidiru's fall and a new try. The trigger stops the beam first,
 * then the stage number picks the side fall (stage 1) or the forward fall (stage 2). Both falls
 * lower the difficulty and refill the countdown before their first wait, hide the beam and the
 * panel while the animation plays, and end by opening the same conversation. The beam's state
 * lives in sc_balance_code and is changed from here.
 */
#include "game/minigames/sc_bola_balance.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "game/minigames/sc_balance_code.h"

namespace vid {

void sc_bola_balance::on_trigger_enter(Collider& other) {
    if (other.game_object().tag != "batas") return;
    with(sc_Balance_Code, [](sc_balance_code& b) { b.mulai = false; });
    // Without the script object the stage counts as 0: the beam has stopped, but neither fall
    // runs.
    const int stage = sc_Script_Utama ? sc_Script_Utama->level_bola_balance : 0;
    if (stage == 1) proses_vidiru_jatuh_samping(other.game_object().name);
    if (stage == 2) proses_vidiru_jatuh_depan();
}

// One fall makes the next try one step easier, down to the easiest.
void sc_bola_balance::easier() {
    // A fall at 5 makes the next try 4, while a fall at 1 stays at 1. The countdown goes back to
    // 30 seconds either way.
    with(sc_Balance_Code, [](sc_balance_code& b) {
        if (b.tingkat_kesulitan > 1) --b.tingkat_kesulitan;
        b.timeRemaining = 30;
    });
}

void sc_bola_balance::open_fall_conversation() {
    with(sc_Isi_Dialog, [](sc_isi_dialog& d) {
        d.id_dialog = 16;
        d.dialog_ke = 0;
    });
    with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_dialognya(); });
}

Sequence sc_bola_balance::proses_vidiru_jatuh_samping(std::string nama_batas) {
    easier();
    const auto fall = [&](int aksi, const char* state) {
        with(anim_cc_vidiru, [&](Animator& a) {
            a.set_integer("aksi", aksi);
            a.set_integer("aksi2", 4);
        });
        with(sc_Script_Utama, [](sc_script_utama& d) { d.play_clip_once(d.audioSource_singkat, 3); });
        with(anim_cc_vidiru, [&](Animator& a) { a.play(state); });
    };
    // The side comes from the boundary's object name, so it must contain "kiri" or "kanan"; with
    // neither, the sequence still goes on to the conversation but no fall is animated.
    if (nama_batas.find("kiri") != std::string::npos) fall(1, "anak|jatoh_ke_kiri");
    if (nama_batas.find("kanan") != std::string::npos) fall(2, "anak|jatoh_ke_kanan");
    co_await wait(0.5);
    set_active(Panel_balanced_ball, false);
    set_active(batang_keseimbangan, false);
    co_await wait(1);
    open_fall_conversation();
}

Sequence sc_bola_balance::proses_vidiru_jatuh_depan() {
    easier();
    set_active(batang_keseimbangan, false);
    with(anim_cc_vidiru, [](Animator& a) {
        a.set_integer("aksi", 0);
        a.set_integer("aksi2", 5);
        a.play("anak|jatoh_ke_depan");
    });
    set_active(Panel_balanced_ball, false);
    with(sc_Script_Utama, [](sc_script_utama& d) { d.play_clip_once(d.audioSource_singkat, 7); });
    co_await wait(1.5);
    open_fall_conversation();
}

VID_REGISTER(sc_bola_balance) {
    FIELD(sc_Balance_Code);
    FIELD(anim_cc_vidiru);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    FIELD(Panel_balanced_ball);
    FIELD(batang_keseimbangan);
    OP(proses_vidiru_jatuh_samping);
    OP(proses_vidiru_jatuh_depan);
}

}  // namespace vid
