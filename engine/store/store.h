#pragma once
// The progress store: integers and strings by key, persisted on every write. A key that was never
// written reads 0 or the empty string. The file is replaced atomically (a temporary file of its
// own, flush, rename), so a crash mid-write leaves either the old or the new store, never a torn
// one. One copy of the game owns a store file at a time: a second copy reads it but saves nothing.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vid {

class Store {
public:
    // An empty path keeps the store in memory only (tests).
    explicit Store(std::string path = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Keys are read in place (no string is made for a key given as a literal): the story reads
    // the store at each use, in the middle of a chapter too.
    int get_int(std::string_view key) const;
    std::string get_string(std::string_view key) const;
    void set_int(std::string_view key, int value);
    void set_string(std::string_view key, std::string_view value);
    bool has_key(std::string_view key) const { return values_.find(key) != values_.end(); }
    bool holds_int(std::string_view key) const {
        auto it = values_.find(key);
        return it != values_.end() && std::holds_alternative<int>(it->second);
    }
    void delete_key(std::string_view key);
    void delete_all();

    // Room, made now, for `keys` keys not yet written (up to 32 characters each): the first write of
    // a key in the middle of a chapter then takes its place from here rather than from the heap.
    // Nothing about the store changes: such a key still reads as never written, and only written
    // keys reach the file. A key deleted leaves its place here too.
    void make_room_for_new_keys(std::size_t keys);
    static constexpr std::size_t new_keys_kept = 8;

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
    using Values = std::map<std::string, Value, std::less<>>;
    Values::iterator add_key(std::string_view key);
    void keep_place(Values::node_type place);

    std::string path_;
    Values values_;
    std::vector<Values::node_type> spare_places_;  // unlinked map nodes, see make_room_for_new_keys
    int lock_fd_ = -1;
    int batch_depth_ = 0;
    bool unsaved_ = false;
    bool saving_ = true;
    bool file_is_current_ = false;  // the file holds exactly `values_` (read whole, or just written)
    std::string problem_;
};

}  // namespace vid
