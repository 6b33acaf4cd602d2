#pragma once
// Where a player's screenshots go: the desktop's pictures folder (XDG_PICTURES_DIR, else the
// one named in user-dirs.dirs, else ~/Pictures), one file per shot, named by the time it was taken.
#include <ctime>
#include <string>

namespace vid {

// `user_dirs` is the text of user-dirs.dirs (empty when there is none).
std::string pictures_folder(const char* xdg_pictures, const char* home, const std::string& user_dirs);
// The desktop's pictures folder from this process's environment.
std::string pictures_folder();
// A file in `folder` that does not exist yet: vidiru_2026-12-24_23-05-09.png, then _2, _3...
std::string screenshot_path(const std::string& folder, std::time_t when);

}  // namespace vid
