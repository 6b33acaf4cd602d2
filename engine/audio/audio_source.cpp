#include "engine/audio/audio_source.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"

namespace vid {

// The player's volumes: master times music for the music, master times effects for the rest.
float AudioSource::mix_gain() const { return Engine::exists() ? engine().settings().gain(music) : 1.0f; }

// Room for a few one-shots at once from load on: the first click or sting of a source in the
// middle of the story does not grow its list.
void AudioSource::prepare() { one_shots_.reserve(8); }

void AudioSource::awake() { scene().service<AudioSystem>().add(*this); }

void AudioSource::on_enable() {
    if (play_on_awake) play();
}

void AudioSource::on_disable() {
    // A disabled source is silent, one-shots included.
    stop();
}

void AudioSource::on_destroy() {
    AudioBackend& backend = audio_backend();
    if (voice_) backend.destroy_voice(voice_);
    for (VoiceId v : one_shots_) backend.destroy_voice(v);
    voice_ = 0;
    one_shots_.clear();
    if (auto* system = scene().find_service<AudioSystem>()) system->remove(*this);
}

VoiceId AudioSource::ensure_voice() {
    if (!voice_) {
        voice_ = audio_backend().create_voice();
        sent_volume_ = sent_pitch_ = -1;
        sent_loop_ = -1;
    }
    return voice_;
}

void AudioSource::play() {
    // Like any engine's source, playing a disabled one does nothing.
    if (!is_active_and_enabled() || !clip) return;
    AudioBackend& backend = audio_backend();
    const VoiceId v = ensure_voice();
    sync();
    backend.play(v, *clip, 0.0);
}

void AudioSource::play_once(AudioClip* one_shot, float volume_scale) {
    if (!is_active_and_enabled() || !one_shot) return;
    AudioBackend& backend = audio_backend();
    const VoiceId v = backend.create_voice();
    backend.set_volume(v, volume * volume_scale * mix_gain());
    backend.set_pitch(v, pitch);
    backend.set_loop(v, false);
    backend.play(v, *one_shot, 0.0);
    one_shots_.push_back(v);
}

void AudioSource::pause() {
    AudioBackend& backend = audio_backend();
    if (voice_) backend.pause(voice_);
    for (VoiceId v : one_shots_) backend.pause(v);
}

void AudioSource::un_pause() {
    AudioBackend& backend = audio_backend();
    if (voice_) backend.resume(voice_);
    for (VoiceId v : one_shots_) backend.resume(v);
}

void AudioSource::stop() {
    AudioBackend& backend = audio_backend();
    if (voice_) backend.stop(voice_);
    for (VoiceId v : one_shots_) backend.destroy_voice(v);
    one_shots_.clear();
}

bool AudioSource::is_playing() const {
    const AudioBackend& backend = audio_backend();
    if (voice_ && backend.is_playing(voice_)) return true;
    for (VoiceId v : one_shots_)
        if (backend.is_playing(v)) return true;
    return false;
}

double AudioSource::time() const { return voice_ ? audio_backend().position(voice_) : 0.0; }

void AudioSource::sync() { sync_at(voice_ ? mix_gain() : 1.0f); }

void AudioSource::sync_at(float gain) {
    AudioBackend& backend = audio_backend();
    if (voice_) {
        const float heard = volume * gain;
        if (heard != sent_volume_) backend.set_volume(voice_, sent_volume_ = heard);
        if (pitch != sent_pitch_) backend.set_pitch(voice_, sent_pitch_ = pitch);
        if (int(loop) != sent_loop_) backend.set_loop(voice_, (sent_loop_ = int(loop)) != 0);
    }
    std::erase_if(one_shots_, [&](VoiceId v) {
        if (backend.is_playing(v) || backend.is_paused(v)) return false;
        backend.destroy_voice(v);
        return true;
    });
}

void AudioSystem::after_late_update() {
    // The player's volumes are read from the store once a frame for all sources rather than once
    // per source (nothing a source does here writes the store), and only when one is sounding.
    bool volumes_read = false;
    float music_gain = 1, effects_gain = 1;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        AudioSource& s = *sources_[i];
        if (s.has_voice() && !volumes_read) {
            volumes_read = true;
            const UserSettings settings = engine().settings();
            music_gain = settings.gain(true);
            effects_gain = settings.gain(false);
        }
        s.sync_at(s.music ? music_gain : effects_gain);
    }
    audio_backend().update(engine().clock().unscaled_delta_time);
}

VID_REGISTER(AudioSource) {
    FIELD(clip);
    FIELD(loop);
    FIELD(volume);
    FIELD(pitch);
    FIELD(play_on_awake);
    FIELD(music);
    OP(play);
    OP(play_clip_once);
    OP(pause);
    OP(un_pause);
    OP(stop);
}

}  // namespace vid
