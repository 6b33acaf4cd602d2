// The progress store file as a restarted game finds it: read whole, or set aside and started
// fresh; then written again. Never a crash.
#include "engine/store/store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vid::fuzz::quiet_log();
    vid::fuzz::scratch_dir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string dir = vid::fuzz::scratch_dir() + "/store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/progress.json";
    vid::fuzz::write_file(path, vid::fuzz::as_text(data, size));
    vid::Store store(path);
    store.get_int("id_bahasa");
    store.get_string("checkpoint");
    store.set_int("id_bahasa", store.get_int("id_bahasa") + 1);
    return 0;
}
