/*
 * Decodes a WAVE file in two passes: a walk over its chunks notes the format fields and a view of
 * the sample data, then each sample goes through a float in -1..1 to 16 bits. The format is judged
 * after the walk, so the two chunks may come in either order. The clip is written only once every
 * check has passed.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/audio/audio_clip.h"

namespace vid {
namespace {

// Built byte by byte, lowest first, so neither the alignment of `p` nor the machine's byte order
// matters: 44 AC 00 00 reads as 44100.
std::uint32_t read_u32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}
std::uint16_t read_u16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(b[0] | b[1] << 8);
}

// One sample at `p` as a value in -1..1.
float read_sample(const char* p, int bits, bool is_float) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    if (is_float) {
        float f;
        const std::uint32_t u = read_u32(p);
        std::memcpy(&f, &u, sizeof f);
        // NaN and infinities become silence: clamp would let a NaN through to the rounding in
        // `decode_wav`.
        return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
    // 8-bit WAVE samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 about 0.992.
    case 8: return (float(b[0]) - 128.0f) / 128.0f;
    case 16: return float(std::int16_t(read_u16(p))) / 32768.0f;
    case 24: {
        std::int32_t v = std::int32_t(b[0] | b[1] << 8 | b[2] << 16);
        // Carries the sign of a 24-bit value into 32 bits: FF FF FF reads as 16777215, less
        // 16777216 is -1.
        if (v & 0x800000) v -= 0x1000000;
        return float(v) / 8388608.0f;
    }
    // Only 32-bit integers get here, as `decode_wav` refuses other sizes first.
    default: return float(double(std::int32_t(read_u32(p))) / 2147483648.0);
    }
}

}  // namespace

bool decode_wav(std::string_view bytes, AudioClip& out, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return false;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::string_view data;
    bool have_fmt = false, have_data = false;
    // The condition keeps the 8-byte chunk header inside the file, so `available` cannot wrap
    // below zero.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = read_u32(bytes.data() + at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || size > available) {
                error = "the format chunk is cut short";
                return false;
            }
            const char* f = bytes.data() + body;
            format = read_u16(f);
            channels = read_u16(f + 2);
            rate = int(read_u32(f + 4));
            bits = read_u16(f + 14);
            // The extensible format names the real one in the first two bytes of its sub-format.
            if (format == 0xFFFE && size >= 26) format = read_u16(f + 24);
            have_fmt = true;
        } else if (id == "data") {
            // Files written while recording may claim more data than they hold: take what is there.
            data = bytes.substr(body, std::min(size, available));
            have_data = true;
        }
        // A chunk that claims more than is left must be the last; what was found so far still
        // counts.
        if (size > available) break;
        // Chunks start on even offsets: a body at 20 with size 5 is followed by a pad byte, and
        // the next header is at 26.
        at = body + size + (size & 1);
    }
    if (!have_fmt || !have_data) {
        error = have_fmt ? "no data chunk" : "no format chunk";
        return false;
    }
    const bool is_float = format == 3;
    if (format != 1 && !is_float) {
        error = "unsupported sample format " + std::to_string(format) + " (PCM or 32-bit float only)";
        return false;
    }
    if ((is_float && bits != 32) || (!is_float && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        error = "unsupported sample size of " + std::to_string(bits) + " bits";
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = "unsupported channel count " + std::to_string(channels) + " (mono or stereo only)";
        return false;
    }
    if (rate < 1000 || rate > 192000) {
        error = "unsupported sample rate " + std::to_string(rate);
        return false;
    }
    const std::size_t sample_bytes = std::size_t(bits / 8);
    // The division drops a frame cut off at the end: 10 bytes of 16-bit stereo make 2 frames. No
    // data at all makes an empty clip, not an error.
    const std::size_t frames = data.size() / (sample_bytes * std::size_t(channels));
    out.sample_rate = rate;
    out.channels = channels;
    out.samples.resize(frames * std::size_t(channels));
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const float v = read_sample(data.data() + i * sample_bytes, bits, is_float);
        // Scaling by 32767 keeps +1 within 16 bits; a 16-bit -32768 comes out as -32767.
        out.samples[i] = std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    return true;
}

}  // namespace vid
