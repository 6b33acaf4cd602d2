// Play scripts: every line runs, or the script stops naming the line; never a crash or a hang.
// Each script gets a fresh game, as each test script does (a quit or a wipe must not carry over).
#include <sstream>

#include "engine/script/script_runner.h"
#include "fuzz/fuzz_support.h"

namespace {

// A script may honestly wait an hour of game time; here each input gets ten seconds of frames,
// then the game quits, so the fuzzer spends its time on the commands rather than on waiting.
constexpr long frames_per_input = 600;
long frames_run = 0;

const bool budget_watched = [] {
    vid::register_script_frame_watch([](vid::ScriptContext& ctx) {
        if (++frames_run >= frames_per_input) ctx.engine.request_quit();
    });
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    frames_run = 0;
    vid::Engine engine(vid::EngineOptions{VIDIRU_CONTENT_DIR, "", vid::DeviceClass::Desktop, 1});
    std::istringstream in{std::string(vid::fuzz::as_text(data, size))};
    std::ostringstream out;
    vid::run_script(engine, in, "fuzz.txt", out);
    return 0;
}
