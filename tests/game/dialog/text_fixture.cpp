#include "tests/game/dialog/text_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "game/dialog/text_shape.h"

namespace vid::test {

using Json = nlohmann::json;

TextCopy::TextCopy() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("vidiru_text_" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    for (const auto& e : std::filesystem::directory_iterator(std::string(VIDIRU_CONTENT_DIR) + "/text"))
        if (e.path().extension() == ".json") std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
}

TextCopy::~TextCopy() {
    // The error code overload reports a failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string TextCopy::read(const std::string& file) const {
    // Binary on both sides, so line ends stay as they are and line numbers still match.
    std::ifstream in(path(file), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void TextCopy::write(const std::string& file, const std::string& text) const {
    std::ofstream(path(file), std::ios::binary) << text;
}

void TextCopy::replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = read(file);
    const auto at = text.find(from);
    // A fatal assertion only leaves this function: the file stays unchanged, but the calling test
    // runs on.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    write(file, text);
}

int line_of(const std::string& text, const std::string& needle) {
    const auto at = text.find(needle);
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

void TextCopy::fill_missing_languages() const {
    Json structure = Json::parse(read("structure.json"));
    const Json en = Json::parse(read("en.json"));
    std::map<std::string, std::string> english;  // line -> text
    for (const auto& l : en["lines"]) english[l["line"]] = l["text"];
    for (int lang = 1; lang < language_count; ++lang) {
        // A reference, so marking the entry required changes the structure that is written back at
        // the end.
        Json& entry = structure["languages"][lang];
        const std::string code = entry["code"], file = entry["file"];
        if (std::filesystem::exists(path(file))) continue;
        entry["required"] = true;
        const std::string tag = "[" + code + "] ";
        Json out = {{"language", code}};
        std::map<std::string, std::string> fixed;
        std::map<std::string, std::string> same;
        for (const auto& conv : structure["conversations"])
            for (const auto& l : conv["lines"]) {
                if (l.contains("fixed")) fixed[l["line"]] = l["fixed"];
                if (l.contains("same_text")) same[l["line"]] = english[l["line"]];
            }
        // Fixed wording wins over the tag in every language, the shared English text only in
        // language 1.
        auto words = [&](const std::string& line) {
            if (fixed.count(line)) return fixed[line];
            if (same.count(line) && lang == 1) return same[line];
            return tag + english[line];
        };
        if (language_has_own_lines(lang)) {
            out["lines"] = Json::array();
            for (const auto& l : en["lines"]) {
                Json e = {{"line", l["line"]}, {"text", words(l["line"])}};
                if (l.contains("text_demo")) e["text_demo"] = tag + l["text_demo"].get<std::string>();
                out["lines"].push_back(e);
            }
        } else {
            out["translations"] = Json::array();
            std::set<int> seen;
            for (const auto& conv : structure["conversations"])
                for (const auto& l : conv["lines"]) {
                    const int index = l["index"];
                    // Lines may share an index; the first one writes the entry and the repeats are
                    // skipped.
                    if (!seen.insert(index).second) continue;
                    out["translations"].push_back({{"index", index}, {"line", l["line"]}, {"text", words(l["line"])}});
                }
        }
        out["ui"] = Json::object();
        for (const auto& u : structure["ui"]) {
            const int id = u["id"];
            if (!caller_has_ui_text(lang, id) && !ui_table_has_entry(lang, id)) continue;
            if (ui_table_entry_id(lang, id) != id) continue;
            std::string text = tag + en["ui"][std::to_string(id)].get<std::string>();
            // Keeps text 7 apart from text 6 whatever the English says: zh.json is refused when
            // the two are equal.
            if (id == 7) text += " (2)";
            if (u.contains("fixed") && u["fixed"].contains(code)) text = u["fixed"][code];
            out["ui"][std::to_string(id)] = text;
        }
        Json quiz = en["quiz"];
        quiz["instruction"] = structure["quiz"]["instruction"][code];
        for (auto& q : quiz["questions"]) {
            const std::string question = q["question"];
            // The first word stays in front: "3. Why?" becomes "3. [zh] Why?". Without a space,
            // cut + 1 wraps to 0 and the tag simply leads the question.
            const auto cut = question.find(' ');
            q["question"] = question.substr(0, cut + 1) + tag + question.substr(cut + 1);
        }
        out["quiz"] = quiz;
        write(file, out.dump(2));
    }
    // Rewritten even when no language was missing, so its line numbers no longer match the shipped
    // file.
    write("structure.json", structure.dump(2));
}

}  // namespace vid::test
