/*
 * Measures the longest text, in bytes, among everything a conversation or the interface can show.
 * Each function walks the shared tables on its first call and keeps the answer in a function-local
 * static, so later calls cost nothing; that first call also loads the tables if nothing has yet.
 */
#include "game/dialog/text_room.h"

#include <algorithm>

#include "game/dialog/text_tables.h"

namespace vid {

std::size_t longest_dialog_line() {
    static const std::size_t longest = [] {
        const TextTables& tables = text_tables();
        std::size_t n = 0;
        // The shapes supply the ids to ask for, and a line the tables lack comes back null and is
        // passed over.
        for (const ConversationShape& shape : conversation_shapes)
            for (int k = 0; k < shape.line_count; ++k)
                if (const DialogLine* line = tables.line(shape.id, k)) {
                    n = std::max(n, line->fixed.size());
                    for (const std::string& t : line->text) n = std::max(n, t.size());
                    for (const std::string& t : line->text_demo) n = std::max(n, t.size());
                }
        // Languages 0 to 2 have no translation array and yield an empty string here, which cannot
        // raise the maximum.
        for (int language = 0; language < language_count; ++language)
            for (int index = 1; index <= translation_count; ++index)
                n = std::max(n, tables.translation(language, index).size());
        return n;
    }();
    return longest;
}

std::size_t longest_ui_text() {
    static const std::size_t longest = [] {
        const TextTables& tables = text_tables();
        std::size_t n = 0;
        for (int language = 0; language < language_count; ++language)
            for (int id = 1; id <= ui_text_count; ++id) {
                // Each language and id pair has one source, the table or the caller, so one of
                // these two lookups is null.
                if (const std::string* entry = tables.ui_table_entry(language, id)) n = std::max(n, entry->size());
                if (const std::string* own = tables.caller_text(language, id)) n = std::max(n, own->size());
            }
        return n;
    }();
    return longest;
}

}  // namespace vid
