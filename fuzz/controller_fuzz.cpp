// Animator controller files: parsed or refused, never a crash.
#include "engine/anim/animator_controller.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vid::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vid::AnimatorController controller;
    std::string error;
    vid::parse_animator_controller(std::string(vid::fuzz::as_text(data, size)), "fuzz.json", controller, error);
    return 0;
}
