// Ogg Vorbis files: decoded or refused, never a read past the bytes.
#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vid::AudioClip clip;
    std::string error;
    vid::decode_ogg(vid::fuzz::as_text(data, size), clip, error);
    return 0;
}
