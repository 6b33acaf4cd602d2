// The text files: the first byte picks which of the shipped files the rest of the input stands
// for; that one file is read against the others (read once, at start) and loads or is refused
// with the file and line, never a crash.
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/dialog/text_tables.h"

namespace {

std::unique_ptr<vid::TextFileCheck> tables;
std::vector<std::string> files;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vid::fuzz::quiet_log();
    tables = std::make_unique<vid::TextFileCheck>(std::string(VIDIRU_CONTENT_DIR) + "/text");
    files = tables->files();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    try {
        tables->check(files[data[0] % files.size()], std::string(vid::fuzz::as_text(data + 1, size - 1)));
    } catch (const vid::TextFileError&) {
    }
    return 0;
}
