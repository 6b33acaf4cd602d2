#pragma once
// The web addresses the menus open, by link id, from content/links.json. An id without an
// address opens nothing and says so in the log, so a build without store pages still runs.
#include <map>
#include <string>

namespace vid {

struct LinkTable {
    std::map<int, std::string> addresses;  // link id -> address ("" when not configured)
};

// Reads and checks a link file: ids 1 to 6, each an address that is empty or a plain http(s)
// address. False with "PATH:LINE: what" when the file is refused.
bool load_link_table(const std::string& path, LinkTable& out, std::string& error);

// The game's table, read from the content root on first use. A refused file is logged once and
// every link then counts as not configured.
const LinkTable& link_table();

// Opens link `id` in the system browser; an id without an address only logs.
void open_link(int id);

}  // namespace vid
