// Play scripts as the runner reads them: lines, comments, quotes and words, the command names,
// and every word as the value a command's parameter would take. Refused with the line, never a
// crash, however long, deep or broken the text.
#include <algorithm>
#include <sstream>

#include "engine/script/script_runner.h"
#include "fuzz/fuzz_support.h"

namespace {

const char* const parameter_types[] = {"string", "int", "float", "bool", "vec3", "list"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vid::fuzz::quiet_log();
    vid::fuzz::engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(vid::fuzz::as_text(data, size))};
    std::vector<vid::ScriptLine> lines;
    int error_line = 0;
    std::string error;
    vid::parse_script(in, lines, error_line, error);
    std::ostringstream out;
    for (const vid::ScriptLine& line : lines) {
        // What a command reads after its first words ("expect text Text_task == Chop off ..."):
        // no command reads past its first few.
        const vid::ScriptContext ctx{vid::fuzz::engine(), out, 1.0f / 60.0f, line.text, line.words};
        for (std::size_t n = 0; n <= std::min<std::size_t>(line.words.size(), 8); ++n) ctx.rest_after(n);
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            nlohmann::json value;
            vid::script_value(line.words[i], parameter_types[i % std::size(parameter_types)], value, error);
            double seconds;
            vid::script_seconds(line.words[i], seconds);
        }
        const std::size_t op = vid::script_find_operator(line.words, 1);
        if (op != std::string::npos) ctx.rest_after(op + 1);
        if (op != std::string::npos && op > 1 && op + 1 < line.words.size()) {
            bool holds;
            vid::script_compare(line.words[op - 1], line.words[op], line.words[op + 1], holds, error);
        }
    }
    return 0;
}
