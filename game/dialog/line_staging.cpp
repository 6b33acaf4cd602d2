/*
 * Starts a looping sound or a camera shake for a conversation line; neither helper stops what it
 * starts.
 */
#include "game/dialog/line_staging.h"

#include "game/player/sc_camera_bergetar.h"

namespace vid::staging {

void loop_singkat2(sc_script_utama& u, int n) {
    with(u.audioSource_singkat2, [&](AudioSource& s) {
        s.clip = u.clip(n);
        // The flag stays set on the source after this call, so a later clip there repeats too
        // unless it is cleared.
        s.loop = true;
        s.play();
    });
}

void shake(GameObject* camera, float seconds) {
    if (!camera) return;
    with(camera->get_component<sc_camera_bergetar>(), [&](sc_camera_bergetar& c) { c.shakeDuration = seconds; });
}

}  // namespace vid::staging
