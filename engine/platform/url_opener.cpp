#include "engine/platform/url_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace vid {

bool is_openable_url(const std::string& url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    if (url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

void open_url_in_browser(const std::string& url) {
    if (!is_openable_url(url)) {
        log("open url: refused \"", url, "\"");
        return;
    }
    // The browser outlives us; its exit is of no interest, so the child is not waited for.
    signal(SIGCHLD, SIG_IGN);
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0)
        log("open url: xdg-open could not start (", std::strerror(rc), ")");
    else
        log("open url: ", url);
}

}  // namespace vid
