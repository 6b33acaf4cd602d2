// Scene and prefab files: whatever the bytes, the loader builds a scene or refuses it with a reason.
#include "engine/scene/scene_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vid::fuzz::quiet_log();
    vid::fuzz::engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto scene = vid::load_scene_text(std::string(vid::fuzz::as_text(data, size)), "fuzz.json", "fuzz",
                                      VIDIRU_CONTENT_DIR, error);
    return 0;
}
