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

// The calling thread's stream for a line: empty, in the default format, and with the room of every
// line before it (at least 512 characters from the first). One for every kind of line, so a kind
// first logged in the middle of the story does not start a buffer of its own.
std::ostringstream& log_line();

template <class... Args>
void log(const Args&... args) {
    std::ostringstream& out = log_line();
    (out << ... << args);
    log_write(out.view());
}

}  // namespace vid
