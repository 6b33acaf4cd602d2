#include "engine/audio/audio_clip.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/audio/audio_recipe.h"
#include "engine/audio/clips_to_make.h"
#include "engine/audio/ogg_file.h"
#include "engine/audio/wav_file.h"
#include "engine/core/engine.h"
#include "engine/scene/json_lines.h"

namespace vid {
namespace {

// Clips live for the whole run: scenes come and go, the sounds they share stay decoded.
std::map<std::string, std::unique_ptr<AudioClip>>& clip_library() {
    static std::map<std::string, std::unique_ptr<AudioClip>> clips;
    return clips;
}

// No sound file of the game comes near this; a bigger one is refused before it is read.
constexpr std::uintmax_t max_clip_file = 64u << 20;

// False when there is no such file. A file that is not a plain file, or is too big, is there
// but refused: `why` says so.
bool read_file(const std::string& path, std::string& bytes, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return false;
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a plain file";
        return true;
    }
    if (std::filesystem::file_size(path, ec) > max_clip_file) {
        why = "larger than " + std::to_string(max_clip_file >> 20) + " MB";
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return true;
    }
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

bool synthesise_from_doc(const JsonDoc& doc, const std::string& label, AudioClip& clip, std::string& error) {
    std::string why, pointer;
    if (prepare_recipe_clip(doc.root, clip, why, pointer)) return true;
    error = label + ":" + std::to_string(doc.line_of(pointer)) + ": " + why;
    return false;
}

bool is_plain_clip_name(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' '))
            return false;
    return true;
}

}  // namespace

void AudioClip::make_later(std::size_t frames, std::function<void(std::vector<std::int16_t>&)> make) {
    samples.clear();
    later_ = std::make_shared<Later>();
    later_->frames = frames;
    later_->make = std::move(make);
}

void AudioClip::make_samples() const {
    if (!later_) return;
    // The clips of the library are never const; only the samples change, once.
    auto* self = const_cast<AudioClip*>(this);
    std::call_once(later_->made, [self, later = later_.get()] {
        later->make(self->samples);
        later->done = true;
    });
}

std::vector<const AudioClip*> clips_to_make() {
    std::vector<const AudioClip*> waiting;
    for (const auto& [key, clip] : clip_library())
        if (!clip->samples_made()) waiting.push_back(clip.get());
    return waiting;
}

AudioClip* load_audio_clip(const std::string& content_root, const std::string& name, std::string& error) {
    // Clip names come from content and are only ever looked up inside the audio folder.
    if (!is_plain_clip_name(name)) {
        error = "\"" + name + "\" is not a clip name (letters, digits, '_', '-', '.' and spaces)";
        return nullptr;
    }
    const std::string base = content_root + "/audio/" + name;
    auto& clips = clip_library();
    if (auto found = clips.find(base); found != clips.end()) return found->second.get();

    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    std::string bytes, why;
    if (read_file(base + ".wav", bytes, why)) {
        if (!why.empty() || !decode_wav(bytes, *clip, why)) {
            error = base + ".wav: " + why;
            return nullptr;
        }
    } else if (read_file(base + ".ogg", bytes, why)) {
        if (!why.empty() || !decode_ogg(bytes, *clip, why)) {
            error = base + ".ogg: " + why;
            return nullptr;
        }
    } else if (std::filesystem::exists(base + ".json")) {
        JsonDoc doc;
        if (!load_json_file(base + ".json", doc, error)) return nullptr;
        if (!synthesise_from_doc(doc, base + ".json", *clip, error)) return nullptr;
    } else {
        error = "no sound \"" + name + "\" in " + content_root + "/audio (a .wav, .ogg or .json recipe)";
        return nullptr;
    }
    return (clips[base] = std::move(clip)).get();
}

bool FieldCodec<AudioClip*>::decode(const Json& j, AudioClip*& out, const RefResolver&, std::string& error) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (j.is_string()) {
        out = load_audio_clip(current_content_root(), j.get<std::string>(), error);
        return out != nullptr;
    }
    if (j.is_object()) {
        // A recipe in place is kept under its own text, so equal recipes share one clip.
        const std::string key = "recipe:" + j.dump();
        auto& clips = clip_library();
        if (auto found = clips.find(key); found != clips.end()) {
            out = found->second.get();
            return true;
        }
        auto clip = std::make_unique<AudioClip>();
        std::string why, pointer;
        if (!prepare_recipe_clip(j, *clip, why, pointer)) {
            error = "sound recipe: " + why;
            return false;
        }
        clip->name = j["kind"].get<std::string>();
        out = (clips[key] = std::move(clip)).get();
        return true;
    }
    error = "expected the name of a sound in content/audio or a sound recipe";
    return false;
}

}  // namespace vid
