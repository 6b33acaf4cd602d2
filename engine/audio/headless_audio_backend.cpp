/*
 * Voices are records in one list, found by a linear search on their id; the calls change a
 * record's settings and flags, and `update` alone moves time on, with the pitch and loop set by
 * then. A call naming an id that is not in the list changes nothing, and questions about it answer
 * as for a silent voice at position 0.
 */
#include "engine/audio/headless_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace vid {

// Ids count up from 1 without reuse, so an id kept after its voice is destroyed matches nothing,
// and 0 stays free to mean no voice, as AudioSource uses it.
VoiceId HeadlessAudioBackend::create_voice() {
    voices_.push_back(Voice{next_id_});
    return next_id_++;
}

void HeadlessAudioBackend::destroy_voice(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

// The pointer reaches into `voices_`: creating or destroying a voice may move the records, so it
// must not be kept past either.
HeadlessAudioBackend::Voice* HeadlessAudioBackend::find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void HeadlessAudioBackend::play(VoiceId voice, const AudioClip& clip, double position) {
    if (Voice* v = find(voice)) {
        v->clip = &clip;
        v->position = std::clamp(position, 0.0, clip.length());
        v->playing = true;
        v->paused = false;
    }
}

void HeadlessAudioBackend::stop(VoiceId voice) {
    if (Voice* v = find(voice)) {
        v->playing = false;
        v->paused = false;
        v->position = 0;
    }
}

void HeadlessAudioBackend::pause(VoiceId voice) {
    // Only a playing voice can be paused, and play and stop clear the flag, so a paused voice
    // still counts as playing underneath and resume has only one flag to clear.
    if (Voice* v = find(voice); v && v->playing) v->paused = true;
}

void HeadlessAudioBackend::resume(VoiceId voice) {
    if (Voice* v = find(voice)) v->paused = false;
}

void HeadlessAudioBackend::set_volume(VoiceId voice, float volume) {
    if (Voice* v = find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void HeadlessAudioBackend::set_pitch(VoiceId voice, float pitch) {
    if (Voice* v = find(voice)) v->pitch = pitch;
}

void HeadlessAudioBackend::set_loop(VoiceId voice, bool loop) {
    if (Voice* v = find(voice)) v->loop = loop;
}

bool HeadlessAudioBackend::is_playing(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->playing && !v->paused;
}

bool HeadlessAudioBackend::is_paused(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->paused;
}

double HeadlessAudioBackend::position(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->position : 0.0;
}

const AudioClip* HeadlessAudioBackend::sounding_clip(VoiceId voice) const {
    const Voice* v = find(voice);
    // The listener's pause silences the voice here but leaves `is_playing` true.
    return v && v->playing && !v->paused && !listener_paused_ ? v->clip : nullptr;
}

float HeadlessAudioBackend::volume(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->volume : 0.0f;
}

void HeadlessAudioBackend::update(float real_dt) {
    if (listener_paused_) return;
    for (auto& v : voices_) {
        if (!v.playing || v.paused || !v.clip) continue;
        const double length = v.clip->length();
        // A negative pitch would play backwards; nothing in the game asks for it, so it holds.
        v.position += double(real_dt) * std::max(0.0f, v.pitch);
        if (v.position < length) continue;
        // The remainder keeps the overshoot: in a 2 s clip, 2.1 wraps to 0.1, and a step longer
        // than the clip still lands inside it. An empty clip ends even when looping, as fmod by
        // zero gives NaN.
        if (v.loop && length > 0) {
            v.position = std::fmod(v.position, length);
        } else {
            v.position = 0;
            v.playing = false;
        }
    }
}

}  // namespace vid
