#include "game/flow/music_fade.h"

#include <algorithm>

namespace vid {
namespace {

// One tick of the shared timer; true when it ran out and the volume took a step.
bool step(MusicFade& f, AudioSource* source, float frame_time, float change) {
    f.timer_musik -= frame_time;
    if (f.timer_musik > 0) return false;
    f.timer_musik += f.time_peralpa;
    f.volume_musik += change;
    if (source) source->volume = std::clamp(f.volume_musik, 0.0f, 1.0f);
    return true;
}

}  // namespace

void step_music_fade(MusicFade f, AudioSource* source, float frame_time) {
    if (f.fade_in_musik && step(f, source, frame_time, f.kec_fade_in) && f.volume_musik > 0.75f)
        f.fade_in_musik = false;
    if (f.fade_out_musik && step(f, source, frame_time, -f.kec_fade_out) && f.volume_musik < 0)
        f.fade_out_musik = false;
}

}  // namespace vid
