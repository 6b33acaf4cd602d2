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

namespace vid::fuzz {

inline Engine& engine() {
    static Engine* the = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return new Engine(EngineOptions{VIDIRU_CONTENT_DIR, "", DeviceClass::Desktop, 1});
    }();
    return *the;
}

inline std::string scratch_dir() {
    static const std::string dir = [] {
        const auto d = std::filesystem::temp_directory_path() / ("vidiru-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

inline void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace vid::fuzz
