// The pause menu of the player rig: it stops game time and every sound, and carries the look
// sensitivity (the slider holds the stored percentage / 100). Its close routine also runs once
// half a second after the scene starts, which is how the stored sensitivity reaches the rig's mover.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/setting_player.h"

namespace vid {

// The start-up run applies the player's stored sensitivity: the slider is filled from the store
// first, so the value authored on the scene's slider never overwrites what the player chose.
void setting_player::sesuaikan_sensitivity() {
    with(slider, [](Slider& s) { s.value = float(store().get_int("mouse_sensitivity")) / 100.0f; });
    fungsi_tombol_back_pause_menu();
}

void setting_player::fungsi_tombol_pause() {
    if (lg_pause) return;
    lg_pause = true;
    set_active(panel_pause, true);
    with(slider, [](Slider& s) {
        s.max_value = 1;
        s.value = float(store().get_int("mouse_sensitivity")) / 100.0f;
    });
    if (id_perangkat == 1) {
        store().set_int("lagi_pause", 1);
        // The pointer comes out for the menu without touching "lg_butuh_cursor": closing the menu
        // reads that key to know what the story needs back.
        input().pointer_visible = true;
        input().pointer_lock = PointerLock::Confined;
        with(personController, [](FirstPersonController& f) { f.RotationSpeed = 0; });
    }
    game_clock().time_scale = 0;
    set_audio_listener_paused(true);
}

void setting_player::fungsi_tombol_back_pause_menu() {
    if (slider && slider->value == 0) fungsi_tombol_reset_sensitivity();  // a sensitivity of 0 is never kept
    with(audio_ss_singkat, [&](AudioSource& a) { a.play_once(suara_klik); });
    lg_pause = false;
    set_active(panel_pause, false);
    game_clock().time_scale = 1;
    if (on_desktop()) {
        const int needs_pointer = store().get_int("lg_butuh_cursor");
        if (needs_pointer == 0) {
            input().pointer_visible = false;
            input().pointer_lock = PointerLock::Locked;
        } else if (needs_pointer == 1) {
            input().pointer_visible = true;
            input().pointer_lock = PointerLock::Confined;
        }
    }
    with(slider, [&](Slider& s) {
        store().set_int("mouse_sensitivity", int(std::lround(double(s.value) * 100.0)));
        if (scene().name() == "scene_panti") return;
        s.max_value = 1;
        if (id_perangkat == 0) {
            with(characterControl, [&](CharacterControl& c) { c.lookSpeed = s.value; });
        } else {
            with(personController, [&](FirstPersonController& f) { f.RotationSpeed = f.kec_mousenya = s.value * 4; });
        }
    });
    set_audio_listener_paused(false);
}

void setting_player::fungsi_tombol_reset_sensitivity() {
    store().set_int("mouse_sensitivity", 25);
    with(audio_ss_singkat, [&](AudioSource& a) { a.play_once(suara_klik); });
    with(slider, [](Slider& s) { s.value = 0.25f; });
}

void setting_player::fungsi_tombol_ke_main_menu() {
    set_active(Button_pause, false);
    proses_ke_main_menu();
}

Sequence setting_player::proses_ke_main_menu() {
    fungsi_tombol_back_pause_menu();
    co_await wait(0.1);
    scenes().load("scene_menu_utama");
}

// Both arrays hold 20 entries: sources past the twentieth are left alone.
std::size_t setting_player::tracked_sources() const {
    return std::min({audio_sourcenya.size(), id_audio_yg_play.size(), timePaused_audio.size(), std::size_t(20)});
}

void setting_player::pausekan_audio() {
    const std::size_t n = tracked_sources();
    for (std::size_t i = 0; i < n; ++i) {
        id_audio_yg_play[i] = 0;
        timePaused_audio[i] = 0;
        with(audio_sourcenya[i], [&](AudioSource& a) {
            if (!a.is_playing()) return;
            id_audio_yg_play[i] = 1;
            a.pause();
        });
    }
}

void setting_player::play_audionya() {
    const std::size_t n = tracked_sources();
    for (std::size_t i = 0; i < n; ++i)
        if (id_audio_yg_play[i] == 1) with(audio_sourcenya[i], [](AudioSource& a) { a.play(); });
}

}  // namespace vid
