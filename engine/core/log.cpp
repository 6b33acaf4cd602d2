/*
 * Builds log lines in a per-thread stream and writes them, one at a time under a mutex, to the log
 * file or stderr. The same mutex guards the captured text and the switch to another file.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace vid {
namespace {
FILE* log_file = nullptr;
bool capturing = false;
std::string captured;
// The start-up opens sound and reads the text files on a helper thread: lines stay whole.
std::mutex writing;
}  // namespace

void log_write(std::string_view line) {
    const std::lock_guard<std::mutex> hold(writing);
    if (capturing) {
        captured.append(line);
        captured.push_back('\n');
    }
    FILE* out = log_file ? log_file : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

std::ostringstream& log_line() {
    thread_local std::ostringstream out;
    thread_local bool roomy = false;
    if (!roomy) {
        out.str(std::string(512, ' '));  // emptied below: the buffer keeps its room
        roomy = true;
    }
    out.str("");
    // A manipulator such as std::hex in an earlier line would otherwise stay in force.
    out.flags(std::ios_base::dec | std::ios_base::skipws);
    out.precision(6);
    out.fill(' ');
    return out;
}

void log_to_file(const std::string& path) {
    {
        const std::lock_guard<std::mutex> hold(writing);
        if (log_file) std::fclose(log_file);
        log_file = std::fopen(path.c_str(), "a");
    }
    // Kept outside the locked block: log() takes the same mutex, which one thread cannot lock
    // twice.
    if (!log_file) log("cannot open log file ", path, ", logging to stderr");
}

void log_capture(bool on) {
    const std::lock_guard<std::mutex> hold(writing);
    capturing = on;
    // Cleared on switching off too, so the text must be read before that.
    captured.clear();
}

std::string log_captured() {
    const std::lock_guard<std::mutex> hold(writing);
    return captured;
}

}  // namespace vid
