#pragma once
// The settings panel, opened from the main menu and from the pause menu: the three volumes, the
// window mode, the look sensitivity and its vertical direction. Every change is kept in the
// progress store at once, so it holds after a restart.
#include "engine/core/component.h"

namespace vid {

class AudioClip;
class AudioSource;
class Slider;
class Text;

class settings_panel : public Component {
public:
    GameObject* panel_settings = nullptr;
    Slider* slider_master_volume = nullptr;  // percent
    Slider* slider_music_volume = nullptr;
    Slider* slider_effects_volume = nullptr;
    Slider* slider_look_sensitivity = nullptr;  // percent, 1 to 100
    Text* Text_window_mode_value = nullptr;
    Text* Text_invert_look_value = nullptr;
    GameObject* row_window_mode = nullptr;  // a handheld has no window to switch
    Slider* pause_slider = nullptr;         // the pause menu's own sensitivity slider, kept in step
    AudioSource* audio_klik = nullptr;
    AudioClip* suara_klik = nullptr;

    void start() override;
    void update() override;

    void open_settings();
    void close_settings();
    void toggle_window_mode();
    void toggle_invert_look();

private:
    void show_values();
    void take_slider_values();
    void click();
};

}  // namespace vid
