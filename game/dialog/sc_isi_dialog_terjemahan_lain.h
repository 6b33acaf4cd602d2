#pragma once
// The scene's door to the text tables for languages beyond the three every line carries itself:
// the translation array that conversation lines read in Portuguese, Spanish, French and Chinese,
// the short UI texts of the UI text table, and the speaker labels.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vid {

class sc_isi_dialog;

class sc_isi_dialog_terjemahan_lain : public Component {
public:
    static constexpr int array_size = 500;

    std::vector<std::string> array_text_terjemahan = std::vector<std::string>(array_size);
    std::string string_terjemahan_perintilan;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;

    void start() override;

    // Fills entries 1 to 422 with the current language's translations (languages 3 to 6 only).
    void isi_terjemahan();
    // For languages 3 and up: the current line's text becomes translation `n`.
    void isi_terjemahan_lain(int n);
    // Looks up UI text `id` for the current language; only an entry that exists is stored.
    void isi_terjemahan_perintilan(int id);
    // The label a speaker key shows in the current language (may be `key` itself).
    const std::string& label_penama(const std::string& key) const;
};

// The language id the player chose, read afresh at every lookup.
int current_language();

}  // namespace vid
