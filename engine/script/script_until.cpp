// until CONDITION [within S]: runs frames until a print-style condition holds.
//   until visible Panel_dialog               (a true/false value: until it prints "true")
//   until scene == scene_ditabrak within 30  (KIND ARGS OP VALUE, as expect reads it)
//   until text Text_task != ""
// Fails with the condition's last value when S seconds of game time pass without it holding.
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"

namespace vid {
namespace {

// Long enough for any one wait of a chapter (the longest timed sequence runs well under a minute).
constexpr double default_budget = 120;

std::string unquoted(std::string s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    s = s.substr(a, s.find_last_not_of(" \t") - a + 1);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

const bool script_until_registered = [] {
    register_script_command("until", [](ScriptContext& ctx, std::string& error) {
        const char* usage = "usage: until KIND ARGS... [==|!=|<|>|<=|>= VALUE] [within SECONDS]";
        std::vector<std::string> words = ctx.words;
        double budget = default_budget;
        bool has_within = false;
        if (words.size() >= 3 && words[words.size() - 2] == "within") {
            if (!script_seconds(words.back(), budget)) {
                error = usage;
                return false;
            }
            words.resize(words.size() - 2);
            has_within = true;
        }
        if (words.size() < 2) {
            error = usage;
            return false;
        }
        const std::size_t at = script_find_operator(words, 1);
        std::vector<std::string> print_words(words.begin() + 1,
                                             at == std::string::npos ? words.end() : words.begin() + long(at));
        std::string op = "==", wanted = "true";
        if (at != std::string::npos) {
            op = words[at];
            wanted = ctx.rest_after(at + 1);
            if (has_within) {
                // The text between the operator and "within".
                std::string rest = wanted;
                rest.resize(rest.rfind("within"));
                wanted = unquoted(rest);
            }
        }
        std::string condition = ctx.rest_after(1);
        if (has_within) condition.resize(condition.rfind("within"));
        const long frames = std::lround(budget / ctx.frame_dt);
        std::string actual;
        for (long n = 0;; ++n) {
            if (!script_print_value(ctx, print_words, actual, error)) return false;
            bool holds = false;
            if (!script_compare(actual, op, wanted, holds, error)) return false;
            if (holds) return true;
            if (ctx.engine.quit_requested()) {
                error = "the game quit while waiting for " + unquoted(condition) + " (it was \"" + actual + "\")";
                return false;
            }
            if (n >= frames) break;
            ctx.run_frames(1);
        }
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", budget);
        error =
            "waited " + std::string(seconds) + " s for " + unquoted(condition) + ", but it is still \"" + actual + "\"";
        return false;
    });
    return true;
}();

}  // namespace
}  // namespace vid
