#include "engine/store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace vid {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Store::Store(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) load();
}

int Store::get_int(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return 0;
}

std::string Store::get_string(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return {};
}

void Store::set_int(const std::string& key, int value) {
    values_[key] = value;
    save();
}

void Store::set_string(const std::string& key, const std::string& value) {
    values_[key] = value;
    save();
}

void Store::delete_key(const std::string& key) {
    values_.erase(key);
    save();
}

void Store::delete_all() {
    values_.clear();
    save();
}

std::string Store::default_path() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/vidiru/progress.json";
}

void Store::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;  // first run
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    if (!in.good() && !in.eof()) problem = "cannot be read";
    Json doc;
    if (problem.empty()) {
        // Invalid UTF-8 in a string is refused too, like any other damage.
        doc = Json::parse(text.str(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) problem = "is damaged";
    }
    if (problem.empty()) {
        for (auto& [key, value] : doc.items()) {
            if (value.is_number_integer()) {
                // Past 2^63 the number is held unsigned; read as signed it would wrap into range.
                const auto v = value.is_number_unsigned() && value.get<unsigned long long>() > INT32_MAX
                                   ? (long long)INT32_MAX + 1
                                   : value.get<long long>();
                if (v < INT32_MIN || v > INT32_MAX) {
                    problem = "is damaged";
                    break;
                }
                values_[key] = int(v);
            } else if (value.is_string()) {
                values_[key] = value.get<std::string>();
            } else {
                problem = "is damaged";
                break;
            }
        }
    }
    if (problem.empty()) return;

    values_.clear();
    const std::string aside = path_ + ".damaged-" + std::to_string(std::time(nullptr));
    fs::rename(path_, aside, ec);
    log("progress store ", path_, " ", problem, "; kept aside as ", aside, " and starting fresh");
}

void Store::save() const {
    if (path_.empty()) return;
    Json doc = Json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Text that is not valid UTF-8 is stored with replacement characters rather than breaking the file.
    const std::string text = doc.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";

    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string tmp = path_ + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("progress store: cannot write ", tmp, ": ", std::strerror(errno));
        return;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += std::size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        log("progress store: cannot write ", path_, ": ", std::strerror(errno));
        ::unlink(tmp.c_str());
        return;
    }
    // Make the rename itself durable.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace vid
