/*
 * Performs one conversation line: it finds the entry for the current conversation and position,
 * stores its speaker and text on the component, then lets the chapters stage it. Timings and the
 * end flag go back to their defaults first, so that staging can override them for this line alone.
 * The text is built in layers, each replacing the one before: the translation array, the line's
 * own languages, then fixed text.
 */
#include "game/dialog/sc_isi_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/dialog/line_staging.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_room.h"
#include "game/dialog/text_tables.h"
#include "game/flow/sc_script_utama.h"

namespace vid {

namespace {

void put_line_text(sc_isi_dialog& d, const DialogLine& line) {
    const int language = current_language();
    const TextTables& tables = text_tables();
    // The demo edition opens conversation 18 with another line; a flag that is neither edition
    // leaves the text as it was.
    bool demo = false;
    // Only a line with a second index depends on the edition, so the store is not read for the
    // rest.
    if (line.demo_index != 0) {
        const std::string edition = store().get_string("demo");
        if (edition != "ya" && edition != "no") return;
        demo = edition == "ya";
    }
    const int index = demo ? line.demo_index : line.index;
    if (auto* t = d.sc_Isi_Dialog_Terjemahan_Lain) t->isi_terjemahan_lain(index);
    if (language_has_own_lines(language)) d.dialognya = tables.line_text(line, language, demo);
    // Dots and the smiley are set after the lookup, so every language shows them as they are.
    if (!line.fixed.empty()) d.dialognya = line.fixed;
}

// The chapters are asked in turn and the first to return true ends the search, so a conversation
// id must belong to one chapter only.
bool stage_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line) {
    return stage_house_line(d, u, id, line) || stage_rizud_house_line(d, u, id, line) ||
           stage_shop_line(d, u, id, line) || stage_street_line(d, u, id, line) ||
           stage_year_later_line(d, u, id, line) || stage_care_home_line(d, u, id, line);
}

}  // namespace

void sc_isi_dialog::prepare() {
    keep_room(nama_orang, speaker_room);
    keep_room(dialognya, longest_dialog_line());
}

Sequence sc_isi_dialog::isi_dialog() {
    if (auto* i = img_crosshair) i->sprite = sp_crosshair_transparan;
    with(sc_Script_Utama, [](sc_script_utama& u) {
        u.durasi_perkata = 0.035f;
        u.durasi_muncul_tombol_next = 0.5f;
    });
    // Staging raises this again on the last line; left over from an earlier conversation, it would
    // close the new one after its first line.
    akhir_dialog = false;

    const DialogLine* line = text_tables().line(id_dialog, dialog_ke);
    if (!line) co_return;
    // A line without a speaker keeps the name of the line before.
    if (!line->speaker.empty()) nama_orang = line->speaker;
    put_line_text(*this, *line);
    // Staging comes last because it may move id_dialog and dialog_ke, as conversation 20 does, and
    // the text must be looked up before that.
    if (auto* u = sc_Script_Utama) stage_line(*this, *u, id_dialog, dialog_ke);
}

VID_REGISTER(sc_isi_dialog) {
    FIELD(id_dialog);
    FIELD(dialog_ke);
    FIELD(nama_orang);
    FIELD(dialognya);
    FIELD(akhir_dialog);
    FIELD(sekali_t);
    FIELD(img_crosshair);
    FIELD(sp_crosshair);
    FIELD(sp_crosshair_transparan);
    FIELD(kucing);
    FIELD(mobil_jazz);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    OP(isi_dialog);
}

}  // namespace vid
