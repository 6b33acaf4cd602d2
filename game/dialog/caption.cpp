/*
 * Chooses the words for a caption in two passes: the shared table is asked first, then the
 * caller's own words replace its answer if the language has some. The versions returning a
 * reference hand out the table's own string, while the set_caption versions copy the result into
 * the label.
 */
#include "game/dialog/caption.h"

#include "engine/ui/text.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_tables.h"

namespace vid {

const std::string& ui_table_text(sc_isi_dialog_terjemahan_lain* table, int id) {
    static const std::string none;
    if (!table) return none;
    // The look-up leaves its answer in the table's member, which the next look-up may overwrite.
    table->isi_terjemahan_perintilan(id);
    return table->string_terjemahan_perintilan;
}

const std::string* own_caption(int id) {
    const int language = current_language();
    if (language < 0 || language > 3) return nullptr;
    return text_tables().caller_text(language, id);
}

const std::string_view* own_caption(const OwnWords& own) {
    const int language = current_language();
    // Also keeps the index below inside the four-element array.
    if (language < 0 || language > 3) return nullptr;
    return &own[std::size_t(language)];
}

const std::string& localised_caption(sc_isi_dialog_terjemahan_lain* table, int id) {
    // Runs even when the caller's words win, so the table is asked either way.
    const std::string& text = ui_table_text(table, id);
    if (const std::string* own = own_caption(id)) return *own;
    return text;
}

// Returns a copy because the caller's words are views, with no std::string to refer to.
std::string localised_caption(sc_isi_dialog_terjemahan_lain* table, int id, const OwnWords& own) {
    std::string text = ui_table_text(table, id);
    if (const std::string_view* words = own_caption(own)) text.assign(*words);
    return text;
}

// Without a table the label keeps its words until the second pass gives it some.
void set_caption(Text* label, sc_isi_dialog_terjemahan_lain* table, int id) {
    if (!label) return;
    if (table) label->text = ui_table_text(table, id);
    if (const std::string* own = own_caption(id)) label->text = *own;
}

void set_caption(Text* label, sc_isi_dialog_terjemahan_lain* table, int id, const OwnWords& own) {
    if (!label) return;
    if (table) label->text = ui_table_text(table, id);
    // assign copies the characters, so the views need to last only for this call.
    if (const std::string_view* words = own_caption(own)) label->text.assign(*words);
}

}  // namespace vid
