#include "engine/core/log.h"

#include <cstdio>

namespace vid {
namespace {
FILE* log_file = nullptr;
bool capturing = false;
std::string captured;
}  // namespace

void log_write(std::string_view line) {
    if (capturing) {
        captured.append(line);
        captured.push_back('\n');
    }
    FILE* out = log_file ? log_file : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void log_to_file(const std::string& path) {
    if (log_file) std::fclose(log_file);
    log_file = std::fopen(path.c_str(), "a");
    if (!log_file) log("cannot open log file ", path, ", logging to stderr");
}

void log_capture(bool on) {
    capturing = on;
    captured.clear();
}

std::string log_captured() { return captured; }

}  // namespace vid
