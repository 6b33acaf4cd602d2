#pragma once
// Plays nothing and keeps time: each voice's position advances with the frame's time step times
// its pitch, ends (or wraps when looping) at its clip's length, and holds while paused. Tests and
// headless runs inspect it through the sources.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace vid {

class HeadlessAudioBackend : public AudioBackend {
public:
    // Room for more voices than a scene sounds at once: a new one-shot does not grow the list.
    HeadlessAudioBackend() { voices_.reserve(256); }
    VoiceId create_voice() override;
    void destroy_voice(VoiceId voice) override;
    void play(VoiceId voice, const AudioClip& clip, double position) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void set_volume(VoiceId voice, float volume) override;
    void set_pitch(VoiceId voice, float pitch) override;
    void set_loop(VoiceId voice, bool loop) override;
    bool is_playing(VoiceId voice) const override;
    bool is_paused(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    void set_listener_paused(bool paused) override { listener_paused_ = paused; }
    bool listener_paused() const override { return listener_paused_; }
    void update(float real_dt) override;

    // What a voice would sound like now: its clip (null when silent) and volume.
    const AudioClip* sounding_clip(VoiceId voice) const;
    float volume(VoiceId voice) const;
    std::size_t voice_count() const { return voices_.size(); }

private:
    struct Voice {
        VoiceId id = 0;
        const AudioClip* clip = nullptr;
        double position = 0;
        float volume = 1, pitch = 1;
        bool loop = false, playing = false, paused = false;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;

    std::vector<Voice> voices_;
    VoiceId next_id_ = 1;
    bool listener_paused_ = false;
};

}  // namespace vid
