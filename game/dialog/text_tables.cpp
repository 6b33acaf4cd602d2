/*
 * Answers lookups into the loaded texts, choosing among a line's fixed text, its own words and the
 * translation array. Results are references or pointers into the tables, not copies, and a lookup
 * that finds nothing gives null, 0, an empty string or the key itself. The one shared instance is
 * built on first use and is read-only from then on.
 */
#include "game/dialog/text_tables.h"

#include <memory>

#include "engine/core/engine.h"

namespace vid {

namespace {
// A lasting object, so that translation can return a reference even when it has no text.
const std::string empty_text;
}

const DialogLine* TextTables::line(int conversation, int line) const {
    auto it = conversations_.find(conversation);
    if (it == conversations_.end() || line < 0 || line >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[line];
}

int TextTables::line_count(int conversation) const {
    auto it = conversations_.find(conversation);
    return it == conversations_.end() ? 0 : static_cast<int>(it->second.size());
}

const std::string& TextTables::line_text(const DialogLine& line, int language, bool demo) const {
    if (!line.fixed.empty()) return line.fixed;
    // A demo index of 0 marks a line that reads the same in both editions, so the demo flag alone
    // changes nothing.
    const bool demo_text = demo && line.demo_index != 0;
    if (language_has_own_lines(language)) return demo_text ? line.text_demo[language] : line.text[language];
    // A language outside 0 to 6 also lands here and gets the empty string.
    return translation(language, demo_text ? line.demo_index : line.index);
}

const std::string& TextTables::translation(int language, int index) const {
    // Index 0, which translation_index_of gives for an unknown line, is turned away here along
    // with the rest.
    if (language < 3 || language >= language_count || index < 1 || index > translation_count) return empty_text;
    return translations_[language][index];
}

const std::string* TextTables::ui_table_entry(int language, int id) const {
    if (!ui_table_has_entry(language, id)) return nullptr;
    // The id is remapped only after the range check: Spanish id 7 returns the string stored under
    // id 6.
    return &ui_[language][ui_table_entry_id(language, id)];
}

const std::string* TextTables::caller_text(int language, int id) const {
    if (!caller_has_ui_text(language, id)) return nullptr;
    return &ui_[language][id];
}

const std::string& TextTables::speaker_label(const std::string& key, int language) const {
    auto it = labels_.find(key);
    if (it == labels_.end()) return key;
    if (language >= 0 && language < language_count) return it->second[language];
    // Reached for a negative language as well as one above 6.
    const bool story_name = key == "Vidiru:" || key == "Rizud:" || key == "The Davide Voda:" || key == "Unknown:";
    return story_name ? it->second[0] : key;
}

const QuizSheet* TextTables::quiz(int language) const {
    if (language < 0 || language >= language_count) return nullptr;
    return &quiz_[language];
}

const std::vector<std::string>* TextTables::extra(const std::string& name, int language) const {
    auto it = extra_.find(name);
    // An empty list counts as absent, so a non-null result has at least one string.
    if (it == extra_.end() || language < 0 || language >= language_count || it->second[language].empty())
        return nullptr;
    return &it->second[language];
}

const TextTables& text_tables() {
    // If the load throws, the static stays uninitialised and the next call tries again. After a
    // success the content root is not consulted again, so it must be set before the first call.
    static const std::unique_ptr<TextTables> tables =
        std::make_unique<TextTables>(TextTables::load(current_content_root() + "/text"));
    return *tables;
}

}  // namespace vid
