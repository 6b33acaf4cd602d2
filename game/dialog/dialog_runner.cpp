// The dialog runner on the director: opening a conversation, showing a line with the typewriter,
// the next control, advancing, speaker colours and the two-choice panel.
#include "engine/core/engine.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/setting_player.h"

namespace vid {

namespace {

struct SpeakerColour {
    const char* key;
    Color colour;
};

constexpr Color white{1, 1, 1, 1};
constexpr Color yellow{1, 0.98039216f, 0, 1};
constexpr Color blue{0, 0.8235294f, 1, 1};
constexpr Color green{0.20392157f, 1, 0.42352942f, 1};
constexpr Color orange{1, 0.6862745f, 0.39215687f, 1};
constexpr Color red{0.7921569f, 0.15686275f, 0.15686275f, 1};

constexpr SpeakerColour speaker_colours[] = {
    {"Saya:", white},          {"Suster:", white},         {"Vidiru:", white},  {"Ibu:", yellow},
    {"Viviz:", yellow},        {"Anak pemulung:", yellow}, {"Vedez:", yellow},  {"Warga:", yellow},
    {"Ayah:", blue},           {"Ibunya Rizud:", green},   {"Rerorav:", green}, {"Rizud:", orange},
    {"The Davide Voda:", red}, {"Unknown:", red},
};

const Color* colour_of(const std::string& key) {
    for (const auto& entry : speaker_colours)
        if (key == entry.key) return &entry.colour;
    return nullptr;
}

// Written into the label's own buffer, which keeps its room from line to line.
const std::string no_text;

}  // namespace

void sc_script_utama::play_click() {
    if (suara_klik && audio_ss_suara_efek_singkat) audio_ss_suara_efek_singkat->play_once(suara_klik);
}

void sc_script_utama::munculkan_dialognya() {
    if (scene().name() != scene_names::panti)
        if (auto* p = setting_Player) p->aktifkan_analog_touchscreen(false);
    if (auto* d = sc_Isi_Dialog) d->dialog_ke = 0;
    set_active(Panel_dialog, true);
    isi_dialognya();
}

void sc_script_utama::isi_dialognya() {
    sekali_tekan_space = true;
    set_active(Button_next_dialog, false);
    set_text(Text_next_dialog, "");
    set_text(Text_dialognya, "");
    set_text(Text_nama_orang, "");
    // The line's words and timings are in place as soon as its sequence returns to us.
    if (auto* d = sc_Isi_Dialog) d->isi_dialog();
    set_text(Text_nama_orang, sc_Isi_Dialog ? sc_Isi_Dialog->nama_orang : no_text);
    ada_dialog = true;
    pewarna_penama_karakter();
    textToWrite = sc_Isi_Dialog ? sc_Isi_Dialog->dialognya : no_text;
    if (Text* label = Text_dialognya) label->text.reserve(textToWrite.size());
    time_perkata = durasi_perkata;
    jumlah_kata = 0;
}

// One character at most per frame; the countdown carries over from the previous line.
void sc_script_utama::run_typewriter() {
    if (!ada_dialog) return;
    const int length = int(utf8_length(textToWrite));
    if (jumlah_kata >= length) return;
    timer -= delta_time();
    if (timer <= 0) {
        timer += time_perkata;
        ++jumlah_kata;
        // Cut in place: the label's own buffer holds the whole line from its start, so typing a
        // character costs no allocation.
        if (Text* label = Text_dialognya)
            label->text.assign(textToWrite, 0, utf8_offset(textToWrite, std::size_t(jumlah_kata)));
        if (jumlah_kata == length) proses_kemunculan_button_next();
    }
    pewarna_penama_karakter();
}

Sequence sc_script_utama::proses_kemunculan_button_next() {
    co_await wait(durasi_muncul_tombol_next);
    if (id_perangkat == 0) set_active(Button_next_dialog, true);
    if (id_perangkat == 1) {
        set_text(Text_next_dialog, "Space >>");
        sekali_tekan_space = false;
    }
}

// Acts only while the line has shown nothing yet: as it opens and before its first character.
void sc_script_utama::pewarna_penama_karakter() {
    if (Text_dialognya && !Text_dialognya->text.empty()) return;
    const std::string& key = sc_Isi_Dialog ? sc_Isi_Dialog->nama_orang : no_text;
    if (const Color* colour = colour_of(key))
        for (Text* label : {Text_dialognya, Text_nama_orang})
            if (label) label->color = *colour;
    with(sc_Isi_Dialog_Terjemahan_Lain,
         [&](sc_isi_dialog_terjemahan_lain& tables) { set_text(Text_nama_orang, tables.label_penama(key)); });
}

void sc_script_utama::hilangkan_dialognya() {
    set_active(Panel_dialog, false);
    ada_dialog = false;
}

void sc_script_utama::fungsi_button_next_dialog() {
    if (sc_Isi_Dialog) {
        const bool last = sc_Isi_Dialog->akhir_dialog;
        ++sc_Isi_Dialog->dialog_ke;
        if (!last) {
            isi_dialognya();
        } else {
            hilangkan_dialognya();
            with(sc_Raycast, [](sc_raycast& r) {
                r.bisa_gerakan_player(true, 1);
                r.hilangkan_kena_tag();
            });
            run_end_action();
        }
    }
    play_click();
    if (id_perangkat == 0) set_active(Button_next_dialog, false);
    if (id_perangkat == 1) set_text(Text_next_dialog, "");
}

void sc_script_utama::ganti_id_dialog(int id, int line) {
    with(sc_Isi_Dialog, [&](sc_isi_dialog& d) {
        d.id_dialog = id;
        d.dialog_ke = line;
    });
}

void sc_script_utama::munculkan_Panel_pilihan_2(bool aktif) {
    set_active(Panel_pilihan_2, aktif);
    if (aktif) {
        set_active(Button_pilihan_1, true);
        set_active(Button_pilihan_2, true);
        set_text(Text_pertanyaan_terima_kasih, ui_text(17));
        set_text(Text_button_pilihan_1, ui_text(18));
        set_text(Text_button_pilihan_2, ui_text(19));
        show_pointer();
    } else {
        hide_pointer();
    }
    if (auto* p = setting_Player) p->aktifkan_analog_touchscreen(false);
}

void sc_script_utama::fungsi_tombol_pilihan_2(int id) {
    play_click();
    if (id == 1 || id == 2) {
        ganti_id_dialog(id == 1 ? 19 : 20, 0);
        munculkan_dialognya();
    }
    bisa_tekan_G = false;
    munculkan_Panel_pilihan_2(false);
}

}  // namespace vid
