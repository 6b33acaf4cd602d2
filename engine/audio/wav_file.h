#pragma once
// Reads RIFF WAVE sound files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or
// stereo, into 16-bit samples.
#include <string>
#include <string_view>

namespace vid {

class AudioClip;

// False with `error` set when the bytes are not a WAVE file this reads.
bool decode_wav(std::string_view bytes, AudioClip& out, std::string& error);

}  // namespace vid
