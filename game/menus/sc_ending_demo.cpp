/*
 * Runs the demo's end screen: it shows the pointer, holds the menu button back for 5 s and answers
 * the two buttons with a click sound and a scene load or a link.
 */
#include "game/menus/sc_ending_demo.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/flow/progress.h"
#include "game/flow/scene_names.h"
#include "game/menus/links.h"

namespace vid {

namespace {
constexpr int link_full_game = 1;
}

void sc_ending_demo::start() {
    set_active(button_main_menu, false);
    // invoke() takes the method's name as a string, matching the OP entries at the end; renaming a
    // method means changing both.
    invoke("invoke_tampilkan_cursor", 0.5);
    invoke("invoke_tombol_menu", 5);
    show_pointer();
}

// The chapter that loaded this screen may still lock the pointer as it goes; show it once more.
void sc_ending_demo::invoke_tampilkan_cursor() { show_pointer(); }

void sc_ending_demo::invoke_tombol_menu() { set_active(button_main_menu, true); }

void sc_ending_demo::play_click() {
    with(audio_ss_singkat, [&](AudioSource& s) { s.play_once(suara_klik); });
}

void sc_ending_demo::fungsi_tombol_ke_menu() {
    play_click();
    scenes().load(scene_names::menu_utama);
}

void sc_ending_demo::OpenURL() {
    play_click();
    // Opens nothing while id 1 has no address; the click still sounds.
    open_link(link_full_game);
}

VID_REGISTER(sc_ending_demo) {
    FIELD(button_main_menu);
    FIELD(audio_ss_singkat);
    FIELD(suara_klik);
    OP(invoke_tampilkan_cursor);
    OP(invoke_tombol_menu);
    OP(fungsi_tombol_ke_menu);
    OP(OpenURL);
}

}  // namespace vid
