/*
 * Plays clips by turning voice ids into OpenAL sources and clips into buffers that are uploaded on
 * first play and then reused. open() has to succeed first, since the AL calls act on the context
 * it makes current. Each voice keeps flags beside its source because its own pause and the
 * listener's pause can overlap, and OpenAL's one paused state cannot tell them apart. An unknown
 * id changes nothing and reads as not playing, not paused and at position zero.
 */
#include "engine/platform/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace vid {

std::unique_ptr<OpenAlAudio> OpenAlAudio::open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log("audio: no sound device could be opened; the game plays silent");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // A context that was created but could not be made current still has to be destroyed,
        // before its device closes.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        log("audio: the sound device would not start; the game plays silent");
        return nullptr;
    }
    log("audio: ", alcGetString(device, ALC_DEVICE_SPECIFIER));
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context));
}

OpenAlAudio::~OpenAlAudio() {
    // Sources go before buffers because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    for (auto& [id, v] : voices_)
        if (v.source) alDeleteSources(1, &v.source);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlAudio::Voice* OpenAlAudio::find(VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

const OpenAlAudio::Voice* OpenAlAudio::find(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

int OpenAlAudio::state(const Voice& v) const {
    if (!v.source) return AL_STOPPED;
    ALint s = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &s);
    return s;
}

unsigned OpenAlAudio::buffer_for(const AudioClip& clip) {
    // The clip's address is the key, so a clip must stay where it is while this object lives.
    if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second;
    clip.make_samples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 1000 sixteen-bit samples, counted over both channels, make 2000.
    alBufferData(buffer, format, clip.samples.data(), ALsizei(clip.samples.size() * sizeof(std::int16_t)),
                 std::max(clip.sample_rate, 1));
    buffers_.emplace(&clip, buffer);
    return buffer;
}

VoiceId OpenAlAudio::create_voice() {
    Voice v;
    // Clears any older error so that the check below judges only alGenSources.
    alGetError();
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) v.source = 0;
    const VoiceId id = next_id_++;
    voices_.emplace(id, v);
    return id;
}

void OpenAlAudio::destroy_voice(VoiceId voice) {
    Voice* v = find(voice);
    if (!v) return;
    if (v->source) {
        alSourceStop(v->source);
        alDeleteSources(1, &v->source);
    }
    voices_.erase(voice);
}

void OpenAlAudio::play(VoiceId voice, const AudioClip& clip, double position) {
    Voice* v = find(voice);
    if (!v) return;
    v->started = true;
    v->paused = false;
    v->held = listener_paused_;
    clip.make_samples();
    if (!v->source || clip.samples.empty() || (clip.channels != 1 && clip.channels != 2)) return;
    // A source that is playing or paused refuses a new buffer, so it is stopped first.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, ALint(buffer_for(clip)));
    alSourcef(v->source, AL_SEC_OFFSET, float(std::clamp(position, 0.0, clip.length())));
    alSourcePlay(v->source);
    // Started and paused at once, a voice played during the listener pause waits at its position
    // until set_listener_paused(false) plays it on.
    if (v->held) alSourcePause(v->source);
}

void OpenAlAudio::stop(VoiceId voice) {
    Voice* v = find(voice);
    if (!v) return;
    v->started = v->paused = v->held = false;
    if (v->source) {
        alSourceStop(v->source);
        alSourceRewind(v->source);
    }
}

void OpenAlAudio::pause(VoiceId voice) {
    Voice* v = find(voice);
    if (!v || !v->started) return;
    v->paused = true;
    if (v->source) alSourcePause(v->source);
}

void OpenAlAudio::resume(VoiceId voice) {
    Voice* v = find(voice);
    if (!v || !v->started || !v->paused) return;
    v->paused = false;
    // Under a listener pause the voice becomes held, to be started when that pause ends. Otherwise
    // the AL_PAUSED check keeps a sound that has already ended from starting over.
    if (listener_paused_)
        v->held = true;
    else if (v->source && state(*v) == AL_PAUSED)
        alSourcePlay(v->source);
}

void OpenAlAudio::set_volume(VoiceId voice, float volume) {
    if (Voice* v = find(voice); v && v->source) alSourcef(v->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlAudio::set_pitch(VoiceId voice, float pitch) {
    // OpenAL refuses a rate of zero or less; the slowest it plays is near standstill.
    if (Voice* v = find(voice); v && v->source) alSourcef(v->source, AL_PITCH, std::clamp(pitch, 0.01f, 10.0f));
}

void OpenAlAudio::set_loop(VoiceId voice, bool loop) {
    if (Voice* v = find(voice); v && v->source) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudio::is_playing(VoiceId voice) const {
    const Voice* v = find(voice);
    if (!v || !v->started || v->paused) return false;
    // A held source reads as AL_PAUSED, so this test must come before the state check for the
    // voice to count as playing.
    if (v->held) return true;
    if (!v->source) return false;
    const int s = state(*v);
    return s == AL_PLAYING || s == AL_INITIAL;
}

bool OpenAlAudio::is_paused(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->started && v->paused;
}

double OpenAlAudio::position(VoiceId voice) const {
    const Voice* v = find(voice);
    if (!v || !v->source || !v->started) return 0;
    ALfloat seconds = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudio::set_listener_paused(bool paused) {
    if (paused == listener_paused_) return;
    listener_paused_ = paused;
    for (auto& [id, v] : voices_) {
        if (paused) {
            // Only voices sounding now are held; one that had ended would start over when the
            // pause lifts.
            if (v.started && !v.paused && v.source && state(v) == AL_PLAYING) {
                alSourcePause(v.source);
                v.held = true;
            }
        } else if (v.held) {
            v.held = false;
            // A voice paused on its own in the meantime stays silent until resume().
            if (!v.paused && v.source) alSourcePlay(v.source);
        }
    }
}

}  // namespace vid
