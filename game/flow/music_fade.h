#pragma once
// The music fade shared by the scene director and the main menu. Both keep the same fields
// (`fade_in_musik`, `fade_out_musik`, `volume_musik`, `timer_musik`, `time_peralpa`,
// `kec_fade_in`, `kec_fade_out`) and call this once a frame with the source being faded:
//
//     void sc_main_menu::update() { step_music_fade(*this, audioSource_musik); }
//
// A step comes whenever the step timer runs out: it adds `kec_fade_in` (fading in) or takes
// `kec_fade_out` (fading out) from the one shared volume and hands it to the source, which plays
// it within 0 to 1. A fade-in ends on the first step that takes the volume past 0.75, a fade-out
// on the first that takes it below 0. The end is only tested after a step, so a new track started
// after a finished fade-in jumps to the old volume plus one step instead of staying silent.
// Fade-in and fade-out may both be set: each takes the frame time from the same timer.
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace vid {

struct MusicFade {
    bool& fade_in_musik;
    bool& fade_out_musik;
    float& volume_musik;
    float& timer_musik;
    float time_peralpa;
    float kec_fade_in;
    float kec_fade_out;
};

void step_music_fade(MusicFade fade, AudioSource* source, float frame_time);

// The fade of a component holding the fields above, over the current frame.
template <class Owner>
void step_music_fade(Owner& o, AudioSource* source) {
    step_music_fade(MusicFade{o.fade_in_musik, o.fade_out_musik, o.volume_musik, o.timer_musik, o.time_peralpa,
                              o.kec_fade_in, o.kec_fade_out},
                    source, delta_time());
}

}  // namespace vid
