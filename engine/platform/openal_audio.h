#pragma once
// The game's sounds through OpenAL Soft: one OpenAL source per voice, one buffer per clip (clips
// live for the whole run, so their buffers do too). When no sound device opens (a server, CI)
// the game keeps the silent backend and says so in one log line.
#include <memory>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace vid {

class OpenAlAudio : public AudioBackend {
public:
    // Opens the default device; null (and one log line) when there is none.
    static std::unique_ptr<OpenAlAudio> open();
    ~OpenAlAudio() override;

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
    void set_listener_paused(bool paused) override;
    bool listener_paused() const override { return listener_paused_; }
    void update(float) override {}

private:
    OpenAlAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    struct Voice {
        unsigned source = 0;   // 0: OpenAL had no source left, the voice is silent
        bool started = false;  // played and not stopped
        bool paused = false;   // paused by its source
        bool held = false;     // paused by the listener pause
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    unsigned buffer_for(const AudioClip& clip);
    int state(const Voice& v) const;

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    VoiceId next_id_ = 1;
    bool listener_paused_ = false;
};

}  // namespace vid
