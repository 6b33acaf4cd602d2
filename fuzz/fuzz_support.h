#pragma once
// Shared by the fuzz targets: one engine for the whole run (components and loaders reach it),
// quiet logs, and a private scratch folder for readers that take a path.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vid::fuzz {

inline Engine& engine() {
    static Engine* the = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return new Engine(EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1});
    }();
    return *the;
}

// In memory where the machine has it: the store syncs every write to disk, and a million inputs
// would spend their time waiting on the disk rather than in the reader. Gone when the run ends.
inline const std::string& scratch_dir() {
    // Kept until the very end: the clean-up at exit still needs the name.
    static const std::string* dir = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path d = base / ("vidiru-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*dir, ignored);
        });
        return new std::string(d.string());
    }();
    return *dir;
}

// The game's trace lines (a damaged store set aside, a refused file) would be written for every
// input; the fuzzer's own report and the sanitizers' still go to stderr.
inline void quiet_log() { log_to_file("/dev/null"); }

inline void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace vid::fuzz
