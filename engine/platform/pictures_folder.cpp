/*
 * Chooses the folder for screenshots and an unused file name in it. The pictures_folder() without
 * arguments gathers the environment values and the text of user-dirs.dirs, then hands them to the
 * overload, which decides from those strings alone without touching the disk. Nothing here creates
 * a folder or a file.
 */
#include "engine/platform/pictures_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vid {
namespace {

std::string plain(const std::string& dir) {
    // lexically_normal keeps a trailing slash, so "/home/u/" and "/home/u" would compare as
    // different folders; the size test below leaves "/" whole.
    std::string s = fs::path(dir).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

std::string pictures_folder(const char* xdg_pictures, const char* home, const std::string& user_dirs) {
    if (xdg_pictures && *xdg_pictures) return xdg_pictures;
    const std::string home_dir = home && *home ? home : ".";
    // The line reads XDG_PICTURES_DIR="$HOME/Pictures"; only $HOME is ever expanded in it.
    std::istringstream lines(user_dirs);
    for (std::string line; std::getline(lines, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0) continue;
        const auto end = line.find('"', key.size());
        if (end == std::string::npos) continue;
        std::string dir = line.substr(key.size(), end - key.size());
        // With home "/home/u", "$HOME/Pictures" loses its first five characters and becomes
        // "/home/u/Pictures".
        if (dir.rfind("$HOME", 0) == 0) dir = home_dir + dir.substr(5);
        // A folder set to $HOME itself means "no pictures folder" to the desktop.
        if (!dir.empty() && dir[0] == '/' && plain(dir) != plain(home_dir)) return dir;
    }
    return (fs::path(home_dir) / "Pictures").string();
}

std::string pictures_folder() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path dirs = config && *config ? fs::path(config) / "user-dirs.dirs"
                                            : fs::path(home ? home : ".") / ".config" / "user-dirs.dirs";
    std::ifstream in(dirs);
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, so the overload finds no line to use.
    text << in.rdbuf();
    return pictures_folder(std::getenv("XDG_PICTURES_DIR"), home, text.str());
}

std::string screenshot_path(const std::string& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    std::string path = (fs::path(folder) / ("vidiru_" + std::string(stamp) + ".png")).string();
    // A second shot within the same second gets _2 only if the first is already on disk.
    for (int n = 2; fs::exists(path); ++n)
        path = (fs::path(folder) / ("vidiru_" + std::string(stamp) + "_" + std::to_string(n) + ".png")).string();
    return path;
}

}  // namespace vid
