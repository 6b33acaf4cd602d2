/*
 * Runs the main menu: its panels, captions, links, the start of a new or continued game, the reset
 * of stored data and a decoration that changes by itself. Button handlers switch panels at once,
 * while work that has to wait runs as a Sequence ending in a scene load or a visual change. The
 * store carries state between scenes: "nama_scene" decides whether continuing is offered, and
 * "sudah_tamat" picks the gift or rizud, along with the matching round in update(). start() sets
 * the counters and the music fade that update() then works with.
 */
#include "game/menus/sc_main_menu.h"

#include <algorithm>
#include <cstddef>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/actors/material_variants.h"
#include "game/dialog/caption.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_tables.h"
#include "game/flow/music_fade.h"
#include "game/flow/progress.h"
#include "game/flow/scene_names.h"
#include "game/menus/links.h"
#include "game/player/sc_camera_bergetar.h"

namespace vid {
namespace {

// Lies outside the ids 0 to 3 that the table below stores, so it cannot be taken for a real
// checkpoint.
constexpr int keep_checkpoint = -1;

// One row of the drop-down. The row's position is the drop-down's value, so labels and targets
// stay matched only while both come from the same table in the same order.
struct Checkpoint {
    const char* label;
    int id_cekpoin;  // keep_checkpoint: the chapter has no checkpoints, the stored one stays
    const char* scene;
};

// The drop-down for a stuck story: where each entry puts the player.
constexpr Checkpoint checkpoints[] = {
    {"Awal", 0, scene_names::dibully_di_awal},
    {"Ketemu kucing", 0, scene_names::ditabrak},
    {"Di rumah Vidiru", 0, scene_names::game_rumah_vidiru},
    {"Ketemu Rizud Lagi", 1, scene_names::game_rumah_vidiru},
    {"Ketemu Dediror", 2, scene_names::game_rumah_vidiru},
    {"Jadi Dediror", 3, scene_names::game_rumah_vidiru},
    {"Di rumah Vidiru 2", keep_checkpoint, scene_names::game_rumah_vidiru_ke_2},
    {"Di rumah Rizud", keep_checkpoint, scene_names::rumah_rizud},
    {"Di luar gelap", keep_checkpoint, scene_names::ketemu_gembel},
    {"Di panti", keep_checkpoint, scene_names::panti},
};

// The test buttons, by id; New Game goes through id 1.
constexpr const char* test_scenes[] = {
    scene_names::menu_utama,
    scene_names::dibully_di_awal,
    scene_names::ditabrak,
    scene_names::game_rumah_vidiru,
    scene_names::game_rumah_vidiru_ke_2,
    scene_names::rumah_rizud,
    scene_names::ketemu_gembel,
    scene_names::panti,
};

constexpr const char* checkpoint_caption = "Pilih cekpoint jika terjadi \"bug\"";

// UI text ids of the menu's captions.
constexpr int text_new_game = 33, text_continue = 34, text_another_game = 35, text_support = 36, text_exit = 37;
constexpr int text_warning_title = 38, text_warning_body = 39, text_warning_cancel = 40, text_warning_play = 41;

// Both ids have to stay within the 1 to 6 that open_link() accepts; outside that range the button
// would only click.
constexpr int link_store_desktop = 1;
constexpr int link_store_android = 5;

// The menu shows and frees the pointer without touching "lg_butuh_cursor": the story scene it
// hands over to sets that itself.
void free_pointer() {
    // Without a desktop there is no pointer to manage, and the input state stays as it was.
    if (!on_desktop()) return;
    input().pointer_visible = true;
    // Confined keeps the pointer inside the window but lets it move, which the buttons need;
    // Locked would hold it still.
    input().pointer_lock = PointerLock::Confined;
}

// The counterpart of free_pointer(), used once a new or continued game is on its way and the menu
// needs no more clicks.
void lock_pointer() {
    if (!on_desktop()) return;
    input().pointer_visible = false;
    input().pointer_lock = PointerLock::Locked;
}

// Null instead of an out-of-range read when a list set up in the scene is shorter than the code
// expects: with two clips, index 2 gives null.
template <class T>
T* entry(const std::vector<T*>& list, int index) {
    return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)] : nullptr;
}

// An empty name, the menu itself and the opening chapter do not count as progress: from there a
// new game leads to the same place.
bool continue_allowed(const std::string& scene) {
    return !scene.empty() && scene != scene_names::menu_utama && scene != scene_names::dibully_di_awal;
}

}  // namespace

void sc_main_menu::awake() {
    id_perangkat = device_id();
    const std::string demo = store().get_string("demo");
    // With any other value the objects stay as the scene has them.
    if (demo == "ya" || demo == "no") {
        const bool full = demo == "no";
        set_active(Text_uncencored_version, full);
        set_active(Text_demo_version, !full);
        // In the demo this keeps the decoration still, since update() returns early on the flag
        // and only a running round sets it again.
        ganti_mat_kado = full;
        set_active(kado_menu, full);
        set_active(kapak, !full);
        if (!full) set_active(tombol_reset, false);
    }
    fungsi_tombol_back();
}

void sc_main_menu::start() {
    store().set_string("demo", "no");
    // Both counters start at 1, so the first change of the gift is to the bloody pair;
    // ganti_material() shows the steps.
    id_mat_kado = 1;
    id_yy = 1;
    kec_fade_out = 0.005f;
    kec_fade_in = 0.5f;
    free_pointer();
    set_active(Panel_minta_rating, false);
    set_active(Panel_reset_data, false);
    set_active(Button_try_another_ending, false);
    set_active(Panel_warning, false);
    update_text_bahasanya();

    with(audioSource_musik, [&](AudioSource& music) {
        music.music = true;
        music.clip = entry(suara_klipnya, 1);
        music.loop = true;
        // Starts silent and playing, so that the fade stepped in update() has something to raise.
        music.volume = 0;
        music.play();
        fade_in_musik = true;
    });

    // Values other than 0 and 1 leave both objects as they are, and update() starts no round for
    // them either.
    const int tamat = store().get_int("sudah_tamat");
    if (tamat == 0) {
        set_active(kado, true);
        set_active(rizud, false);
    } else if (tamat == 1) {
        set_active(kado, false);
        set_active(rizud, true);
        // Asked at each start of the menu after the story is finished, until
        // fungsi_tombol_ok_rating() stores "sudah_rating".
        if (store().get_int("sudah_rating") == 0) set_active(Panel_minta_rating, true);
    }
    with(text_test, [&](Text& t) { t.text += "--" + store().get_string("nama_scene"); });
    fungsi_tombol_back();
}

void sc_main_menu::update() {
    // Stepped before the early return, so the music keeps fading while a decoration round is
    // waiting or the decoration is off.
    step_music_fade(*this, audioSource_musik);
    if (!ganti_mat_kado) return;
    const int tamat = store().get_int("sudah_tamat");
    if (tamat == 0)
        proses_ganti_mat_kado();
    else if (tamat == 1)
        proses_ganti_anim_rizud();
}

void sc_main_menu::play_click() {
    with(audio_ss_suara_singkat, [&](AudioSource& s) { s.play_once(suara_klik); });
}

// Each panel is compared with the wanted one, so the three can't be visible together. The argument
// has to be one of these members; another object would hide all three.
void sc_main_menu::show_only_panel(GameObject* panel) {
    set_active(panel_tombol_utama_main_menu, panel == panel_tombol_utama_main_menu);
    set_active(panel_tombol_pilih_bahasa, panel == panel_tombol_pilih_bahasa);
    set_active(panel_tombol_pilihan_support_me, panel == panel_tombol_pilihan_support_me);
}

// Raises the flag and returns; the fade itself goes on frame by frame in update(), while the scene
// change is still waiting.
void sc_main_menu::start_fade_out() { fade_out_musik = true; }

// The UI text table's entry first, then for languages 0 to 3 the menu's own caption.
void sc_main_menu::set_caption(Text* label, int ui_text_id) {
    ::vid::set_caption(label, sc_Isi_Dialog_Terjemahan_Lain, ui_text_id);
}

// Keeps which start was asked for, 0 for a new game and 1 for continuing, until the player
// confirms in tombol_lanjutkan_di_panel_warning(). Cancelling leaves id_play set, which does no
// harm because the next warning overwrites it.
void sc_main_menu::munculkan_peringatan(int id) {
    id_play = id;
    set_caption(Text_peringatan, text_warning_title);
    set_caption(Text_isi_peringatan, text_warning_body);
    set_caption(Text_cancel_play, text_warning_cancel);
    set_caption(Text_lanjut_play, text_warning_play);
    set_active(Panel_warning, true);
}

void sc_main_menu::tombol_lanjutkan_di_panel_warning() {
    // The panel closes first for every id; one other than 0 or 1 does nothing more.
    set_active(Panel_warning, false);
    if (id_play == 0)
        fungsi_tombol_new_game();
    else if (id_play == 1)
        fungsi_tombol_try_another_ending();
}

void sc_main_menu::fungsi_tombol_close_warning() { set_active(Panel_warning, false); }

void sc_main_menu::fungsi_tombol_new_game() {
    // Hidden before the wait in proses_new_game(): the scene loads 4 s later, and a second press
    // in that time would start another sequence.
    set_active(kumpulan_panel2x_tombol, false);
    with(audio_ss_suara_singkat, [&](AudioSource& s) { s.play_once(entry(suara_klipnya, 2)); });
    start_fade_out();
    lock_pointer();
    proses_new_game();
}

// Same order as for a new game, but with the ordinary click and a wait of 2 s. The scene comes
// from the store, and the stored checkpoint is left alone.
void sc_main_menu::fungsi_tombol_try_another_ending() {
    set_active(kumpulan_panel2x_tombol, false);
    play_click();
    start_fade_out();
    lock_pointer();
    proses_lanjut_game();
}

void sc_main_menu::fungsi_tombol_pilih_bahasa() {
    play_click();
    show_only_panel(panel_tombol_pilih_bahasa);
}

void sc_main_menu::fungsi_tombol_pilih_bahasa_inggris() { fungsi_pilih_sesuai_bahasanya(0); }
void sc_main_menu::fungsi_tombol_pilih_bahasa_indonesia() { fungsi_pilih_sesuai_bahasanya(1); }

void sc_main_menu::fungsi_pilih_sesuai_bahasanya(int id) {
    play_click();
    // Stored before the captions are rebuilt, because fungsi_tombol_back(), called at the end of
    // that, reads "id_bahasa" again.
    store().set_int("id_bahasa", id);
    update_text_bahasanya();
}

void sc_main_menu::fungsi_tombol_please_support_me() {
    play_click();
    show_only_panel(panel_tombol_pilihan_support_me);
}

void sc_main_menu::fungsi_tombol_try_another_game(int id) { OpenURL(id); }
void sc_main_menu::fungsi_tombol_support_itch(int id) { OpenURL(id); }
void sc_main_menu::fungsi_tombol_support_saweria(int id) { OpenURL(id); }
void sc_main_menu::fungsi_tombol_support_ko_fi(int id) { OpenURL(id); }

// The shared end of the link buttons. The click sounds whether or not the id has an address.
void sc_main_menu::OpenURL(int id) {
    open_link(id);
    play_click();
}

// Returns to the main panel and brings it up to date: the continue button follows the stored scene
// name, and the drop-down is refilled. It also serves awake(), start() and the language change,
// not just the back buttons.
void sc_main_menu::fungsi_tombol_back() {
    set_active(Button_try_another_ending, false);
    if (continue_allowed(store().get_string("nama_scene"))) set_active(Button_try_another_ending, true);
    play_click();
    show_only_panel(panel_tombol_utama_main_menu);
    if (on_desktop()) {
        free_pointer();
        store().set_int("lagi_pause", 1);
    }
    // Only language 0 refills the drop-down and its caption; with another language both keep what
    // they had.
    if (store().get_int("id_bahasa") != 0) return;
    with(Dropdown_reset_skenario, [&](Dropdown& d) {
        // Cleared first, since this runs several times per visit and the ten labels would
        // otherwise pile up.
        d.clear_options();
        std::vector<std::string> labels;
        for (const auto& c : checkpoints) labels.push_back(c.label);
        d.add_options(labels);
        d.refresh_shown_value();
    });
    with(Text_skenario_cekpoint_bug, [&](Text& t) { t.text = checkpoint_caption; });
}

// Sets the captions for the stored language, with the language and back buttons worded the same in
// each. The closing call returns to the main panel, so choosing a language also leaves the
// language panel.
void sc_main_menu::update_text_bahasanya() {
    set_caption(Text_tombol_new_game, text_new_game);
    set_caption(Text_tombol_another_ending, text_continue);
    set_caption(Text_tombol_coba_game_lain, text_another_game);
    set_caption(Text_tombol_support_me, text_support);
    set_caption(Text_tombol_exit_game, text_exit);
    with(Text_tombol_pilih_bahasa, [&](Text& t) { t.text = "Language/Bahasa"; });
    with(Text_tombol_bahasa_back, [&](Text& t) { t.text = "Back"; });
    with(Text_support_back, [&](Text& t) { t.text = "Back"; });
    fungsi_tombol_back();
}

void sc_main_menu::fungsi_tombol_exit() {
    play_click();
    engine().request_quit();
}

void sc_main_menu::fungsi_tombol_ok_rating() {
    set_active(Panel_minta_rating, false);
    // Stored before the link opens, so the request does not come back even if no address is
    // configured.
    store().set_int("sudah_rating", 1);
    // Device id 1 gets link 1; every other device gets link 5.
    OpenURL(id_perangkat == 1 ? link_store_desktop : link_store_android);
}

// Stores nothing, so the request appears again the next time the menu starts.
void sc_main_menu::fungsi_tombol_later_rating() {
    set_active(Panel_minta_rating, false);
    play_click();
}

void sc_main_menu::fungsi_tombol_mau_reset() {
    play_click();
    set_active(Panel_reset_data, true);
}

void sc_main_menu::fungsi_cancel_mau_reset() { set_active(Panel_reset_data, false); }

// Deletes, seeds and reloads through proses_delete(); fungsi_tombol_delete_doang() stops after the
// deletion and stays in the menu.
void sc_main_menu::fungsi_tombol_delete() {
    play_click();
    proses_delete();
}

void sc_main_menu::fungsi_tombol_delete_doang() { delete_all_but_settings(store()); }

void sc_main_menu::ubah_dropdown_reset_skenario() {
    // Copied when the selection changes; fungsi_tombol_lanjut_skenario_bug() works from this copy
    // and does not ask the drop-down again.
    with(Dropdown_reset_skenario, [&](Dropdown& d) { id_dropdown = d.value; });
    log("id_dropwn:", id_dropdown);
}

void sc_main_menu::fungsi_tombol_lanjut_skenario_bug() {
    // The negative test has to come first: the cast would turn -1 into a huge number.
    if (id_dropdown < 0 || std::size_t(id_dropdown) >= std::size(checkpoints)) return;
    const Checkpoint& c = checkpoints[id_dropdown];
    // Entry 3 stores checkpoint 1 and loads game_rumah_vidiru; entry 6 has keep_checkpoint, so the
    // stored id stays and only the scene changes. The store is written before the load, for the
    // new scene to read.
    if (c.id_cekpoin != keep_checkpoint) store().set_int("id_cekpoin", c.id_cekpoin);
    scenes().load(c.scene);
}

void sc_main_menu::fungsi_tombol_test_main_menu(int id) {
    if (id < 0 || std::size_t(id) >= std::size(test_scenes)) return;
    // A new game starts from checkpoint 0, whatever an earlier game left in the store.
    if (id == 1) store().set_int("id_cekpoin", 0);
    scenes().load(test_scenes[id]);
}

Sequence sc_main_menu::proses_new_game() {
    with(anim_cc_panel_hitam, [](Animator& a) { a.set_integer("aksi", 1); });
    // Time for the black panel's animation and the music fade before the scene goes.
    co_await wait(4);
    fungsi_tombol_test_main_menu(1);
}

Sequence sc_main_menu::proses_lanjut_game() {
    with(anim_cc_panel_hitam, [](Animator& a) { a.set_integer("aksi", 1); });
    co_await wait(2);
    // Read after the wait, so it is the name stored at the moment of loading.
    const std::string scene = store().get_string("nama_scene");
    log("lanjuttt ", scene);
    // The name comes from the store: only a scene of the game's list is taken, never a path.
    scenes().load_listed(scene);
}

// The order matters: seeding before the deletion could lose seeded values again, and loading
// before the seeding would start the scene on an emptied store.
Sequence sc_main_menu::proses_delete() {
    delete_all_but_settings(store());
    co_await wait(0.5);
    seed_first_run(SeedingVariant::MainMenu);
    co_await wait(0.5);
    scenes().load(0);
}

// Both decorations share one timing and differ only in the method that makes the change, passed as
// a member pointer.
Sequence sc_main_menu::proses_ganti_mat_kado() { return decoration_cycle(&sc_main_menu::ganti_material); }

Sequence sc_main_menu::proses_ganti_anim_rizud() { return decoration_cycle(&sc_main_menu::ganti_animasi); }

// One round of the decoration: a random pause, a glitch sound, the shake, then the change.
Sequence sc_main_menu::decoration_cycle(void (sc_main_menu::*change)()) {
    // Cleared for the whole round, since update() would otherwise start another round every frame.
    // Set again at the end, it lets the next one begin; a round lasts 5.5 to 8.5 s.
    ganti_mat_kado = false;
    random_durasi = rng().range(5.0f, 8.0f);
    co_await wait(random_durasi);
    ganti_glitch();
    co_await wait(0.5);
    // The shake starts together with the change and covers it.
    with(sc_Camera_Bergetar, [](sc_camera_bergetar& c) { c.shakeDuration = 0.5f; });
    (this->*change)();
    ganti_mat_kado = true;
}

// A list with fewer sounds than the drawn index gives null through entry().
void sc_main_menu::ganti_glitch() {
    random_glitch = rng().range(0, 3);
    with(audio_ss_suara_panjang, [&](AudioSource& s) { s.play_once(entry(suara_glitch, random_glitch)); });
}

// The gift's two slots get the clean pair (0, 1) or the bloody pair (2, 3).
void sc_main_menu::ganti_material() {
    // From the start values, id_mat_kado 1 picks slots 2 and 3; id_yy becomes 2 and id_mat_kado 0,
    // so the next round picks 0 and 1, and so on in turn. Any other value leaves the materials
    // alone for that round.
    const int first = id_mat_kado == 0 ? 0 : id_mat_kado == 1 ? 2 : -1;
    if (first >= 0) set_materials(mesh_render_kado, {{0, entry(mat_kado, first)}, {1, entry(mat_kado, first + 1)}});
    // Keeps a copy of what the renderer now holds, in a registered field.
    if (mesh_render_kado) mats = mesh_render_kado->materials;
    id_yy += 1;
    id_mat_kado = id_yy % 2;
}

// Counts before it sets, unlike ganti_material(): id_yy goes from 1 to 2, so the first change
// sends "aksi" 0, the next one 1.
void sc_main_menu::ganti_animasi() {
    id_yy += 1;
    id_mat_kado = id_yy % 2;
    with(anim_cc_rizud, [&](Animator& a) { a.set_integer("aksi", id_yy % 2); });
}

// Some registered fields are overwritten when the menu comes up: id_perangkat in awake(), and
// id_mat_kado, id_yy and both fade speeds in start(). A value set for them beforehand does not
// last.
VID_REGISTER(sc_main_menu) {
    FIELD(Panel_minta_rating);
    FIELD(Panel_reset_data);
    FIELD(rizud);
    FIELD(kado);
    FIELD(Text_uncencored_version);
    FIELD(Text_demo_version);
    FIELD(kado_menu);
    FIELD(kapak);
    FIELD(tombol_reset);
    FIELD(panel_tombol_utama_main_menu);
    FIELD(panel_tombol_pilih_bahasa);
    FIELD(panel_tombol_pilihan_support_me);
    FIELD(Button_try_another_ending);
    FIELD(kumpulan_panel2x_tombol);
    FIELD(Panel_warning);
    FIELD(Text_tombol_new_game);
    FIELD(Text_tombol_another_ending);
    FIELD(Text_tombol_pilih_bahasa);
    FIELD(Text_tombol_coba_game_lain);
    FIELD(Text_tombol_support_me);
    FIELD(Text_tombol_exit_game);
    FIELD(Text_tombol_bahasa_back);
    FIELD(Text_support_back);
    FIELD(text_test);
    FIELD(Text_peringatan);
    FIELD(Text_isi_peringatan);
    FIELD(Text_cancel_play);
    FIELD(Text_lanjut_play);
    FIELD(Text_skenario_cekpoint_bug);
    FIELD(audio_ss_suara_singkat);
    FIELD(audio_ss_suara_panjang);
    FIELD(audioSource_musik);
    FIELD(suara_klik);
    FIELD(suara_lagu_main_menu);
    FIELD(suara_musik_sedih);
    FIELD(suara_klipnya);
    FIELD(suara_glitch);
    FIELD(anim_cc_panel_hitam);
    FIELD(mat_kado);
    FIELD(mesh_render_kado);
    FIELD(sc_Camera_Bergetar);
    FIELD(anim_cc_rizud);
    FIELD(mats);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    FIELD(Dropdown_reset_skenario);
    FIELD(id_perangkat);
    FIELD(id_play);
    FIELD(id_dropdown);
    FIELD(id_mat_kado);
    FIELD(id_yy);
    FIELD(random_glitch);
    FIELD(random_durasi);
    FIELD(ganti_mat_kado);
    FIELD(fade_in_musik);
    FIELD(fade_out_musik);
    FIELD(volume_musik);
    FIELD(timer_musik);
    FIELD(time_peralpa);
    FIELD(kec_fade_in);
    FIELD(kec_fade_out);
    OP(munculkan_peringatan);
    OP(tombol_lanjutkan_di_panel_warning);
    OP(fungsi_tombol_close_warning);
    OP(fungsi_tombol_new_game);
    OP(fungsi_tombol_try_another_ending);
    OP(fungsi_tombol_pilih_bahasa);
    OP(fungsi_tombol_pilih_bahasa_inggris);
    OP(fungsi_tombol_pilih_bahasa_indonesia);
    OP(fungsi_pilih_sesuai_bahasanya);
    OP(fungsi_tombol_please_support_me);
    OP(fungsi_tombol_try_another_game);
    OP(fungsi_tombol_support_itch);
    OP(fungsi_tombol_support_saweria);
    OP(fungsi_tombol_support_ko_fi);
    OP(fungsi_tombol_back);
    OP(fungsi_tombol_exit);
    OP(fungsi_tombol_ok_rating);
    OP(fungsi_tombol_later_rating);
    OP(fungsi_tombol_mau_reset);
    OP(fungsi_cancel_mau_reset);
    OP(fungsi_tombol_delete);
    OP(fungsi_tombol_delete_doang);
    OP(ubah_dropdown_reset_skenario);
    OP(fungsi_tombol_lanjut_skenario_bug);
    OP(fungsi_tombol_test_main_menu);
    OP(OpenURL);
    OP(update_text_bahasanya);
    OP(proses_new_game);
    OP(proses_lanjut_game);
    OP(proses_delete);
    OP(proses_ganti_mat_kado);
    OP(proses_ganti_anim_rizud);
    OP(ganti_glitch);
    OP(ganti_material);
    OP(ganti_animasi);
}

}  // namespace vid
