#pragma once
// Reads Ogg Vorbis sound files (mono or stereo) into 16-bit samples.
#include <string>
#include <string_view>

namespace vid {

class AudioClip;

bool decode_ogg(std::string_view bytes, AudioClip& out, std::string& error);

}  // namespace vid
