#pragma once
// A sound as samples: 16-bit, interleaved when stereo. Clips come from content/audio: a WAV or Ogg
// file when one exists, otherwise a recipe (NAME.json) synthesised at load, so every clip a scene
// names sounds like something. Clips are loaded once and kept for the whole run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace vid {

class AudioClip {
public:
    std::string name;
    int sample_rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // frames × channels; see make_later

    std::size_t frame_count() const {
        if (later_) return later_->frames;
        return channels > 0 ? samples.size() / std::size_t(channels) : 0;
    }
    double length() const { return sample_rate > 0 ? double(frame_count()) / sample_rate : 0.0; }

    // A recipe's sound is made when it is first played, not when a scene naming it loads: a
    // chapter's load spent most of its time synthesising seconds of sound, which a headless run
    // never hears. Until then the clip knows its length (`frames`) but holds no samples.
    void make_later(std::size_t frames, std::function<void(std::vector<std::int16_t>&)> make);
    // Makes the samples now if they were left for later. Safe from two threads at once: the
    // second waits for the first.
    void make_samples() const;
    bool samples_made() const { return !later_ || later_->done; }

private:
    struct Later {
        std::size_t frames = 0;
        std::function<void(std::vector<std::int16_t>&)> make;
        std::once_flag made;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<Later> later_;
};

// The clip called `name` in the content's audio folder (NAME.wav, NAME.ogg, then NAME.json);
// null with `error` set when there is none or it is broken.
AudioClip* load_audio_clip(const std::string& content_root, const std::string& name, std::string& error);

// Scene files name a clip of content/audio by its name, or give a recipe in place:
// {"kind": "bell", "frequency": 660, "duration": 1.5}.
template <>
struct FieldCodec<AudioClip*> {
    static std::string name() { return "audio clip"; }
    static bool decode(const Json& j, AudioClip*& out, const RefResolver& r, std::string& error);
    static Json encode(const AudioClip* v) { return v ? Json(v->name) : Json(); }
};

}  // namespace vid
