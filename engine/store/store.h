#pragma once
// The progress store: integers and strings by key, persisted on every write. A key that was never
// written reads 0 or the empty string. The file is replaced atomically (a temporary file of its
// own, flush, rename), so a crash mid-write leaves either the old or the new store, never a torn
// one. One copy of the game owns a store file at a time: a second copy reads it but saves nothing.
#include <map>
#include <string>
#include <variant>

namespace vid {

class Store {
public:
    // An empty path keeps the store in memory only (tests).
    explicit Store(std::string path = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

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

    // While a batch lives, writes change the values at once but reach the file together, in one
    // atomic replacement, when the outermost batch ends: a kill never keeps half of them.
    class Batch {
    public:
        explicit Batch(Store& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Store& store_;
    };

    // False when this run keeps its progress in memory only: the file could not be read (it is
    // left as it is) or another copy of the game holds it. `problem()` says why.
    bool saving() const { return saving_; }
    const std::string& problem() const { return problem_; }

    const std::string& path() const { return path_; }
    // $XDG_DATA_HOME/vidiru/progress.json, else ~/.local/share/vidiru/progress.json.
    static std::string default_path();
    // A store file larger than this is taken as damaged: the game writes a few hundred bytes.
    static constexpr long long max_file_size = 1 << 20;

private:
    void open_file();
    void load();
    void set_aside(const std::string& why);
    void run_without_saving(const std::string& why);
    void changed();
    void save();

    using Value = std::variant<int, std::string>;
    std::string path_;
    std::map<std::string, Value> values_;
    int lock_fd_ = -1;
    int batch_depth_ = 0;
    bool unsaved_ = false;
    bool saving_ = true;
    bool file_is_current_ = false;  // the file holds exactly `values_` (read whole, or just written)
    std::string problem_;
};

}  // namespace vid
