#pragma once
// A sound emitter on an object: a clip with loop, volume and pitch, played, paused and stopped by
// the game; `play_once` lays another clip over it. Disabling the source (or its object) silences
// it; enabling it again plays its clip when `play_on_awake` is set, which is how footsteps follow
// a component flag.
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/scene/scene.h"

namespace vid {

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool play_on_awake = false;
    bool music = false;  // heard at the music volume instead of the effects volume

    void play();
    // Plays `one_shot` over whatever the source plays, at the source's volume times `volume_scale`.
    void play_once(AudioClip* one_shot, float volume_scale = 1.0f);
    void pause();
    void un_pause();
    void stop();
    // The clip or any sound played once on top of it is still sounding.
    bool is_playing() const;
    // Seconds into the source's own clip.
    double time() const;

    // Script and scene bindings: play the clip once without naming it.
    void play_clip_once() { play_once(clip); }

    void prepare() override;
    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // Pushes changed settings to the voices and drops finished one-shots (once a frame).
    void sync();
    // The same with the player's volumes already read: `gain` is what mix_gain() would say (a
    // source without a voice has nothing it applies to).
    void sync_at(float gain);
    bool has_voice() const { return voice_ != 0; }

private:
    VoiceId ensure_voice();
    float mix_gain() const;
    VoiceId voice_ = 0;
    std::vector<VoiceId> one_shots_;
    float sent_volume_ = -1, sent_pitch_ = -1;
    int sent_loop_ = -1;
};

// Keeps the scene's sources in step with their settings and advances the backend once a frame.
class AudioSystem : public SceneService {
public:
    // Room for every source of the scene as loaded: one waking later does not grow the list.
    explicit AudioSystem(Scene& scene) { sources_.reserve(scene.find_components<AudioSource>().size()); }
    void add(AudioSource& s) { sources_.push_back(&s); }
    void remove(AudioSource& s) { std::erase(sources_, &s); }
    void after_late_update() override;

private:
    std::vector<AudioSource*> sources_;
};

}  // namespace vid
