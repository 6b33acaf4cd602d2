#pragma once
// The press-to-fill bar of the execution panel and of Vedez's drink: each press of the button
// adds a step while the bar is below full, a released button lets it drain once a rendered frame
// (fast once the bar has been filled, slow before), and the bar image shows the progress as its
// horizontal scale and the phase as its colour. The owner keeps the fields (`angka_proses_tekan_H`,
// `bs_tekan_H`, `lepas_tekan_H`, `kapak_kena_kaki`, `Image_progressbar`) and its own mode step;
// the bar only counts:
//
//     void fungsi_tekan_button_tebas() { if (press_bar_press(*this, 0.15f)) step_of_mode(); }
//     void update() { if (press_bar_drain(*this, 0.0015f)) step_of_mode(); }
#include "engine/core/types.h"
#include "engine/ui/image.h"

namespace vid {

namespace bar_colour {
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color red{1, 0, 0, 1};
}  // namespace bar_colour

// What a filled bar drains by each frame after a strike, to exactly 0.
inline constexpr float press_bar_fast_drain = 0.035f;

struct PressBar {
    float& progress;  // angka_proses_tekan_H
    bool& armed;      // bs_tekan_H: presses count
    bool& released;   // lepas_tekan_H: drains while set
    bool& filled;     // kapak_kena_kaki: latched once full, until drained or reset
    Image* bar;       // Image_progressbar
};

// One press. Ignored (false) unless armed; otherwise the drain stops and, below full, the
// progress takes `step`: true then, and the owner runs its mode step.
bool press_bar_press(PressBar b, float step);
// The button let go: drains from the next frame, unless the bar is already filled or disarmed.
void press_bar_release(PressBar b);
// One rendered frame, not scaled by frame time. While released and above 0 the bar drains:
// filled, by `press_bar_fast_drain` down to exactly 0 with the bar emptied; otherwise by `slow`.
// True when it drained (the owner runs its mode step).
bool press_bar_drain(PressBar b, float slow);
// The bar shows progress `p` (scale (p, 1, 1)) in colour `c`; a missing image is ignored.
void show_press_bar(Image* bar, float p, Color c);
// The bar's scale only, its colour kept.
void show_press_bar(Image* bar, float p);

template <class Owner>
PressBar press_bar_of(Owner& o) {
    return PressBar{o.angka_proses_tekan_H, o.bs_tekan_H, o.lepas_tekan_H, o.kapak_kena_kaki, o.Image_progressbar};
}
template <class Owner>
bool press_bar_press(Owner& o, float step) {
    return press_bar_press(press_bar_of(o), step);
}
template <class Owner>
void press_bar_release(Owner& o) {
    press_bar_release(press_bar_of(o));
}
template <class Owner>
bool press_bar_drain(Owner& o, float slow) {
    return press_bar_drain(press_bar_of(o), slow);
}

}  // namespace vid
