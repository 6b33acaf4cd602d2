#pragma once
// The two-pass localised caption. The first pass asks the UI text table for entry `id` in the
// player's language (where the table has no entry the table's last looked-up string stands); the
// second pass, for languages 0 to 3 only, puts the caller's own words in its place: the words
// given with the call, or the caller texts of the text files.
//
//     with(Text_button_tebas, [&](Text& t) { t.text = localised_caption(sc_Isi_Dialog_Terjemahan_Lain, 20,
//         {"Execution", "Eksekusi", "Исполнение", "Execução"}); });
//     set_caption(Text_task, sc_Isi_Dialog_Terjemahan_Lain, 42);
#include <array>
#include <string>
#include <string_view>

namespace vid {

class Text;
class sc_isi_dialog_terjemahan_lain;

// The caller's own words for languages 0, 1, 2 and 3.
using OwnWords = std::array<std::string_view, 4>;

// First pass only: what the UI text table gives; empty without a table. The table's own string,
// good until its next look-up: copy it where it must stay.
const std::string& ui_table_text(sc_isi_dialog_terjemahan_lain* table, int id);
// Second pass only: the text files' caller text of `id` for the player's language, or null.
const std::string* own_caption(int id);
// The words given for the player's language when it is 0 to 3, or null.
const std::string_view* own_caption(const OwnWords& own);

// Both passes (the first one's result is the table's string, as above).
const std::string& localised_caption(sc_isi_dialog_terjemahan_lain* table, int id);
std::string localised_caption(sc_isi_dialog_terjemahan_lain* table, int id, const OwnWords& own);

// Both passes onto a label; a missing label is ignored, and without a table the label keeps its
// words unless the second pass has some.
void set_caption(Text* label, sc_isi_dialog_terjemahan_lain* table, int id);
void set_caption(Text* label, sc_isi_dialog_terjemahan_lain* table, int id, const OwnWords& own);

}  // namespace vid
