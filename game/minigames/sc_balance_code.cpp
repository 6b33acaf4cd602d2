/*
 * Runs a timed balancing game on a beam that keeps tipping by itself. start_balance() sets the
 * scene and picks a drift, but nothing moves until mulai is set; from then on update() turns the
 * beam by rotationAmount and counts timeRemaining down. Input acts twice: a press tilts the beam
 * at once, and a release replaces the drift. Mouse and on-screen buttons share that scheme through
 * separate methods. When time runs out, the stage and the stored "demo" value decide which
 * scenario or dialogue follows.
 */
#include "game/minigames/sc_balance_code.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/rigidbody.h"
#include "game/dialog/caption.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_room.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/minigames/sc_bola_balance.h"
#include "game/player/sc_gerakan_player.h"

namespace vid {

namespace {

// An immediate turn, unlike the drift, which is per second. Against the strongest drift of 20
// degrees a second, one press makes up for an eighth of a second.
constexpr float nudge_degrees = 2.5f;
constexpr float pressed_hint_scale = 1.05f;

void scale_hint(Image* hint, float s) {
    if (hint) hint->transform().local_scale = vec3(s, s, 1);
}

}  // namespace

float sc_balance_code::drift_for(int difficulty) {
    constexpr std::array<float, 5> drift = {3.5f, 5, 8.5f, 15, 20};
    // Clamping to 1 to 5 before subtracting keeps the index within 0 to 4: difficulty 0 gives 3.5
    // and 9 gives 20.
    return drift[std::size_t(std::clamp(difficulty, 1, 5) - 1)];
}

// Without the script object the result is 0, which the callers treat like any stage other than 2.
int sc_balance_code::stage() const { return sc_Script_Utama ? sc_Script_Utama->level_bola_balance : 0; }

// The hint's label keeps room for any UI text, so the walk's first hint allocates nothing.
void sc_balance_code::prepare() {
    if (Text* hint = Text_seimbangkan_bola_P) keep_room(hint->text, longest_ui_text());
}

void sc_balance_code::start() {
    // Set before start_balance(), which reads it for the first drift: 20 degrees a second one way
    // or the other.
    tingkat_kesulitan = 5;
    if (scene().name() == scene_names::game_rumah_vidiru) start_balance();
}

void sc_balance_code::start_balance() {
    with(sc_Script_Utama, [&](sc_script_utama& d) {
        // The two cameras are switched as a pair, so exactly one of them is asked to be active:
        // the side one for stage 2, the front one otherwise.
        const bool front = stage() != 2;
        set_active(d.Camera_scene_balance_ball_depan, front);
        set_active(d.Camera_scene_balance_ball_samping, !front);
    });
    mulai = false;
    with(sc_Bola_Balance, [](sc_bola_balance& b) { set_active(b.batang_keseimbangan, true); });
    // Only the direction is random; the size comes from the difficulty. It holds until the first
    // release overwrites it.
    rotationAmount = rng().range(0, 2) == 0 ? drift_for(tingkat_kesulitan) : -drift_for(tingkat_kesulitan);
    if (bolanya) with(bolanya->get_component<Rigidbody>(), [](Rigidbody& r) { r.is_kinematic = true; });
    // The instruction lasts only until play begins, because gerakan_batang_balance() writes the
    // countdown into the same label.
    set_caption(Text_seimbangkan_bola_P, sc_Isi_Dialog_Terjemahan_Lain, on_desktop() ? 23 : 24);
    with(lok_batang_keseimbangan,
         [&](GameObject& reference) { transform().set_rotation(reference.transform.rotation()); });
    // Each platform loses the hints for the input it does not use: the mouse pictures on a
    // handheld, the on-screen buttons elsewhere.
    if (on_handheld()) {
        for (Image* hint : {Image_mouse_klik_kiri, Image_mouse_klik_kanan})
            if (hint) set_active(&hint->game_object(), false);
    } else {
        for (GameObject* button : {Button_atas_kiri, Button_atas_kanan, button_play_balance}) set_active(button, false);
    }
}

void sc_balance_code::update() {
    if (!mulai) return;
    if (on_desktop()) read_mouse();
    gerakan_batang_balance();
}

// Mouse presses tilt the beam without a sound; each release sends the drift the button's way.
void sc_balance_code::read_mouse() {
    const Input& in = input();
    if (in.mouse_button_down(0)) {
        nudge(nudge_degrees);
        scale_hint(Image_mouse_klik_kiri, pressed_hint_scale);
        // The other hint is reset as well, so the latest press is the one shown enlarged even when
        // both buttons are down.
        scale_hint(Image_mouse_klik_kanan, 1);
    }
    if (in.mouse_button_up(0)) {
        rotationAmount = drift_for(tingkat_kesulitan);
        scale_hint(Image_mouse_klik_kiri, 1);
    }
    if (in.mouse_button_down(1)) {
        nudge(-nudge_degrees);
        scale_hint(Image_mouse_klik_kanan, pressed_hint_scale);
        scale_hint(Image_mouse_klik_kiri, 1);
    }
    if (in.mouse_button_up(1)) {
        rotationAmount = -drift_for(tingkat_kesulitan);
        scale_hint(Image_mouse_klik_kanan, 1);
    }
}

void sc_balance_code::nudge(float degrees) { transform().rotate(vec3(0, 0, degrees)); }

void sc_balance_code::gerakan_batang_balance() {
    // Scaling by frame time makes the drift independent of the frame rate: 20 degrees a second
    // over 0.02 seconds turns the beam by 0.4.
    nudge(rotationAmount * delta_time());
    timeRemaining -= delta_time();
    // Rounds to the nearest second, so 29.6 and 30.4 both show 30, and the floor of 0 avoids a
    // negative display. The same number selects the poses in stage 2.
    const int shown = int(std::lround(std::max(timeRemaining, 0.0f)));
    with(Text_seimbangkan_bola_P, [&](Text& t) { t.text = std::to_string(shown); });

    if (stage() == 2) {
        proses_belajar_jalan(shown);
        if (timeRemaining <= 0) {
            // Comes before the panel is turned off because it activates a camera and the beam
            // again.
            start_balance();
            with(sc_Script_Utama, [](sc_script_utama& d) {
                set_active(d.Panel_balanced_ball, false);
                d.munculkan_bagian_balanced_ball(false);
            });
            mulai = false;
            with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_skenario(25); });
        }
        // Keeps stage 2 away from the "demo" choice below, on running frames as well as on the
        // last one.
        return;
    }
    if (timeRemaining > 0) return;
    start_balance();
    mulai = false;
    with(sc_Script_Utama, [&](sc_script_utama& d) {
        set_active(d.Panel_balanced_ball, false);
        // "ya" goes to scenario 25 and "no" to dialogue 17. With any other value, an unset one
        // included, only the panel is hidden.
        const std::string demo = store().get_string("demo");
        if (demo == "ya") {
            d.munculkan_skenario(25);
            d.munculkan_bagian_balanced_ball(false);
        } else if (demo == "no") {
            with(sc_Isi_Dialog, [](sc_isi_dialog& dialog) {
                dialog.id_dialog = 17;
                dialog.dialog_ke = 0;
            });
            d.munculkan_dialognya();
            d.munculkan_bagian_balanced_ball(false);
        }
    });
}

// Vidiru's first steps follow the countdown; this runs anew on every frame of stage 2.
Sequence sc_balance_code::proses_belajar_jalan(int detik) {
    Animator* body = sc_Gerakan_Player ? sc_Gerakan_Player->anim_cc_player_duduk : nullptr;
    // Sets both animator parameters together and does nothing without an animator, so the steps
    // below need no checks of their own.
    const auto pose = [&](int a, int b) {
        if (!body) return;
        body->set_integer("aksi", a);
        body->set_integer("aksi2", b);
    };
    if (detik == 30) pose(0, 4);
    if (detik == 20) {
        pose(3, 4);
        // The number 20 stays up for about a second, so many copies of this sequence start. The
        // wait has to be longer than that second: the last copy has then set (3, 4) before the
        // first one sets (2, 5), and the poses do not flicker back.
        co_await wait(3);
        pose(2, 5);
    }
    if (detik == 10) {
        pose(3, 5);
        co_await wait(3);
        pose(4, 5);
    }
}

void sc_balance_code::press_button(float degrees) {
    // Played before the mulai test, so a button clicks even when the game is not running.
    with(sc_Script_Utama, [](sc_script_utama& d) { d.play_clip_once(d.audio_ss_kursi_roda, 19); });
    if (!mulai) return;
    nudge(degrees);
    gerakan_batang_balance();
}

void sc_balance_code::release_button(float sign) {
    if (!mulai) return;
    // Replaces the drift and does not add to it, so repeated releases never push it past the value
    // for the difficulty.
    rotationAmount = sign * drift_for(tingkat_kesulitan);
    gerakan_batang_balance();
}

// Red tilts and drifts the positive way, like the left mouse button; blue goes the negative way,
// like the right one. A press and its release must keep the same sign.
void sc_balance_code::fungsi_tekan_tombol_merah_balance() { press_button(nudge_degrees); }
void sc_balance_code::fungsi_tekan_tombol_biru_balance() { press_button(-nudge_degrees); }
void sc_balance_code::fungsi_lepas_tombol_merah_balance() { release_button(1); }
void sc_balance_code::fungsi_lepas_tombol_biru_balance() { release_button(-1); }

VID_REGISTER(sc_balance_code) {
    FIELD(rotationAmount);
    FIELD(mulai);
    FIELD(timeRemaining);
    FIELD(tingkat_kesulitan);
    FIELD(lok_batang_keseimbangan);
    FIELD(Image_mouse_klik_kiri);
    FIELD(Image_mouse_klik_kanan);
    FIELD(Button_atas_kiri);
    FIELD(Button_atas_kanan);
    FIELD(button_play_balance);
    FIELD(Text_seimbangkan_bola_P);
    FIELD(bolanya);
    FIELD(sc_Bola_Balance);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    FIELD(sc_Gerakan_Player);
    FIELD(anim_cc_vidiru);
    OP(start_balance);
    OP(fungsi_tekan_tombol_merah_balance);
    OP(fungsi_tekan_tombol_biru_balance);
    OP(fungsi_lepas_tombol_merah_balance);
    OP(fungsi_lepas_tombol_biru_balance);
    OP(gerakan_batang_balance);
    OP(proses_belajar_jalan);
}

}  // namespace vid
