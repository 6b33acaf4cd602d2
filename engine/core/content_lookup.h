#pragma once
// Where the game's content lives. An installed game keeps it beside the executable or in
// ../share/vidiru; a game run from its build folder falls back to the source tree.
#include <string>
#include <vector>

namespace vid {

// The folders tried, in order, for an executable at `executable`.
std::vector<std::string> content_candidates(const std::string& executable, const std::string& source_tree);

// The first candidate that holds content (a scenes/ folder), or the source tree when none does.
std::string find_content_root(const std::string& executable, const std::string& source_tree = VIDIRU_CONTENT_DIR);

// The running program's own path (from /proc/self/exe, else argv[0]).
std::string running_executable(const char* argv0);

}  // namespace vid
