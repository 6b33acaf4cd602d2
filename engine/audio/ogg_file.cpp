/*
 * Decodes a whole Ogg Vorbis file held in memory. libvorbisfile pulls the bytes through callbacks
 * over a MemoryReader, and `decode_ogg` checks the layout, gathers the blocks in a local vector
 * and hands it to the clip last. A failure therefore sets `error` and leaves the clip as it was.
 */
#include "engine/audio/ogg_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace vid {
namespace {

// No clip of the game runs anywhere near this long; a file that decodes past it is refused
// rather than filling memory.
constexpr std::size_t max_seconds = 30 * 60;

// libvorbisfile reads the clip from memory through these.
struct MemoryReader {
    // Only a view: the caller's bytes must outlive the decoding. `at` stays between 0 and the
    // size, which the subtraction in `read_memory` relies on.
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t read_memory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& r = *static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    // Whole items only, as fread counts them: with 100 bytes left, a request for 8192 items of 1
    // byte returns 100, and the next returns 0 for the end.
    const std::size_t items = std::min(count, (r.bytes.size() - r.at) / size);
    std::memcpy(out, r.bytes.data() + r.at, items * size);
    r.at += items * size;
    return items;
}

int seek_memory(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<MemoryReader*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? ogg_int64_t(r.at)
                                                  : ogg_int64_t(r.bytes.size());
    const ogg_int64_t to = base + offset;
    // The very end is a valid target, since libvorbisfile seeks there to learn the file's length.
    // A refused seek leaves `at` where it was.
    if (to < 0 || to > ogg_int64_t(r.bytes.size())) return -1;
    r.at = std::size_t(to);
    return 0;
}

long tell_memory(void* source) { return long(static_cast<MemoryReader*>(source)->at); }

const char* describe(long code) {
    switch (code) {
    case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
    case OV_EBADHEADER: return "damaged Ogg Vorbis headers";
    case OV_EVERSION: return "an Ogg Vorbis version this game does not read";
    case OV_HOLE: return "damaged Ogg Vorbis file: pages are missing or broken";
    case OV_EBADLINK: return "damaged Ogg Vorbis file: a broken link between its streams";
    default: return "damaged or cut-short Ogg Vorbis file";
    }
}

}  // namespace

bool decode_ogg(std::string_view bytes, AudioClip& out, std::string& error) {
    MemoryReader reader{bytes};
    // No close callback: the reader owns nothing that needs closing.
    const ov_callbacks callbacks{read_memory, seek_memory, nullptr, tell_memory};
    OggVorbis_File file;
    if (const int opened = ov_open_callbacks(&reader, &file, nullptr, 0, callbacks); opened < 0) {
        error = describe(opened);
        return false;
    }
    // Set up only after a successful open, so that each return below, errors included, frees the
    // decoder's state.
    struct Closer {
        OggVorbis_File& f;
        ~Closer() { ov_clear(&f); }
    } closer{file};

    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "unsupported channel count " + std::to_string(info ? info->channels : 0) + " (mono or stereo only)";
        return false;
    }
    if (info->rate < 8000 || info->rate > 192000) {
        error = "unsupported sample rate " + std::to_string(info->rate);
        return false;
    }
    const int channels = info->channels;
    const long rate = info->rate;
    // Counted over both channels: 48000 Hz stereo may reach 1800 * 48000 * 2 = 172,800,000
    // samples.
    const std::size_t most = max_seconds * std::size_t(rate) * std::size_t(channels);

    std::vector<short> samples;
    char buffer[8192];
    for (;;) {
        int section = 0;
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples, with the channels
        // interleaved. The result counts bytes and may be less than the buffer holds; 0 means the
        // end.
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        // A gap in the pages (OV_HOLE) lands here too: libvorbisfile could read on past it, but
        // here it fails the whole clip.
        if (got < 0) {
            error = describe(got);
            return false;
        }
        // A chained file may change its layout part-way; one clip keeps one.
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != channels || now->rate != rate) {
            error = "its streams change channel count or sample rate part-way";
            return false;
        }
        const std::size_t n = std::size_t(got) / sizeof(short);
        // Tested before the vector grows, so it never holds more than `most` samples.
        if (samples.size() + n > most) {
            error = "longer than " + std::to_string(max_seconds / 60) + " minutes";
            return false;
        }
        const std::size_t start = samples.size();
        samples.resize(start + n);
        std::memcpy(samples.data() + start, buffer, n * sizeof(short));
    }
    if (samples.empty()) {
        error = "damaged Ogg Vorbis file: it holds no sound";
        return false;
    }
    out.sample_rate = int(rate);
    out.channels = channels;
    out.samples = std::move(samples);
    return true;
}

}  // namespace vid
