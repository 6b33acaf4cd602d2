#pragma once
// The fixed shape of the game's texts, which the text files must fill: the seven languages, the
// conversations with their line counts and translation indexes, the speaker keys, and which UI
// text ids the callers and the UI text table hold in which language.
#include <array>
#include <string>
#include <string_view>

namespace vid {

inline constexpr int language_count = 7;
inline constexpr int translation_count = 422;  // indexes 1 to 422
inline constexpr int translation_array_size = 500;
inline constexpr int ui_text_count = 43;  // ids 1 to 43
inline constexpr int quiz_question_count = 10;

// Language ids 0..6 in order: English, Indonesian, Russian, Portuguese, Spanish, French, Chinese.
inline constexpr std::array<std::string_view, language_count> language_codes = {"en", "id", "ru", "pt",
                                                                                "es", "fr", "zh"};
// Languages 0 to 2 carry each conversation line's own text; 3 to 6 read the translation array.
inline bool language_has_own_lines(int language) { return language >= 0 && language <= 2; }
int language_of_code(std::string_view code);  // -1 when unknown

struct ConversationShape {
    int id;
    int line_count;
    int first_index;  // translation index of line 0; the others follow without gaps
};

// In the order of the conversation table, which is also the order of the translation indexes.
extern const std::array<ConversationShape, 47> conversation_shapes;
const ConversationShape* find_conversation_shape(int id);
// The translation index of a line. Two indexes serve two lines: conversation 54's last line reuses
// its previous line's index, and the demo edition's conversation 18 opens with 17's first line.
int translation_index_of(int conversation, int line);
inline constexpr int demo_conversation = 18;
inline constexpr int demo_line_index = 129;

extern const std::array<std::string_view, 14> speaker_keys;
bool is_speaker_key(std::string_view key);

// The callers' own UI texts exist for languages 0 to 3, but only 0 to 2 for the stitching hints.
bool caller_has_ui_text(int language, int id);
// The UI text table holds languages 4 to 6 for every id, and Portuguese for the stitching hints.
bool ui_table_has_entry(int language, int id);
// Spanish and French share one entry for the two axe-into-sack tasks: id 7 reads id 6's.
int ui_table_entry_id(int language, int id);

}  // namespace vid
