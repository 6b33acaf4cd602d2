// Reads and checks the text files. Everything a later lookup relies on is checked here, once, so
// that no lookup during play can meet a hole: every conversation line has its speaker and a text
// in every language, every translation array has exactly its 422 entries, every UI text that a
// caller or the table needs is there, and the texts fixed word for word are the fixed words.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/scene/json_lines.h"
#include "game/dialog/text_tables.h"

namespace vid {

namespace {

using Json = nlohmann::json;

// A file as read; the parsed document is shared, so a loader holding every file copies cheaply.
struct TextFile {
    // Kept for error messages, also when the text came from memory and not from the folder.
    std::string path;
    // Holds the parsed values and the line positions that fail looks up. It is const because
    // copies of a loader point at the same document.
    std::shared_ptr<const JsonDoc> doc;
};

// "LINE: what went wrong" from the parser, as the file's error.
TextFile parse_text_file(std::string path, const std::string& text) {
    // Allocated before parsing, so the same document can be handed to the returned TextFile
    // without a copy.
    auto doc = std::make_shared<JsonDoc>();
    std::string error;
    if (!parse_json_with_lines(text, *doc, error)) {
        int line = 0;
        std::sscanf(error.c_str(), "%d", &line);
        const auto colon = error.find(": ");
        throw TextFileError(std::move(path), line, colon == std::string::npos ? error : error.substr(colon + 2));
    }
    return {std::move(path), std::move(doc)};
}

// True for the empty string as well, since nothing is found in it either. Only space, tab,
// carriage return and newline count as blank.
bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Builds the path by which a value's line is found: base "/languages" and index 2 give
// "/languages/2". The empty base stands for the root object.
std::string ptr(const std::string& base, const std::string& key) { return base + "/" + key; }
std::string ptr(const std::string& base, std::size_t i) { return base + "/" + std::to_string(i); }

}  // namespace

// Reads structure.json into lookup tables, then holds each language file against them while
// filling out_. The first problem is thrown as a TextFileError with path and line, so tables are
// handed out only when everything passed. One loader serves one full read; checking a changed file
// is done on a copy or a fresh loader.
class TextLoader {
public:
    explicit TextLoader(std::string dir) : dir_(std::move(dir)) {}

    // Moves the tables out, so the loader is not to be used again after this.
    TextTables run() {
        read_all();
        return std::move(out_);
    }

    void read_all() {
        structure_ = read("structure.json", nullptr, "");
        read_languages();
        read_labels();
        // Fills line_order_, effective_speaker_, primary_line_ and same_text_, which the language
        // files are checked against. It therefore has to come before any read_language.
        read_conversations();
        read_ui_shape();
        read_quiz_shape();
        read_extra();
        // English is language 0 and so is read first; a language that is not shipped copies its
        // words from there.
        for (int lang = 0; lang < language_count; ++lang) read_language(lang);
        // Last, because it compares texts between languages and needs all of them loaded.
        check_shared_texts();
    }

    // One file's new text in place of what was read for it. Structure.json shapes everything
    // else, so a new one is read with all the language files again (parsed once, checked anew);
    // a language file is read against the rest as they stand.
    void recheck(const std::string& name, const std::string& text) const {
        // The path is built as if the text came from the folder, so errors name the file the user
        // knows. Text that does not parse throws here, before anything is compared.
        TextFile f = parse_text_file((std::filesystem::path(dir_) / name).string(), text);
        if (name == "structure.json") {
            // Starts empty but gets the files already held in memory, with the new structure put
            // over the old one. Reading into an existing loader would add the conversations' rows
            // a second time.
            TextLoader fresh(dir_);
            fresh.given_ = given_;
            fresh.given_[name] = std::move(f);
            fresh.read_all();
            return;
        }
        int lang = 0;
        while (lang < language_count && out_.files_[lang] != name) ++lang;
        if (lang == language_count) throw TextFileError(f.path, 0, "structure.json lists no such file");
        // All changes go into this copy, so the loaded set stays as it was and the next check
        // starts from the same state. The parsed documents are shared, not copied.
        TextLoader next(*this);
        next.given_[name] = std::move(f);
        // Finds the new text through given_, ahead of the file in the folder. A language that was
        // not shipped before counts as shipped in the copy once this passes.
        next.read_language(lang);
        // A language not shipped reads the English words, which may be the ones that changed.
        for (int other = 0; other < language_count; ++other)
            if (!next.out_.shipped_[other]) next.fill_from_english(other);
        // A change in one language can break a line that another must match, so the comparison is
        // made again over all of them.
        next.check_shared_texts();
    }

    // Every file read, for reading them again from memory.
    void keep_files() {
        // Runs after read_all, when structure_ and files_ are filled. Only shipped languages are
        // stored, since the others have no document to keep.
        given_["structure.json"] = structure_;
        for (int lang = 0; lang < language_count; ++lang)
            if (out_.shipped_[lang]) given_[out_.files_[lang]] = files_[lang];
    }

    // Names in the map's sorted order, not in language order. The list is filled by keep_files and
    // is empty until then.
    std::vector<std::string> file_names() const {
        std::vector<std::string> names;
        for (const auto& [name, file] : given_) names.push_back(name);
        return names;
    }

private:
    // Turns the pointer into a line of the file. Marked as never returning, so a check can go
    // straight on to use the value it has just tested.
    [[noreturn]] void fail(const TextFile& f, const std::string& pointer, const std::string& message) const {
        throw TextFileError(f.path, f.doc->line_of(pointer), message);
    }

    // Files in memory win over the folder. `listed_in` and `listed_at` say where the name was
    // listed, so a missing file is reported at that entry and not at a file that does not exist.
    TextFile read(const std::string& name, const TextFile* listed_in, const std::string& listed_at) {
        const std::string path = (std::filesystem::path(dir_) / name).string();
        if (auto given = given_.find(name); given != given_.end()) return checked_object(given->second);
        // Binary mode keeps the bytes as they are, with no line-end conversion on platforms that
        // do one.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            if (listed_in) fail(*listed_in, listed_at, name + " is required but cannot be opened");
            throw TextFileError(path, 0, "cannot be opened");
        }
        std::stringstream text;
        text << in.rdbuf();
        return checked_object(parse_text_file(path, text.str()));
    }

    // Also applied to files taken from memory, since recheck puts in text that has been parsed but
    // not yet checked. Later code reads the root by key and relies on it being an object.
    TextFile checked_object(TextFile f) const {
        if (!f.doc->root.is_object()) fail(f, "", "expected an object");
        return f;
    }

    // Memory is asked first here too, so a language given only as text counts as present.
    bool present(const std::string& name) const {
        return given_.count(name) || std::filesystem::exists(std::filesystem::path(dir_) / name);
    }

    // --- typed access that names the file and line of whatever is wrong ---

    const Json& at(const TextFile& f, const Json& obj, const std::string& base, const std::string& key) const {
        // The error points at the enclosing object, because a missing key has no line of its own.
        // The test must stay ahead of the lookup: on a const object, operator[] requires the key
        // to exist. The returned reference lives as long as the document.
        if (!obj.contains(key)) fail(f, base, "\"" + key + "\" is missing");
        return obj[key];
    }
    // Makes a misspelled optional field an error. Without it, "fixd" in place of "fixed" would be
    // skipped and the wording would go unchecked.
    void only(const TextFile& f, const Json& obj, const std::string& base, const std::set<std::string>& keys) const {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!keys.count(it.key())) fail(f, ptr(base, it.key()), "unknown field \"" + it.key() + "\"");
    }
    // Returns the value it was given, so a check can be wrapped around a lookup in one expression.
    const Json& object(const TextFile& f, const Json& v, const std::string& p) const {
        if (!v.is_object()) fail(f, p, "expected an object");
        return v;
    }
    const Json& array(const TextFile& f, const Json& v, const std::string& p) const {
        if (!v.is_array()) fail(f, p, "expected a list");
        return v;
    }
    // Returns the text untrimmed; blanks around words are kept and only a text made up of blanks
    // is refused.
    std::string text(const TextFile& f, const Json& v, const std::string& p) const {
        if (!v.is_string()) fail(f, p, "expected a text");
        std::string s = v.get<std::string>();
        if (blank(s)) fail(f, p, "the text is empty");
        return s;
    }
    // A number written as 3.0 is refused, because the parser holds it as floating point.
    int integer(const TextFile& f, const Json& v, const std::string& p) const {
        if (!v.is_number_integer()) fail(f, p, "expected a whole number");
        return v.get<int>();
    }
    // Compares byte for byte, so a different space or quote mark is enough to fail.
    void must_equal(const TextFile& f, const std::string& p, const std::string& got, const std::string& fixed) const {
        if (got != fixed) fail(f, p, "must read exactly \"" + fixed + "\" (fixed in structure.json)");
    }

    // --- structure.json ---

    void read_languages() {
        const Json& root = structure_.doc->root;
        // "about" is allowed but not read by the loader.
        only(structure_, root, "", {"about", "languages", "speaker_labels", "conversations", "ui", "quiz", "extra"});
        const Json& list = array(structure_, at(structure_, root, "", "languages"), "/languages");
        if (list.size() != language_count) fail(structure_, "/languages", "expected the 7 languages");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string p = ptr("/languages", i);
            const Json& l = object(structure_, list[i], p);
            only(structure_, l, p, {"id", "code", "name", "file", "texts", "required"});
            const int lang = static_cast<int>(i);
            // The id must equal the position, because the same number indexes files_, shipped_ and
            // the per-language tables. The third entry, for instance, must have id 2.
            if (integer(structure_, at(structure_, l, p, "id"), ptr(p, "id")) != lang)
                fail(structure_, ptr(p, "id"), "expected id " + std::to_string(lang));
            if (text(structure_, at(structure_, l, p, "code"), ptr(p, "code")) != language_codes[i])
                fail(structure_, ptr(p, "code"),
                     "language " + std::to_string(lang) + " is \"" + std::string(language_codes[i]) + "\"");
            // Checked for being a real text and then dropped; the tables do not keep it.
            text(structure_, at(structure_, l, p, "name"), ptr(p, "name"));
            // States which kind of file the language has. It has to agree with
            // language_has_own_lines, which is what read_language goes by.
            const std::string texts = text(structure_, at(structure_, l, p, "texts"), ptr(p, "texts"));
            if (texts != (language_has_own_lines(lang) ? "lines" : "translations"))
                fail(structure_, ptr(p, "texts"),
                     language_has_own_lines(lang) ? "expected \"lines\"" : "expected \"translations\"");
            out_.files_[i] = text(structure_, at(structure_, l, p, "file"), ptr(p, "file"));
            const Json& req = at(structure_, l, p, "required");
            if (!req.is_boolean()) fail(structure_, ptr(p, "required"), "expected true or false");
            // A required language must have its file; one that is not required may be absent and
            // is then filled with English words.
            out_.required_[i] = req.get<bool>();
        }
        // fill_from_english copies from language 0, so there must be real words there.
        if (!out_.required_[0]) fail(structure_, "/languages/0/required", "English is always required");
    }

    // Checks both ways: the first loop refuses keys the program does not know, the second demands
    // every known key with a label in all languages. After it, a known key finds its label in any
    // of them.
    void read_labels() {
        const std::string base = "/speaker_labels";
        const Json& labels = object(structure_, at(structure_, structure_.doc->root, "", "speaker_labels"), base);
        for (auto it = labels.begin(); it != labels.end(); ++it)
            if (!is_speaker_key(it.key()))
                fail(structure_, ptr(base, it.key()), "unknown speaker key \"" + it.key() + "\"");
        for (auto key : speaker_keys) {
            const std::string k(key), p = ptr(base, k);
            const Json& per = object(structure_, at(structure_, labels, base, k), p);
            only(structure_, per, p, {language_codes.begin(), language_codes.end()});
            for (int lang = 0; lang < language_count; ++lang) {
                const std::string code(language_codes[lang]);
                out_.labels_[k][lang] = text(structure_, at(structure_, per, p, code), ptr(p, code));
            }
        }
    }

    // The file has to follow conversation_shapes entry by entry, in the same order and with the
    // same line counts. A dropped or swapped conversation is therefore reported where it first
    // differs.
    void read_conversations() {
        const Json& list =
            array(structure_, at(structure_, structure_.doc->root, "", "conversations"), "/conversations");
        if (list.size() != conversation_shapes.size())
            fail(structure_, "/conversations",
                 "expected " + std::to_string(conversation_shapes.size()) + " conversations");
        for (std::size_t c = 0; c < list.size(); ++c) {
            const ConversationShape& shape = conversation_shapes[c];
            const std::string p = ptr("/conversations", c);
            const Json& conv = object(structure_, list[c], p);
            only(structure_, conv, p, {"id", "lines"});
            if (integer(structure_, at(structure_, conv, p, "id"), ptr(p, "id")) != shape.id)
                fail(structure_, ptr(p, "id"), "expected conversation " + std::to_string(shape.id) + " here");
            const Json& lines = array(structure_, at(structure_, conv, p, "lines"), ptr(p, "lines"));
            if (static_cast<int>(lines.size()) != shape.line_count)
                fail(structure_, ptr(p, "lines"),
                     "conversation " + std::to_string(shape.id) + " has " + std::to_string(shape.line_count) +
                         " lines, not " + std::to_string(lines.size()));
            // Rows are added in line order, so a row's position is its line number; find relies on
            // that.
            auto& rows = out_.conversations_[shape.id];
            for (std::size_t k = 0; k < lines.size(); ++k)
                rows.push_back(read_line(lines[k], ptr(ptr(p, "lines"), k), shape.id, static_cast<int>(k)));
        }
    }

    // Besides the returned line it records the key's speaker, shared languages, primary index and
    // place in the order. Lines must be read in sequence, since a line may take its speaker from
    // the one before.
    DialogLine read_line(const Json& v, const std::string& p, int conversation, int k) {
        const Json& l = object(structure_, v, p);
        only(structure_, l, p, {"line", "speaker", "index", "demo_index", "fixed", "same_text"});
        DialogLine line;
        line.conversation = conversation;
        line.line = k;
        const std::string key = line_key(conversation, k);
        if (text(structure_, at(structure_, l, p, "line"), ptr(p, "line")) != key)
            fail(structure_, ptr(p, "line"), "expected line \"" + key + "\" here");
        const std::string speaker = text(structure_, at(structure_, l, p, "speaker"), ptr(p, "speaker"));
        // "=" keeps the speaker of the line before. line.speaker stays empty for it, while
        // effective_speaker_ gets the resolved name.
        if (speaker == "=") {
            if (k == 0) fail(structure_, ptr(p, "speaker"), "the first line of a conversation names its speaker");
        } else if (!is_speaker_key(speaker)) {
            fail(structure_, ptr(p, "speaker"), "unknown speaker key \"" + speaker + "\"");
        } else {
            line.speaker = speaker;
        }
        // The line before is already resolved, so a run of "=" carries one name along: "Ibu:",
        // "=", "=" is stored as "Ibu:" three times.
        effective_speaker_[key] =
            line.speaker.empty() ? effective_speaker_[line_key(conversation, k - 1)] : line.speaker;
        line.index = integer(structure_, at(structure_, l, p, "index"), ptr(p, "index"));
        // The index is written in the file for its readers but decided by translation_index_of; a
        // disagreement is an error in the file.
        if (line.index != translation_index_of(conversation, k))
            fail(structure_, ptr(p, "index"),
                 "line " + key + " has translation index " + std::to_string(translation_index_of(conversation, k)));
        // Only this one line has a second wording. Both a missing demo_index there and a stray one
        // elsewhere are refused.
        const bool demo_line = conversation == demo_conversation && k == 0;
        if (l.contains("demo_index") != demo_line)
            fail(structure_, p,
                 demo_line ? "line " + key + " needs \"demo_index\"" : "only line 18.0 has a \"demo_index\"");
        if (demo_line) {
            line.demo_index = integer(structure_, l["demo_index"], ptr(p, "demo_index"));
            if (line.demo_index != demo_line_index)
                fail(structure_, ptr(p, "demo_index"), "expected " + std::to_string(demo_line_index));
        }
        if (l.contains("fixed")) line.fixed = text(structure_, l["fixed"], ptr(p, "fixed"));
        if (l.contains("same_text")) {
            const Json& same = array(structure_, l["same_text"], ptr(p, "same_text"));
            std::vector<int> langs;
            for (std::size_t i = 0; i < same.size(); ++i) {
                const std::string lp = ptr(ptr(p, "same_text"), i);
                // The list is limited to languages with own lines, because check_shared_texts
                // compares the text stored in the line itself.
                const int lang = language_of_code(text(structure_, same[i], lp));
                if (!language_has_own_lines(lang)) fail(structure_, lp, "expected \"en\", \"id\" or \"ru\"");
                langs.push_back(lang);
            }
            same_text_[key] = langs;
        }
        // Several lines may share a translation index. The first one read stands for it, and that
        // is the line a translation file must name beside the index.
        if (!primary_line_.count(line.index)) primary_line_[line.index] = key;
        // The order in which own-line files must list their entries, and from which an entry's
        // position is found again.
        line_order_.push_back(key);
        return line;
    }

    static std::string line_key(int conversation, int k) {
        return std::to_string(conversation) + "." + std::to_string(k);
    }

    // The list is counted from 0 but UI texts from 1, so entry 0 must have id 1 and entry 42 must
    // have id 43.
    void read_ui_shape() {
        const Json& list = array(structure_, at(structure_, structure_.doc->root, "", "ui"), "/ui");
        if (list.size() != ui_text_count) fail(structure_, "/ui", "expected the 43 UI texts");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string p = ptr("/ui", i);
            const int id = static_cast<int>(i) + 1;
            const Json& u = object(structure_, list[i], p);
            only(structure_, u, p, {"id", "role", "fixed"});
            if (integer(structure_, at(structure_, u, p, "id"), ptr(p, "id")) != id)
                fail(structure_, ptr(p, "id"), "expected UI text " + std::to_string(id) + " here");
            // The role must be there for whoever edits the file; its text is not stored.
            text(structure_, at(structure_, u, p, "role"), ptr(p, "role"));
            if (!u.contains("fixed")) continue;
            const Json& fixed = object(structure_, u["fixed"], ptr(p, "fixed"));
            for (auto it = fixed.begin(); it != fixed.end(); ++it) {
                const int lang = language_of_code(it.key());
                const std::string fp = ptr(ptr(p, "fixed"), it.key());
                // A wording can be fixed only where some caller shows it; otherwise the entry
                // would demand a text that is never displayed.
                if (!caller_has_ui_text(lang, id))
                    fail(structure_, fp, "no caller shows UI text " + std::to_string(id) + " in \"" + it.key() + "\"");
                fixed_ui_[lang][id] = text(structure_, it.value(), fp);
            }
        }
    }

    // The instruction is fixed for every language, the questions only for English. Both are kept
    // here and compared later in read_quiz.
    void read_quiz_shape() {
        const std::string base = "/quiz";
        const Json& quiz = object(structure_, at(structure_, structure_.doc->root, "", "quiz"), base);
        only(structure_, quiz, base, {"instruction", "questions"});
        const Json& instr = object(structure_, at(structure_, quiz, base, "instruction"), ptr(base, "instruction"));
        for (int lang = 0; lang < language_count; ++lang) {
            const std::string code(language_codes[lang]);
            fixed_instruction_[lang] = text(structure_, at(structure_, instr, ptr(base, "instruction"), code),
                                            ptr(ptr(base, "instruction"), code));
        }
        const std::string qp = ptr(base, "questions");
        const Json& questions = object(structure_, at(structure_, quiz, base, "questions"), qp);
        only(structure_, questions, qp, {"en"});
        fixed_questions_ = read_questions(structure_, at(structure_, questions, qp, "en"), ptr(qp, "en"));
    }

    // Used for structure.json and for the language files, so both obey the same rules: ten
    // questions, each with its number and exactly three options.
    std::array<QuizQuestion, quiz_question_count> read_questions(const TextFile& f, const Json& v,
                                                                 const std::string& p) const {
        const Json& list = array(f, v, p);
        if (list.size() != quiz_question_count) fail(f, p, "expected the 10 questions");
        std::array<QuizQuestion, quiz_question_count> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string qp = ptr(p, i);
            const Json& q = object(f, list[i], qp);
            only(f, q, qp, {"question", "options"});
            out[i].question = text(f, at(f, q, qp, "question"), ptr(qp, "question"));
            const std::string number = std::to_string(i + 1) + ").";
            // rfind from position 0 matches only at the start of the text. The first question must
            // begin with "1)." and the last with "10).".
            if (out[i].question.rfind(number, 0) != 0)
                fail(f, ptr(qp, "question"), "question " + std::to_string(i + 1) + " starts with \"" + number + "\"");
            const Json& options = array(f, at(f, q, qp, "options"), ptr(qp, "options"));
            if (options.size() != 3) fail(f, ptr(qp, "options"), "expected the options A, B and C");
            for (std::size_t o = 0; o < 3; ++o) out[i].options[o] = text(f, options[o], ptr(ptr(qp, "options"), o));
        }
        return out;
    }

    // Keys are free and no language is demanded, unlike the rest of structure.json. A lookup may
    // therefore find a key without the language it wants.
    void read_extra() {
        const std::string base = "/extra";
        const Json& extra = object(structure_, at(structure_, structure_.doc->root, "", "extra"), base);
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            const std::string p = ptr(base, it.key());
            const Json& per = object(structure_, it.value(), p);
            auto& slot = out_.extra_[it.key()];
            for (auto lt = per.begin(); lt != per.end(); ++lt) {
                const std::string lp = ptr(p, lt.key());
                const int lang = language_of_code(lt.key());
                if (lang < 0) fail(structure_, lp, "unknown language \"" + lt.key() + "\"");
                // A single text is stored as a list of one, so readers always deal with a list.
                if (lt.value().is_array()) {
                    for (std::size_t i = 0; i < lt.value().size(); ++i)
                        slot[lang].push_back(text(structure_, lt.value()[i], ptr(lp, i)));
                } else {
                    slot[lang].push_back(text(structure_, lt.value(), lp));
                }
            }
        }
    }

    // --- the language files ---

    void read_language(int lang) {
        const std::string listed_at = "/languages/" + std::to_string(lang) + "/file";
        // Absence is allowed only for languages that are not required.
        if (!present(out_.files_[lang])) {
            // Called for its error: the file is not there, so read throws and points at the entry
            // in structure.json that lists it.
            if (out_.required_[lang]) read(out_.files_[lang], &structure_, listed_at);
            fill_from_english(lang);
            return;
        }
        TextFile f = read(out_.files_[lang], &structure_, listed_at);
        const Json& root = f.doc->root;
        const char* texts = language_has_own_lines(lang) ? "lines" : "translations";
        // Allows only the field for this language's kind, so "translations" in a file that should
        // have "lines" is reported as unknown.
        only(f, root, "", {"language", texts, "ui", "quiz"});
        // Catches a file saved under another language's name, which could otherwise pass the
        // structural checks.
        if (text(f, at(f, root, "", "language"), "/language") != language_codes[lang])
            fail(f, "/language", "this file holds \"" + std::string(language_codes[lang]) + "\"");
        if (language_has_own_lines(lang))
            read_own_lines(f, lang);
        else
            read_translations(f, lang);
        read_ui(f, lang);
        read_quiz(f, lang);
        // Set only after every check on the file has passed. Fallback, shared-text checks and
        // keep_files all go by this flag.
        out_.shipped_[lang] = true;
        // Kept so that later errors can still point at a line of this file.
        files_[lang] = std::move(f);
    }

    // The speaker in a language file is optional, an aid to the translator. When it is given it
    // must be the resolved name, never "=".
    void check_speaker(const TextFile& f, const Json& entry, const std::string& p, const std::string& key) const {
        if (!entry.contains("speaker")) return;
        const std::string& expected = effective_speaker_.at(key);
        if (text(f, entry["speaker"], ptr(p, "speaker")) != expected)
            fail(f, ptr(p, "speaker"), "line " + key + " is spoken by \"" + expected + "\"");
    }

    void read_own_lines(const TextFile& f, int lang) {
        const Json& list = array(f, at(f, f.doc->root, "", "lines"), "/lines");
        // Walks the expected order, not the file's, so the first gap is named exactly. If 39.6 is
        // left out, 39.7 stands in its position and the message says 39.6 is missing and 39.7 was
        // found.
        for (std::size_t n = 0; n < line_order_.size(); ++n) {
            const std::string& key = line_order_[n];
            // The error goes to the last entry present, or to the list itself when it is empty,
            // where size() - 1 would wrap around.
            if (n >= list.size())
                fail(f, list.empty() ? "/lines" : ptr("/lines", list.size() - 1),
                     "line " + key + " is missing: the list ends early");
            const std::string p = ptr("/lines", n);
            const Json& e = object(f, list[n], p);
            const std::string got = text(f, at(f, e, p, "line"), ptr(p, "line"));
            if (got != key) fail(f, ptr(p, "line"), "line " + key + " is missing (found " + got + " in its place)");
            DialogLine& line = find(key);
            // A non-zero demo_index marks the one line that also needs text_demo; elsewhere that
            // field counts as unknown.
            const bool demo = line.demo_index != 0;
            only(f, e, p,
                 demo ? std::set<std::string>{"line", "speaker", "text", "text_demo"}
                      : std::set<std::string>{"line", "speaker", "text"});
            check_speaker(f, e, p, key);
            line.text[lang] = text(f, at(f, e, p, "text"), ptr(p, "text"));
            if (!line.fixed.empty()) must_equal(f, ptr(p, "text"), line.text[lang], line.fixed);
            if (demo) line.text_demo[lang] = text(f, at(f, e, p, "text_demo"), ptr(p, "text_demo"));
        }
        // Checked after the loop, so a missing line is reported before a surplus one. The pointer
        // is the first entry too many.
        if (list.size() > line_order_.size())
            fail(f, ptr("/lines", line_order_.size()), "more lines than the conversations have");
    }

    void read_translations(const TextFile& f, int lang) {
        const Json& list = array(f, at(f, f.doc->root, "", "translations"), "/translations");
        auto& array_out = out_.translations_[lang];
        // The array is larger than the 422 entries, and slot 0 stays empty because indices start
        // at 1. Assigning clears what an earlier reading left when a copy is rechecked.
        array_out.assign(translation_array_size, std::string());
        for (int index = 1; index <= translation_count; ++index) {
            // Index 1 is list entry 0 and index 422 is entry 421.
            const std::size_t n = static_cast<std::size_t>(index - 1);
            if (n >= list.size())
                fail(f, list.empty() ? "/translations" : ptr("/translations", list.size() - 1),
                     "translation index " + std::to_string(index) +
                         " is missing: the list ends early (422 are needed)");
            const std::string p = ptr("/translations", n);
            const Json& e = object(f, list[n], p);
            only(f, e, p, {"index", "line", "speaker", "text"});
            const int got = integer(f, at(f, e, p, "index"), ptr(p, "index"));
            if (got != index)
                fail(f, ptr(p, "index"),
                     "translation index " + std::to_string(index) + " is missing (found " + std::to_string(got) +
                         " in its place)");
            // An index shared by several lines is checked against its primary line only: that
            // line's key, speaker and fixed wording apply to the translation.
            const std::string& key = primary_line_.at(index);
            if (text(f, at(f, e, p, "line"), ptr(p, "line")) != key)
                fail(f, ptr(p, "line"), "translation index " + std::to_string(index) + " is line " + key);
            check_speaker(f, e, p, key);
            array_out[index] = text(f, at(f, e, p, "text"), ptr(p, "text"));
            const DialogLine& line = find(key);
            if (!line.fixed.empty()) must_equal(f, ptr(p, "text"), array_out[index], line.fixed);
        }
        // Entry 422 of the list, counted from 0, would be the 423rd translation.
        if (list.size() > translation_count)
            fail(f, ptr("/translations", translation_count), "more than 422 translations");
    }

    void read_ui(const TextFile& f, int lang) {
        const Json& ui = object(f, at(f, f.doc->root, "", "ui"), "/ui");
        // First pass: refuses keys this language should not have. The second pass below then looks
        // for the ones it must have.
        for (auto it = ui.begin(); it != ui.end(); ++it) {
            const std::string& key = it.key();
            int id = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            // The whole key has to be a plain number. "7a" fails because digits do not reach its
            // end, and "07" fails because it reads as 7, which is written "7".
            if (ec != std::errc() || end != key.data() + key.size() || std::to_string(id) != key ||
                !ui_needed(lang, id))
                fail(f, ptr("/ui", it.key()),
                     "this language has no UI text \"" + it.key() + "\"" + (id == 7 ? " (it shares UI text 6)" : ""));
        }
        for (int id = 1; id <= ui_text_count; ++id) {
            if (!ui_needed(lang, id)) continue;
            const std::string key = std::to_string(id);
            if (!ui.contains(key)) fail(f, "/ui", "UI text " + key + " is missing");
            out_.ui_[lang][id] = text(f, ui[key], ptr("/ui", key));
            if (auto fx = fixed_ui_[lang].find(id); fx != fixed_ui_[lang].end())
                must_equal(f, ptr("/ui", key), out_.ui_[lang][id], fx->second);
        }
        // Languages 4 and 5 show one wording for both texts, so 7 is copied from 6. This must
        // follow the loop that fills 6.
        if (lang == 4 || lang == 5) out_.ui_[lang][7] = out_.ui_[lang][6];
        // In language 6 the two must differ, so a text pasted into both places is reported.
        if (lang == 6 && out_.ui_[6][6] == out_.ui_[6][7])
            fail(f, "/ui/7", "UI texts 6 and 7 are two different wordings in this language");
    }

    // A text belongs in the file when a caller or the table uses it and its id does not lead to
    // another entry. An id that shares another's text is left out, so one wording is not written
    // twice.
    static bool ui_needed(int lang, int id) {
        return (caller_has_ui_text(lang, id) || ui_table_has_entry(lang, id)) && ui_table_entry_id(lang, id) == id;
    }

    void read_quiz(const TextFile& f, int lang) {
        const Json& quiz = object(f, at(f, f.doc->root, "", "quiz"), "/quiz");
        only(f, quiz, "/quiz", {"instruction", "questions"});
        QuizSheet& sheet = out_.quiz_[lang];
        sheet.instruction = text(f, at(f, quiz, "/quiz", "instruction"), "/quiz/instruction");
        must_equal(f, "/quiz/instruction", sheet.instruction, fixed_instruction_[lang]);
        sheet.questions = read_questions(f, at(f, quiz, "/quiz", "questions"), "/quiz/questions");
        // The other languages word the questions freely; read_questions has already checked their
        // number, prefixes and options.
        if (lang != 0) return;
        for (int i = 0; i < quiz_question_count; ++i) {
            const std::string p = "/quiz/questions/" + std::to_string(i);
            must_equal(f, p + "/question", sheet.questions[i].question, fixed_questions_[i].question);
            for (int o = 0; o < 3; ++o)
                must_equal(f, p + "/options/" + std::to_string(o), sheet.questions[i].options[o],
                           fixed_questions_[i].options[o]);
        }
    }

    // A language listed but not shipped yet reads the English words, so nothing shows a hole.
    void fill_from_english(int lang) {
        for (auto& [id, lines] : out_.conversations_)
            for (DialogLine& line : lines) {
                // Languages with own lines get the words in each line; the others get them through
                // the translation array below.
                if (language_has_own_lines(lang)) {
                    line.text[lang] = line.text[0];
                    line.text_demo[lang] = line.text_demo[0];
                }
            }
        if (!language_has_own_lines(lang)) {
            out_.translations_[lang].assign(translation_array_size, std::string());
            // Each index takes the English text of its primary line, matching what a real
            // translation file would describe.
            for (int index = 1; index <= translation_count; ++index)
                out_.translations_[lang][index] = find(primary_line_.at(index)).text[0];
        }
        for (int id = 1; id <= ui_text_count; ++id) {
            auto fx = fixed_ui_[lang].find(id);
            // A wording fixed for this language is preferred to the English one, so the rules of
            // structure.json hold without a file too.
            out_.ui_[lang][id] = fx != fixed_ui_[lang].end() ? fx->second : out_.ui_[0][id];
        }
        out_.quiz_[lang] = out_.quiz_[0];
        // Must follow the copy of the whole sheet, which would otherwise put the English
        // instruction back.
        out_.quiz_[lang].instruction = fixed_instruction_[lang];
    }

    // Lines that two languages must show alike (checked once both files are read).
    void check_shared_texts() const {
        for (const auto& [key, langs] : same_text_) {
            const DialogLine& line = find(key);
            for (int lang : langs) {
                // The first language listed is the reference. A language that is not shipped is
                // passed over, since it has no file to report an error in.
                if (!out_.shipped_[lang] || line.text[lang] == line.text[langs.front()]) continue;
                // The position in line_order_ is also the position in the file, because
                // read_own_lines accepts no other order.
                const std::size_t n = std::find(line_order_.begin(), line_order_.end(), key) - line_order_.begin();
                fail(files_[lang], "/lines/" + std::to_string(n) + "/text",
                     "line " + key + " must read the same as in " + out_.files_[langs.front()]);
            }
        }
    }

    // Shares the lookup with the const version. Removing const is allowed here because this
    // overload is called only on a loader that is not const.
    DialogLine& find(const std::string& key) {
        return const_cast<DialogLine&>(static_cast<const TextLoader*>(this)->find(key));
    }
    // Splits the key back into its numbers: "18.0" is row 0 of conversation 18. An unknown key
    // throws through at() and creates no empty entry.
    const DialogLine& find(const std::string& key) const {
        const auto dot = key.find('.');
        return out_.conversations_.at(std::stoi(key.substr(0, dot))).at(std::stoul(key.substr(dot + 1)));
    }

    std::string dir_;
    std::map<std::string, TextFile> given_;  // files read from memory instead of the folder
    TextFile structure_;
    // The result being built; run moves it out, while recheck changes only copies.
    TextTables out_;
    std::array<TextFile, language_count> files_;
    std::vector<std::string> line_order_;
    // Line key to the speaker actually heard, with each "=" already resolved.
    std::map<std::string, std::string> effective_speaker_;
    // Translation index to the first line that uses it.
    std::map<int, std::string> primary_line_;
    // Line key to the languages that must read alike; the first is the one the others are compared
    // with.
    std::map<std::string, std::vector<int>> same_text_;
    // For each language, the UI texts whose wording structure.json prescribes, by id.
    std::array<std::map<int, std::string>, language_count> fixed_ui_;
    std::array<std::string, language_count> fixed_instruction_;
    std::array<QuizQuestion, quiz_question_count> fixed_questions_;
};

// Gives complete tables or throws at the first problem; there is no partly filled result.
TextTables TextTables::load(const std::string& dir) { return TextLoader(dir).run(); }

// Reads everything once and throws if the files in the folder do not pass, so an existing checker
// always compares against a valid set.
TextFileCheck::TextFileCheck(const std::string& dir) : loaded_(std::make_unique<TextLoader>(dir)) {
    loaded_->read_all();
    // Has to follow read_all, which provides the documents it stores.
    loaded_->keep_files();
}

// Defaulted here and not in the header, because deleting the loader through unique_ptr needs the
// full type.
TextFileCheck::~TextFileCheck() = default;

std::vector<std::string> TextFileCheck::files() const { return loaded_->file_names(); }

// Returns normally when the new text would be accepted and throws a TextFileError otherwise. The
// loaded set is not changed, so checks can be made in any order.
void TextFileCheck::check(const std::string& name, const std::string& text) const { loaded_->recheck(name, text); }

}  // namespace vid
