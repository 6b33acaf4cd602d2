/*
 * Picks the content folder by testing places relative to the executable, with the source tree as
 * the last resort.
 */
#include "engine/core/content_lookup.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace vid {

std::vector<std::string> content_candidates(const std::string& executable, const std::string& source_tree) {
    const fs::path dir = fs::path(executable).parent_path();
    // The `..` is resolved as text, without touching the disk: an executable in /opt/game/bin
    // gives /opt/game/share/vidiru.
    return {(dir / "content").lexically_normal().string(),
            (dir / ".." / "share" / "vidiru").lexically_normal().string(), source_tree};
}

std::string find_content_root(const std::string& executable, const std::string& source_tree) {
    for (const auto& dir : content_candidates(executable, source_tree)) {
        // With an error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        std::error_code ec;
        if (fs::is_directory(fs::path(dir) / "scenes", ec)) return dir;
    }
    return source_tree;
}

std::string running_executable(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.string();
    fs::path given = fs::absolute(argv0 ? argv0 : "", ec);
    return ec ? std::string() : given.string();
}

}  // namespace vid
