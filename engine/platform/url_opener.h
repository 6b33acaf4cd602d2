#pragma once
// Opens a web address in the system browser: xdg-open, started directly (no shell ever reads the
// address) and left to run on its own. Only plain http and https addresses are passed on; the
// game opens addresses from its own fixed table, and anything else is refused with a log line.
#include <string>

namespace vid {

// True when the address is one the opener will pass to the browser.
bool is_openable_url(const std::string& url);
void open_url_in_browser(const std::string& url);

}  // namespace vid
