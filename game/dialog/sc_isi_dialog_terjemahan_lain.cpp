#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/text_tables.h"

namespace vid {

int current_language() { return store().get_int("id_bahasa"); }

void sc_isi_dialog_terjemahan_lain::start() { array_text_terjemahan.assign(array_size, std::string()); }

void sc_isi_dialog_terjemahan_lain::isi_terjemahan() {
    const int language = current_language();
    if (language < 3 || language > 6) return;
    const TextTables& tables = text_tables();
    // The array is a public field: a script may have shortened it, and entries past its end
    // are simply not there to fill.
    for (std::size_t k = 1; k <= std::size_t(translation_count) && k < array_text_terjemahan.size(); ++k)
        array_text_terjemahan[k] = tables.translation(language, int(k));
}

void sc_isi_dialog_terjemahan_lain::isi_terjemahan_lain(int n) {
    if (current_language() < 3) return;
    isi_terjemahan();
    // Lines only ask for 1..422; anything outside the array as it is now is ignored.
    if (n < 0 || std::size_t(n) >= array_text_terjemahan.size()) return;
    with(sc_Isi_Dialog, [&](sc_isi_dialog& d) { d.dialognya = array_text_terjemahan[std::size_t(n)]; });
}

void sc_isi_dialog_terjemahan_lain::isi_terjemahan_perintilan(int id) {
    if (const std::string* entry = text_tables().ui_table_entry(current_language(), id))
        string_terjemahan_perintilan = *entry;
}

const std::string& sc_isi_dialog_terjemahan_lain::label_penama(const std::string& key) const {
    return text_tables().speaker_label(key, current_language());
}

VID_REGISTER(sc_isi_dialog_terjemahan_lain) {
    FIELD(array_text_terjemahan);
    FIELD(string_terjemahan_perintilan);
    FIELD(sc_Isi_Dialog);
    OP(isi_terjemahan);
    OP(isi_terjemahan_lain);
    OP(isi_terjemahan_perintilan);
}

}  // namespace vid
