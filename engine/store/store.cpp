#include "engine/store/store.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace vid {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::string folder_of(const std::string& path) {
    const fs::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

// Our temporary files are "NAME.tmp-XXXXXX" beside the store.
std::string temp_prefix(const std::string& path) { return fs::path(path).filename().string() + ".tmp-"; }

}  // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) open_file();
    make_room_for_new_keys(new_keys_kept);
}

Store::~Store() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

int Store::get_int(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return 0;
}

std::string Store::get_string(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return {};
}

// Writing what the file already holds changes nothing: the splash screen and the menus write the
// same flags on every start, and each save waits for the disk twice. A key already there is
// changed in place.
void Store::set_int(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        add_key(key)->second = value;
    } else {
        const int* now = std::get_if<int>(&it->second);
        if (file_is_current_ && now && *now == value) return;
        it->second = value;
    }
    changed();
}

void Store::set_string(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = add_key(key);
    } else if (auto* now = std::get_if<std::string>(&it->second); now && file_is_current_ && *now == value) {
        return;
    }
    // A place that held a string before (a key deleted) keeps that string's room.
    if (auto* now = std::get_if<std::string>(&it->second))
        now->assign(value);
    else
        it->second = std::string(value);
    changed();
}

void Store::delete_key(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        if (file_is_current_) return;
    } else {
        keep_place(values_.extract(it));
    }
    changed();
}

void Store::delete_all() {
    while (!values_.empty()) keep_place(values_.extract(values_.begin()));
    changed();
}

void Store::make_room_for_new_keys(std::size_t keys) {
    spare_places_.reserve(keys);
    while (spare_places_.size() < keys) {
        Values maker;
        auto place = maker.extract(maker.emplace(std::string(), 0).first);
        place.key().reserve(32);
        spare_places_.push_back(std::move(place));
    }
}

// A new key goes in with the value 0 until its writer sets it.
Store::Values::iterator Store::add_key(std::string_view key) {
    if (spare_places_.empty()) return values_.emplace(std::string(key), 0).first;
    Values::node_type place = std::move(spare_places_.back());
    spare_places_.pop_back();
    place.key().assign(key);
    return values_.insert(std::move(place)).position;
}

void Store::keep_place(Values::node_type place) {
    if (spare_places_.size() < spare_places_.capacity()) spare_places_.push_back(std::move(place));
}

Store::Batch::Batch(Store& store) : store_(store) { ++store_.batch_depth_; }

Store::Batch::~Batch() {
    if (--store_.batch_depth_ > 0 || !store_.unsaved_) return;
    store_.unsaved_ = false;
    store_.save();
}

void Store::changed() {
    file_is_current_ = false;
    if (batch_depth_ > 0)
        unsaved_ = true;
    else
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

void Store::run_without_saving(const std::string& why) {
    saving_ = false;
    problem_ = "progress store " + path_ + " " + why + "; this run keeps its progress in memory only";
    log(problem_);
}

void Store::open_file() {
    std::error_code ec;
    fs::create_directories(folder_of(path_), ec);
    // The lock lives in a file of its own: the store file is replaced on every write, and a lock
    // on it would go with the old file.
    const std::string lock_path = path_ + ".lock";
    const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        run_without_saving("cannot be locked (" + lock_path + ": " + std::strerror(errno) + ")");
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        run_without_saving("is in use by another copy of the game");
    } else {
        lock_fd_ = fd;
        // Temporary files left by a run that was killed mid-write; nobody else writes here now.
        const std::string prefix = temp_prefix(path_);
        for (const auto& entry : fs::directory_iterator(folder_of(path_), ec))
            if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), ec);
    }
    load();
}

void Store::load() {
    // Non-blocking, so that a pipe at the store's path cannot hold the start.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return;  // first run
        run_without_saving(std::string("cannot be read: ") + std::strerror(errno) + " (left as it is)");
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        run_without_saving("is not a regular file (left as it is)");
        return;
    }
    if (st.st_size > max_file_size) {
        ::close(fd);
        set_aside("is larger than " + std::to_string(max_file_size) + " bytes");
        return;
    }
    std::string text;
    char buffer[16384];
    bool read_failed = false;
    while (text.size() <= std::size_t(max_file_size)) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) read_failed = true;
        if (n <= 0) break;
        text.append(buffer, std::size_t(n));
    }
    const int read_errno = errno;
    ::close(fd);
    if (read_failed) {
        run_without_saving(std::string("cannot be read: ") + std::strerror(read_errno) + " (left as it is)");
        return;
    }
    if (text.size() > std::size_t(max_file_size)) {
        set_aside("is larger than " + std::to_string(max_file_size) + " bytes");
        return;
    }

    // Invalid UTF-8 in a string is refused too, like any other damage.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        set_aside("is damaged");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            // Past 2^63 the number is held unsigned; read as signed it would wrap into range.
            const auto v = value.is_number_unsigned() && value.get<unsigned long long>() > INT32_MAX
                               ? (long long)INT32_MAX + 1
                               : value.get<long long>();
            if (v < INT32_MIN || v > INT32_MAX) {
                set_aside("is damaged");
                return;
            }
            values_[key] = int(v);
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            set_aside("is damaged");
            return;
        }
    }
    file_is_current_ = true;
}

void Store::set_aside(const std::string& why) {
    values_.clear();
    if (!saving_) {
        log("progress store ", path_, " ", why, "; starting fresh without touching it");
        return;
    }
    // Each damaged copy keeps a name of its own, even two within one second.
    const std::string stem = path_ + ".damaged-" + std::to_string(std::time(nullptr));
    std::string aside = stem;
    int result = -1;
    for (int n = 1; n < 1000; ++n) {
        result = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (result == 0 || errno != EEXIST) break;
        aside = stem + "-" + std::to_string(n);
    }
    if (result != 0) {
        run_without_saving(why + " and cannot be kept aside (" + std::strerror(errno) + ")");
        return;
    }
    log("progress store ", path_, " ", why, "; kept aside as ", aside, " and starting fresh");
}

void Store::save() {
    if (path_.empty() || !saving_) return;
    Json doc = Json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Text that is not valid UTF-8 is stored with replacement characters rather than breaking the file.
    const std::string text = doc.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";

    // A fresh name each time, created exclusively: nothing already at that name (a link left
    // there, say) is ever opened or written through.
    const std::string dir = folder_of(path_);
    std::string tmp = dir + "/" + temp_prefix(path_) + "XXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        log("progress store: cannot write beside ", path_, ": ", std::strerror(errno));
        return;
    }
    tmp = name.data();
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
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    file_is_current_ = true;
}

}  // namespace vid
