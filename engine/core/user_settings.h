#pragma once
// The player's own settings (volumes, window mode and size, look sensitivity and direction), kept
// in the progress store beside the story's keys. A stored value of the wrong kind or out of its
// range reads as that value's default; the others keep what the player chose.
#include <string>

#include "engine/core/types.h"

namespace vid {

class Store;

struct UserSettings {
    int master_volume = 100;  // percent
    int music_volume = 100;
    int effects_volume = 100;
    bool fullscreen = false;
    ivec2 window_size{1280, 720};
    int look_sensitivity = 25;  // percent, the pause menu's slider
    bool invert_look = false;

    // The gain a sound gets from the volumes, 0..1.
    float gain(bool music) const;
};

namespace settings_key {
inline const std::string master_volume = "settings_master_volume";
inline const std::string music_volume = "settings_music_volume";
inline const std::string effects_volume = "settings_effects_volume";
inline const std::string fullscreen = "settings_fullscreen";
inline const std::string window_width = "settings_window_width";
inline const std::string window_height = "settings_window_height";
inline const std::string look_sensitivity = "mouse_sensitivity";
inline const std::string invert_look = "settings_invert_look";
}  // namespace settings_key

UserSettings read_user_settings(const Store& store);
void write_user_settings(Store& store, const UserSettings& settings);
// Wipes the store but keeps the player's own settings keys: starting the story over is no reason
// to be deafened or to lose the window. The look sensitivity is the story's own key and goes.
void delete_all_but_settings(Store& store);
// Rewrites any stored settings value the game cannot use with its default, so every reader of
// the store sees the same value the settings do.
void mend_user_settings(Store& store);

}  // namespace vid
