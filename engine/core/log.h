#pragma once
// The game's trace log: one line per call, to stderr or to the file given with --log.
#include <sstream>
#include <string>
#include <string_view>

namespace vid {

void log_write(std::string_view line);
void log_to_file(const std::string& path);
// Tests capture the log to check what the game traced.
void log_capture(bool on);
std::string log_captured();

template <class... Args>
void log(const Args&... args) {
    // One stream per thread, kept from line to line: once its buffer has grown to the longest
    // line, a trace line in the middle of the story allocates nothing.
    thread_local std::ostringstream out;
    out.str("");
    out.flags(std::ios_base::dec | std::ios_base::skipws);
    out.precision(6);
    out.fill(' ');
    (out << ... << args);
    log_write(out.view());
}

}  // namespace vid
