#pragma once
// A copy of the shipped text files in a temporary folder, so a test can break one of them, and
// stand-in translation files for the languages whose translators have not delivered yet.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace vid::test {

class TextCopy {
public:
    TextCopy();
    ~TextCopy();
    TextCopy(const TextCopy&) = delete;
    TextCopy& operator=(const TextCopy&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::string path(const std::string& file) const { return (dir_ / file).string(); }
    std::string read(const std::string& file) const;
    void write(const std::string& file, const std::string& text) const;
    // Replaces the first occurrence of `from`; fails the test when it is not there.
    void replace(const std::string& file, const std::string& from, const std::string& to) const;
    // Writes every language file that is not shipped: the English words tagged with the language
    // code ("[zh] ..."), the fixed texts as fixed, and marks it required.
    void fill_missing_languages() const;

private:
    std::filesystem::path dir_;
};

// The 1-based line of the first occurrence of `needle` in `text`, 0 when absent.
int line_of(const std::string& text, const std::string& needle);

}  // namespace vid::test
