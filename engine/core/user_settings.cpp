/*
 * Moves the player's settings between the store and a UserSettings value. read_user_settings is
 * the one place where stored values are checked. The wipe and the mend both start from its result,
 * so what they put back is already in range. Each function that changes the store opens a
 * Store::Batch before its first change.
 */
#include "engine/core/user_settings.h"

#include <utility>
#include <vector>

#include "engine/store/store.h"

namespace vid {
namespace {

// The stored integer when it is one and lies in [low, high]; otherwise `fallback`.
int read_in_range(const Store& store, const std::string& key, int low, int high, int fallback) {
    // The kind is checked before get_int, so a value of another kind gives the fallback and is not
    // read as a number.
    if (!store.holds_int(key)) return fallback;
    const int v = store.get_int(key);
    return v >= low && v <= high ? v : fallback;
}

// Both bounds lie above 0, which lets the reader use 0 to mean "no usable size".
constexpr int min_window = 320, max_window = 16384;

}  // namespace

// Percentages multiply: master 50 with music 40 gives 0.5 * 40 / 100 = 0.2.
float UserSettings::gain(bool music) const {
    return float(master_volume) / 100.0f * float(music ? music_volume : effects_volume) / 100.0f;
}

UserSettings read_user_settings(const Store& store) {
    // An untouched set of defaults, so each fallback comes from the struct's own initial values.
    const UserSettings d;
    UserSettings s;
    s.master_volume = read_in_range(store, settings_key::master_volume, 0, 100, d.master_volume);
    s.music_volume = read_in_range(store, settings_key::music_volume, 0, 100, d.music_volume);
    s.effects_volume = read_in_range(store, settings_key::effects_volume, 0, 100, d.effects_volume);
    s.fullscreen = read_in_range(store, settings_key::fullscreen, 0, 1, int(d.fullscreen)) == 1;
    // A size is one value: half of one is no size.
    const int w = read_in_range(store, settings_key::window_width, min_window, max_window, 0);
    const int h = read_in_range(store, settings_key::window_height, min_window, max_window, 0);
    // A stored 1920 by 100 leaves h at 0, so the pair is dropped and the size stays at the default
    // 1280 by 720.
    if (w && h) s.window_size = {w, h};
    s.look_sensitivity = read_in_range(store, settings_key::look_sensitivity, 0, 100, d.look_sensitivity);
    s.invert_look = read_in_range(store, settings_key::invert_look, 0, 1, int(d.invert_look)) == 1;
    return s;
}

// Stores the values as given, without a range check; one outside its range will read back as the
// default.
void write_user_settings(Store& store, const UserSettings& s) {
    Store::Batch batch(store);
    store.set_int(settings_key::master_volume, s.master_volume);
    store.set_int(settings_key::music_volume, s.music_volume);
    store.set_int(settings_key::effects_volume, s.effects_volume);
    store.set_int(settings_key::fullscreen, s.fullscreen ? 1 : 0);
    store.set_int(settings_key::window_width, s.window_size.x);
    store.set_int(settings_key::window_height, s.window_size.y);
    store.set_int(settings_key::look_sensitivity, s.look_sensitivity);
    store.set_int(settings_key::invert_look, s.invert_look ? 1 : 0);
}

void delete_all_but_settings(Store& store) {
    // Must come before the wipe, since it reads the keys that delete_all removes. The values are
    // checked ones, so an unusable entry is put back as its default.
    const UserSettings s = read_user_settings(store);
    const std::pair<const std::string*, int> own[] = {
        {&settings_key::master_volume, s.master_volume},    {&settings_key::music_volume, s.music_volume},
        {&settings_key::effects_volume, s.effects_volume},  {&settings_key::fullscreen, s.fullscreen ? 1 : 0},
        {&settings_key::window_width, s.window_size.x},     {&settings_key::window_height, s.window_size.y},
        {&settings_key::invert_look, s.invert_look ? 1 : 0}};
    std::vector<std::pair<std::string, int>> kept;
    // Only keys already present are kept, so a setting that was never saved does not appear in the
    // store after a wipe.
    for (const auto& [key, value] : own)
        if (store.has_key(*key)) kept.emplace_back(*key, value);
    Store::Batch batch(store);
    store.delete_all();
    for (const auto& [key, value] : kept) store.set_int(key, value);
}

// Absent keys stay absent and matching values are not written again. Width and height are judged
// together: a stored 1920 by 100 becomes 1280 by 720, although the width alone was in range.
void mend_user_settings(Store& store) {
    const UserSettings s = read_user_settings(store);
    Store::Batch batch(store);
    auto mend = [&](const std::string& key, int value) {
        if (store.has_key(key) && !(store.holds_int(key) && store.get_int(key) == value)) store.set_int(key, value);
    };
    mend(settings_key::master_volume, s.master_volume);
    mend(settings_key::music_volume, s.music_volume);
    mend(settings_key::effects_volume, s.effects_volume);
    mend(settings_key::fullscreen, s.fullscreen ? 1 : 0);
    mend(settings_key::window_width, s.window_size.x);
    mend(settings_key::window_height, s.window_size.y);
    mend(settings_key::look_sensitivity, s.look_sensitivity);
    mend(settings_key::invert_look, s.invert_look ? 1 : 0);
}

}  // namespace vid
