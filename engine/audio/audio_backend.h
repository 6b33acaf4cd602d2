#pragma once
// The seam between audio sources and whatever plays them. A voice is one playing sound: a source
// owns one for its clip and one more for every sound it plays once on top. The headless backend
// (the default) only keeps time; the platform installs one that reaches a sound device.
#include <cstdint>

namespace vid {

class AudioClip;

using VoiceId = std::uint32_t;  // 0 is never a voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId create_voice() = 0;
    // Stops the voice and forgets it.
    virtual void destroy_voice(VoiceId voice) = 0;

    // Starts the clip from `position` seconds; a voice plays one clip at a time.
    virtual void play(VoiceId voice, const AudioClip& clip, double position) = 0;
    // Stopping rewinds; pausing keeps the place, and resume goes on from it.
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;

    virtual void set_volume(VoiceId voice, float volume) = 0;  // 0..1
    virtual void set_pitch(VoiceId voice, float pitch) = 0;    // playback rate, 1 = as recorded
    virtual void set_loop(VoiceId voice, bool loop) = 0;

    // Playing: started, not stopped, not at its end, and not paused by its source. A voice held by
    // the listener pause still counts as playing, as it resumes by itself.
    virtual bool is_playing(VoiceId voice) const = 0;
    virtual bool is_paused(VoiceId voice) const = 0;
    virtual double position(VoiceId voice) const = 0;  // seconds into its clip

    // The global listener pause: every voice holds where it is until it is lifted.
    virtual void set_listener_paused(bool paused) = 0;
    virtual bool listener_paused() const = 0;

    // Once a frame with the frame's real time step (audio does not follow the game's time scale).
    virtual void update(float real_dt) = 0;
};

// The backend in use. Without one installed, a headless backend serves.
AudioBackend& audio_backend();
// The platform installs its backend before the first scene loads and removes it (nullptr) before
// destroying it; voices made by the previous backend are not carried over.
void install_audio_backend(AudioBackend* backend);

// The listener pause of the pause menu: every sound stops where it is, and goes on when lifted.
inline void set_audio_listener_paused(bool paused) { audio_backend().set_listener_paused(paused); }
inline bool audio_listener_paused() { return audio_backend().listener_paused(); }

}  // namespace vid
