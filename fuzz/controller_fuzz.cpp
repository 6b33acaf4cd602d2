// Animator controller files: parsed or refused, never a crash; and the quick reading never reads a
// text otherwise than the full reading does.
#include <cstdlib>

#include "engine/anim/animator_controller.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vid::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vid::AnimatorController controller;
    std::string error;
    const std::string text(vid::fuzz::as_text(data, size));
    const bool read = vid::parse_animator_controller_in_full(text, "fuzz.json", controller, error);
    vid::AnimatorController quick;
    if (vid::quick_read_animator_controller(text, quick) && (!read || !(quick == controller))) std::abort();
    return 0;
}
