// Play scripts as the runner reads them: lines, comments, quotes and words, the command names,
// and the values the commands read after their first words. Refused with the line, never a
// crash, however long, deep or broken the text.
#include <sstream>

#include "engine/script/script_runner.h"
#include "fuzz/fuzz_support.h"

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
        // What the commands read after their first words, as they read it: the value of a set,
        // the arguments of a call (as untyped values), the wanted value of an expect or until.
        const vid::ScriptContext ctx{vid::fuzz::engine(), out, 1.0f / 60.0f, line.text, line.words};
        const std::string& command = line.words[0];
        nlohmann::json value;
        if (command == "set" || command == "store") {
            vid::script_value(ctx.rest_after(2), "", value, error);
            ctx.rest_after(4);
        } else if (command == "call") {
            for (std::size_t i = 2; i < line.words.size(); ++i) vid::script_value(line.words[i], "", value, error);
        } else if (command == "expect" || command == "until") {
            ctx.rest_after(1);
            const std::size_t op = vid::script_find_operator(line.words, 1);
            if (op == std::string::npos) continue;
            const std::string wanted = ctx.rest_after(op + 1);
            bool holds;
            vid::script_compare(line.words[op - 1], line.words[op], wanted, holds, error);
            double seconds;
            vid::script_seconds(line.words.back(), seconds);
        }
    }
    return 0;
}
