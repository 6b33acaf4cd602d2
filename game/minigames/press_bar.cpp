/*
 * Counts presses and drains on fields that belong to the owner: PressBar is passed by value, but
 * its members are references, so each write lands in the owner.
 */
#include "game/minigames/press_bar.h"

#include "engine/core/game_object.h"

namespace vid {

bool press_bar_press(PressBar b, float step) {
    if (!b.armed) return false;
    b.released = false;
    if (b.progress >= 1) return false;
    // Full is tested before adding, so the last step may overshoot: 0.9 plus 0.15 gives 1.05.
    b.progress += step;
    return true;
}

void press_bar_release(PressBar b) {
    if (b.armed && !b.filled) b.released = true;
}

bool press_bar_drain(PressBar b, float slow) {
    if (!b.released || b.progress <= 0) return false;
    if (b.filled) {
        b.progress -= press_bar_fast_drain;
        if (b.progress <= 0) {
            b.progress = 0;
            show_press_bar(b.bar, 0);
        }
    } else {
        b.progress -= slow;
    }
    return true;
}

void show_press_bar(Image* bar, float p) {
    if (bar) bar->transform().local_scale = vec3(p, 1, 1);
}

void show_press_bar(Image* bar, float p, Color c) {
    if (!bar) return;
    show_press_bar(bar, p);
    bar->color = c;
}

}  // namespace vid
