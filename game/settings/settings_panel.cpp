/*
 * Copies the engine's settings into the sliders when the panel opens and copies the sliders back
 * on each update while it is open; the two toggles change the settings directly. Each writer
 * starts from a fresh copy of the engine's settings, so the fields it does not touch are carried
 * along. Closing reads the sliders once more and passes the sensitivity on to the pause menu's
 * slider.
 */
#include "game/settings/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/settings/localised_label.h"

namespace vid {
namespace {

// Rounds to the nearest whole percent, so 49.6 becomes 50. Without a slider the stored value
// passes through.
int percent(const Slider* s, int fallback) { return s ? int(std::lround(s->value)) : fallback; }

void set_slider(Slider* s, int value) {
    if (s) s->value = float(value);
}

}  // namespace

void settings_panel::start() {
    set_active(panel_settings, false);
    set_active(row_window_mode, on_desktop());
}

void settings_panel::update() {
    if (!is_active(panel_settings)) return;
    // close_settings takes the slider values itself, so a move made in the same frame as Escape is
    // still kept.
    if (input().key_down(Key::Escape)) {
        close_settings();
        return;
    }
    take_slider_values();
    show_values();
}

void settings_panel::open_settings() {
    click();
    set_active(panel_settings, true);
    // The sliders have to be filled before update next reads them, or their old positions would
    // overwrite the stored settings.
    const UserSettings s = engine().settings();
    set_slider(slider_master_volume, s.master_volume);
    set_slider(slider_music_volume, s.music_volume);
    set_slider(slider_effects_volume, s.effects_volume);
    // A sensitivity of 0 is never kept; the slider starts at 1.
    set_slider(slider_look_sensitivity, std::max(1, s.look_sensitivity));
    show_values();
}

void settings_panel::close_settings() {
    // On a closed panel the sliders may be out of date, and reading them would write old values
    // back.
    if (!is_active(panel_settings)) return;
    take_slider_values();
    click();
    set_active(panel_settings, false);
    // Read only after the sliders were taken, so it is the clamped value: 45 percent becomes 0.45
    // on the pause slider.
    const int sensitivity = engine().settings().look_sensitivity;
    with(pause_slider, [&](Slider& s) { s.value = float(sensitivity) / 100.0f; });
}

void settings_panel::toggle_window_mode() {
    click();
    UserSettings s = engine().settings();
    s.fullscreen = !s.fullscreen;
    engine().change_settings(s);
    show_values();
}

void settings_panel::toggle_invert_look() {
    click();
    UserSettings s = engine().settings();
    s.invert_look = !s.invert_look;
    engine().change_settings(s);
    show_values();
}

// The sliders are the truth while the panel is open; only a real change reaches the store.
void settings_panel::take_slider_values() {
    const UserSettings was = engine().settings();
    UserSettings s = was;
    s.master_volume = std::clamp(percent(slider_master_volume, s.master_volume), 0, 100);
    s.music_volume = std::clamp(percent(slider_music_volume, s.music_volume), 0, 100);
    s.effects_volume = std::clamp(percent(slider_effects_volume, s.effects_volume), 0, 100);
    // The lower bound is 1, not 0: a stored 0 becomes 1 the first time this runs, even without a
    // slider.
    s.look_sensitivity = std::clamp(percent(slider_look_sensitivity, s.look_sensitivity), 1, 100);
    if (s.master_volume != was.master_volume || s.music_volume != was.music_volume ||
        s.effects_volume != was.effects_volume || s.look_sensitivity != was.look_sensitivity)
        engine().change_settings(s);
}

void settings_panel::show_values() {
    const UserSettings s = engine().settings();
    const int lang = current_language();
    with(Text_window_mode_value,
         [&](Text& t) { t.text = localised_text(s.fullscreen ? "settings_fullscreen" : "settings_windowed", lang); });
    with(Text_invert_look_value,
         [&](Text& t) { t.text = localised_text(s.invert_look ? "settings_on" : "settings_off", lang); });
}

void settings_panel::click() {
    with(audio_klik, [&](AudioSource& a) { a.play_once(suara_klik); });
}

VID_REGISTER(settings_panel) {
    FIELD(panel_settings);
    FIELD(slider_master_volume);
    FIELD(slider_music_volume);
    FIELD(slider_effects_volume);
    FIELD(slider_look_sensitivity);
    FIELD(Text_window_mode_value);
    FIELD(Text_invert_look_value);
    FIELD(row_window_mode);
    FIELD(pause_slider);
    FIELD(audio_klik);
    FIELD(suara_klik);
    OP(open_settings);
    OP(close_settings);
    OP(toggle_window_mode);
    OP(toggle_invert_look);
}

}  // namespace vid
