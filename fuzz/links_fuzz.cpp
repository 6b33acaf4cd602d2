// The links file: read or refused with its line.
#include "fuzz/fuzz_support.h"
#include "game/menus/links.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vid::fuzz::quiet_log();
    // The folder is asked for before the first input, which writes into it.
    vid::fuzz::scratch_dir();
    return 0;
}

// The loader takes a path, so each input is written over the same links.json. Its answer is
// dropped, because a refusal is as good an outcome as a load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vid::fuzz::scratch_dir() + "/links.json";
    vid::fuzz::write_file(path, vid::fuzz::as_text(data, size));
    vid::LinkTable table;
    std::string error;
    vid::load_link_table(path, table, error);
    return 0;
}
