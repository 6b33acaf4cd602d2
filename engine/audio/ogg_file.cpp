#include "engine/audio/ogg_file.h"

#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/audio/audio_clip.h"

namespace vid {

bool decode_ogg(std::string_view bytes, AudioClip& out, std::string& error) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                int(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) {
        std::free(decoded);
        error = "not an Ogg Vorbis file this reads";
        return false;
    }
    if (channels < 1 || channels > 2) {
        std::free(decoded);
        error = "unsupported channel count " + std::to_string(channels) + " (mono or stereo only)";
        return false;
    }
    out.sample_rate = rate;
    out.channels = channels;
    out.samples.assign(decoded, decoded + std::size_t(frames) * std::size_t(channels));
    std::free(decoded);
    return true;
}

}  // namespace vid
