#pragma once
// The progress store: integers and strings by key, persisted on every write. A key that was never
// written reads 0 or the empty string. The file is replaced atomically (temporary file, flush,
// rename), so a crash mid-write leaves either the old or the new store, never a torn one.
#include <map>
#include <string>
#include <variant>

namespace vid {

class Store {
public:
    // An empty path keeps the store in memory only (tests).
    explicit Store(std::string path = {});

    int get_int(const std::string& key) const;
    std::string get_string(const std::string& key) const;
    void set_int(const std::string& key, int value);
    void set_string(const std::string& key, const std::string& value);
    bool has_key(const std::string& key) const { return values_.count(key) != 0; }
    bool holds_int(const std::string& key) const {
        auto it = values_.find(key);
        return it != values_.end() && std::holds_alternative<int>(it->second);
    }
    void delete_key(const std::string& key);
    void delete_all();

    const std::string& path() const { return path_; }
    // $XDG_DATA_HOME/vidiru/progress.json, else ~/.local/share/vidiru/progress.json.
    static std::string default_path();

private:
    void load();
    void save() const;

    std::string path_;
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace vid
