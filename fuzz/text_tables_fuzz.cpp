// The text files: the first byte picks which of the shipped files is replaced by the rest; the
// tables load or are refused with the file and line, never a crash.
#include <algorithm>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/dialog/text_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const std::string dir = vid::fuzz::scratch_dir() + "/text";
    static const std::vector<std::string> files = [] {
        fs::remove_all(dir);
        fs::copy(std::string(VIDIRU_CONTENT_DIR) + "/text", dir, fs::copy_options::recursive);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }();
    if (size == 0 || files.empty()) return 0;
    const std::string& file = files[data[0] % files.size()];
    const std::string original = std::string(VIDIRU_CONTENT_DIR) + "/text/" + file;
    vid::fuzz::write_file(dir + "/" + file, vid::fuzz::as_text(data + 1, size - 1));
    try {
        vid::TextTables::load(dir);
    } catch (const vid::TextFileError&) {
    }
    fs::copy_file(original, dir + "/" + file, fs::copy_options::overwrite_existing);
    return 0;
}
