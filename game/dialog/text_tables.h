#pragma once
// Every word the player reads, loaded once from content/text/: structure.json (the shape, the
// speaker labels and the texts that are fixed word for word) and one file per language, so a
// translator works on one file. A missing or broken file is refused with its name and line.
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/dialog/text_shape.h"

namespace vid {

class TextLoader;

class TextFileError : public std::runtime_error {
public:
    TextFileError(std::string file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
          file(std::move(file)),
          line(line) {}
    std::string file;
    int line;
};

struct DialogLine {
    int conversation = 0;
    int line = 0;
    std::string speaker;                   // speaker key; empty when the line keeps the previous line's speaker
    int index = 0;                         // translation index (languages 3 to 6)
    int demo_index = 0;                    // the demo edition's index where it differs, else 0
    std::string fixed;                     // a text shown the same in every language (dots, the smiley), else empty
    std::array<std::string, 3> text;       // the line's own texts, languages 0 to 2
    std::array<std::string, 3> text_demo;  // the demo edition's own texts where it differs
};

struct QuizQuestion {
    std::string question;
    std::array<std::string, 3> options;
};

struct QuizSheet {
    std::string instruction;
    std::array<QuizQuestion, quiz_question_count> questions;
};

class TextTables {
public:
    // Reads `dir`/structure.json and the language files it lists; throws TextFileError.
    static TextTables load(const std::string& dir);

    const DialogLine* line(int conversation, int line) const;
    int line_count(int conversation) const;  // 0 for an id without a conversation
    // The text of a conversation line in a language 0..6 as the player reads it: the fixed text,
    // the line's own text, or the translation of its index (the demo edition's where it differs).
    const std::string& line_text(const DialogLine& line, int language, bool demo) const;

    // Translation index 1..422 of languages 3..6; empty for anything else.
    const std::string& translation(int language, int index) const;
    // The UI text table's entry, or null where the table has none (the caller's own text rules).
    const std::string* ui_table_entry(int language, int id) const;
    // The caller's own text (languages 0 to 3, ids 42 and 43 only 0 to 2), or null.
    const std::string* caller_text(int language, int id) const;
    // The label shown for a speaker key. Above language 6 the player's four story names keep
    // their English labels and every other key shows itself (the result is then `key`: keep it
    // alive while the label is used).
    const std::string& speaker_label(const std::string& key, int language) const;
    // The homework sheet of a language 0..6, or null.
    const QuizSheet* quiz(int language) const;
    // A text outside the UI text table ("several_hours_later", "comment_rant"), or null.
    const std::vector<std::string>* extra(const std::string& name, int language) const;

    // False for a language listed in structure.json whose file is not there yet: it reads English.
    bool shipped(int language) const { return language >= 0 && language < language_count && shipped_[language]; }
    bool required(int language) const { return language >= 0 && language < language_count && required_[language]; }
    const std::string& file_name(int language) const { return files_[language]; }

private:
    friend class TextLoader;
    std::map<int, std::vector<DialogLine>> conversations_;
    std::array<std::vector<std::string>, language_count> translations_;          // 500 each, 3..6 filled
    std::array<std::array<std::string, ui_text_count + 1>, language_count> ui_;  // caller or table text
    std::map<std::string, std::array<std::string, language_count>> labels_;
    std::array<QuizSheet, language_count> quiz_;
    std::map<std::string, std::array<std::vector<std::string>, language_count>> extra_;
    std::array<bool, language_count> shipped_{};
    std::array<bool, language_count> required_{};
    std::array<std::string, language_count> files_;
};

// Every text file read and checked once, then one file's new text tried against the others as
// they were read: what a whole load would say with only that file changed, without reading the
// rest again (a translator trying a file, the fuzzer).
class TextFileCheck {
public:
    explicit TextFileCheck(const std::string& dir);  // throws TextFileError as load does
    ~TextFileCheck();
    // structure.json and the language files read, sorted by name.
    std::vector<std::string> files() const;
    // Throws the TextFileError a load of the folder would, with `text` in place of file `name`.
    void check(const std::string& name, const std::string& text) const;

private:
    std::unique_ptr<TextLoader> loaded_;
};

// The game's tables, read from the content root on first use (the game asks for them at start,
// so a broken file stops it there). Throws TextFileError.
const TextTables& text_tables();

}  // namespace vid
