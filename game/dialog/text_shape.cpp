/*
 * Holds the numbering that ties conversations, speakers and UI texts to their places in the text
 * tables. Lookups are linear searches that report an unknown value as -1, null, 0 or false instead
 * of failing. The two UI predicates split the ids between callers and table without overlap, which
 * lets both kinds share one array.
 */
#include "game/dialog/text_shape.h"

#include <algorithm>

namespace vid {

// Each first index is the previous one plus the previous line count: conversation 1 starts at 5
// with 6 lines, so 2 starts at 11. Changing a line count shifts every later row.
const std::array<ConversationShape, 47> conversation_shapes = {{
    {0, 4, 1},     {1, 6, 5},     {2, 7, 11},    {3, 11, 18},   {4, 9, 29},    {5, 6, 38},    {6, 1, 44},
    {7, 2, 45},    {8, 6, 47},    {81, 4, 53},   {82, 2, 57},   {9, 24, 59},   {10, 3, 83},   {11, 6, 86},
    {12, 15, 92},  {13, 14, 107}, {14, 1, 121},  {15, 5, 122},  {16, 2, 127},  {17, 2, 129},  {18, 6, 131},
    {19, 16, 137}, {20, 4, 153},  {31, 27, 157}, {32, 15, 184}, {33, 3, 199},  {34, 8, 202},  {35, 32, 210},
    {36, 1, 242},  {37, 3, 243},  {38, 8, 246},  {39, 30, 254}, {40, 5, 284},  {41, 20, 289}, {42, 3, 309},
    {43, 4, 312},  {44, 1, 316},  {45, 4, 317},  {46, 10, 321}, {47, 12, 331}, {48, 7, 343},  {49, 4, 350},
    {50, 25, 354}, {51, 6, 379},  {52, 2, 385},  {53, 9, 387},  {54, 28, 396},
}};

const std::array<std::string_view, 14> speaker_keys = {
    "Saya:",  "Ibu:",          "Viviz:",   "Ayah:",   "Anak pemulung:", "Vedez:",           "Suster:",
    "Warga:", "Ibunya Rizud:", "Rerorav:", "Vidiru:", "Rizud:",         "The Davide Voda:", "Unknown:",
};

int language_of_code(std::string_view code) {
    auto it = std::find(language_codes.begin(), language_codes.end(), code);
    return it == language_codes.end() ? -1 : static_cast<int>(it - language_codes.begin());
}

const ConversationShape* find_conversation_shape(int id) {
    // Ids are not sorted (81 and 82 sit between 8 and 9) and have gaps, so neither indexing nor a
    // binary search would work.
    for (const auto& c : conversation_shapes)
        if (c.id == id) return &c;
    return nullptr;
}

int translation_index_of(int conversation, int line) {
    const ConversationShape* c = find_conversation_shape(conversation);
    // 0 is free to mean "no index" because real indexes start at 1.
    if (!c || line < 0 || line >= c->line_count) return 0;
    if (conversation == 54 && line == 27) return c->first_index + 26;
    return c->first_index + line;
}

bool is_speaker_key(std::string_view key) {
    // The match is exact, colon included.
    return std::find(speaker_keys.begin(), speaker_keys.end(), key) != speaker_keys.end();
}

bool caller_has_ui_text(int language, int id) {
    if (id < 1 || id > ui_text_count) return false;
    // Portuguese drops out at ids 42 and 43, the two that ui_table_has_entry grants it.
    if (id >= 42) return language >= 0 && language <= 2;
    return language >= 0 && language <= 3;
}

bool ui_table_has_entry(int language, int id) {
    if (id < 1 || id > ui_text_count) return false;
    if (language == 3) return id == 42 || id == 43;
    return language >= 4 && language <= 6;
}

int ui_table_entry_id(int language, int id) { return (id == 7 && (language == 4 || language == 5)) ? 6 : id; }

}  // namespace vid
