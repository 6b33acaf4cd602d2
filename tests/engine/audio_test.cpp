// Sound: recipes that sound like something, WAV files read by hand, and sources whose headless
// playback follows the frame time, the listener pause and their enabled flag.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_recipe.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/audio/ogg_file.h"
#include "engine/audio/wav_file.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Gives loudness on a 0 to 1 scale: the root mean square over all interleaved samples, divided by
// 32768, so a clip held at 16384 gives 0.5. The empty check avoids dividing by zero; a clip
// without samples counts as silent.
double rms(const AudioClip& c) {
    double sum = 0;
    for (auto s : c.samples) sum += double(s) * s;
    return c.samples.empty() ? 0 : std::sqrt(sum / double(c.samples.size())) / 32768.0;
}

// Lengths left out of a recipe fall back to a default for its kind, such as 0.04 s for a click. A
// repeated recipe runs from the first start to the end of the last sound: 4 repeats 0.5 s apart of
// a 0.1 s noise give 3 * 0.5 + 0.1 = 1.6 s.
TEST(AudioRecipe, EveryKindSoundsForItsLength) {
    const struct {
        const char* recipe;
        double length;
    } cases[] = {
        {R"({"kind": "click"})", 0.04},
        {R"({"kind": "bell", "frequency": 880, "duration": 1.5})", 1.5},
        {R"({"kind": "drone", "duration": 3})", 3.0},
        {R"({"kind": "stinger"})", 1.6},
        {R"({"kind": "noise", "duration": 0.2, "seed": 9})", 0.2},
        {R"({"kind": "sweep", "frequency": 400, "frequency_end": 1200})", 1.2},
        {R"({"kind": "tone", "duration": 0.5})", 0.5},
        {R"({"kind": "noise", "duration": 0.1, "repeat": 4, "interval": 0.5})", 1.6},
    };
    for (const auto& c : cases) {
        AudioClip clip;
        std::string error, pointer;
        ASSERT_TRUE(synthesise_clip(nlohmann::json::parse(c.recipe), clip, error, pointer))
            << c.recipe << ": " << error;
        // The tolerance of a millisecond leaves room for a length rounded to whole sample frames.
        EXPECT_NEAR(clip.length(), c.length, 1e-3) << c.recipe;
        EXPECT_GT(rms(clip), 0.01) << c.recipe << " is silent";
    }
    // Louder recipes are louder, and seeds change the noise.
    AudioClip soft, loud, other;
    std::string e, p;
    ASSERT_TRUE(synthesise_clip(nlohmann::json::parse(R"({"kind": "tone", "volume": 0.1})"), soft, e, p));
    ASSERT_TRUE(synthesise_clip(nlohmann::json::parse(R"({"kind": "tone", "volume": 0.9})"), loud, e, p));
    // The volumes differ by a factor of 9, so asking for more than 5 proves that volume scales the
    // samples while leaving slack in the exact ratio.
    EXPECT_GT(rms(loud), 5 * rms(soft));
    // From here soft holds noise with the default seed. That default must differ from 2, or the
    // two clips below would be equal.
    ASSERT_TRUE(synthesise_clip(nlohmann::json::parse(R"({"kind": "noise"})"), soft, e, p));
    ASSERT_TRUE(synthesise_clip(nlohmann::json::parse(R"({"kind": "noise", "seed": 2})"), other, e, p));
    EXPECT_NE(soft.samples, other.samples);
}

// The pointer names the offending field as a JSON pointer, and stays empty when the fault is a key
// that is absent. The last row has values that pass one by one but not together: 99 * 1 + 1 = 100
// s is over the minute, and the blame goes to the repeat count.
TEST(AudioRecipe, BrokenRecipesAreRefusedWithTheirField) {
    const struct {
        const char* recipe;
        const char* pointer;
        const char* says;
    } cases[] = {
        {R"({"duration": 1})", "", "needs a \"kind\""},
        {R"({"kind": "scream"})", "/kind", "unknown kind"},
        {R"({"kind": "bell", "pitch": 2})", "/pitch", "unknown key"},
        {R"({"kind": "bell", "duration": "long"})", "/duration", "expected a number"},
        {R"({"kind": "drone", "duration": 600})", "/duration", "outside"},
        {R"({"kind": "noise", "volume": 2})", "/volume", "outside"},
        {R"({"kind": "noise", "duration": 1, "repeat": 100, "interval": 1})", "/repeat", "more than a minute"},
    };
    for (const auto& c : cases) {
        AudioClip clip;
        // Fresh strings for each row, so a message or pointer from an earlier refusal can't
        // satisfy this one.
        std::string error, pointer;
        EXPECT_FALSE(synthesise_clip(nlohmann::json::parse(c.recipe), clip, error, pointer)) << c.recipe;
        EXPECT_EQ(pointer, c.pointer) << c.recipe;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// A WAVE file's bytes: a format chunk and a data chunk.
std::string wav(int format, int channels, int rate, int bits, const std::string& data) {
    // WAVE numbers are little-endian: the low byte goes first, and each char conversion keeps just
    // the lowest 8 bits of the shifted value.
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The six fields add up to the 16 bytes announced as the chunk size below: 2 + 2 + 4 + 4 + 2 +
    // 2. Byte rate and frame size are worked out from the arguments, so unsupported formats still
    // get a header of the right shape.
    const std::string fmt = u16(std::uint16_t(format)) + u16(std::uint16_t(channels)) + u32(std::uint32_t(rate)) +
                            u32(std::uint32_t(rate * channels * bits / 8)) + u16(std::uint16_t(channels * bits / 8)) +
                            u16(std::uint16_t(bits));
    // The LIST chunk makes the reader step over a chunk it has no use for. Its length of 3 is odd,
    // so a pad byte follows that the size doesn't count; a reader that ignores the padding would
    // look for "data" one byte early. The pad is built as a string of length 1 because a "\0"
    // literal would append nothing.
    const std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "LIST" + u32(3) + "abc" +
                             std::string(1, '\0') + "data" + u32(std::uint32_t(data.size())) + data;
    // The RIFF size covers what follows it, from "WAVE" on, and leaves out the 8 bytes of tag and
    // size.
    return "RIFF" + u32(std::uint32_t(body.size())) + body;
}

// Samples of each width end up as 16-bit values. 8-bit samples are unsigned around 128, so 0xff
// becomes 127 / 128 of full scale, about 32511, and 0x00 the negative peak. The 24-bit value
// 0x400000 is half of full scale, the same as 0.5 in float. The byte strings carry explicit
// lengths because they contain zero bytes, at which a plain literal would end.
TEST(AudioWav, ReadsIntegerAndFloatSamples) {
    float f[2] = {0.5f, -1.0f};
    // Takes the floats as they lie in memory, which is the file's byte order on a little-endian
    // machine.
    std::string floats(reinterpret_cast<const char*>(f), sizeof f);
    const struct {
        std::string bytes;
        int channels;
        std::vector<std::int16_t> samples;
    } cases[] = {
        {wav(1, 1, 8000, 16, std::string("\x00\x40\x00\xc0", 4)), 1, {16384, -16384}},
        {wav(1, 2, 8000, 8, std::string("\x80\xff\x00\x80", 4)), 2, {0, 32511, -32767, 0}},
        {wav(1, 1, 8000, 24, std::string("\x00\x00\x40", 3)), 1, {16384}},
        {wav(3, 1, 44100, 32, floats), 1, {16384, -32767}},
        // A recording cut off mid-file: the frames that are there.
        {wav(1, 1, 8000, 16, std::string("\x00\x40\x00", 3)), 1, {16384}},
    };
    for (const auto& c : cases) {
        AudioClip clip;
        std::string error;
        ASSERT_TRUE(decode_wav(c.bytes, clip, error)) << error;
        EXPECT_EQ(clip.channels, c.channels);
        EXPECT_EQ(clip.samples.size(), c.samples.size());
        // A size mismatch is reported above without ending the test, so the loop stops at the
        // shorter of the two. The tolerance of 2 accepts scaling by 32767 or 32768 and either way
        // of rounding.
        for (std::size_t i = 0; i < std::min(clip.samples.size(), c.samples.size()); ++i)
            EXPECT_NEAR(clip.samples[i], c.samples[i], 2) << i;
    }
}

// The rows built by wav() vary the header fields, and the message must name the value that was
// refused. The hand-written rows damage the structure: one format chunk claims 255 bytes but has
// 2, and one file ends right after "WAVE" with no chunks at all.
TEST(AudioWav, RefusesWhatItCannotRead) {
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"RIFX", "not a RIFF WAVE"},
        {wav(2, 1, 8000, 4, "xx"), "unsupported sample format 2"},
        {wav(1, 6, 8000, 16, "xx"), "channel count 6"},
        {wav(1, 1, 8000, 12, "xx"), "12 bits"},
        {wav(1, 1, 0, 16, "xx"), "sample rate"},
        {std::string("RIFF\x10\x00\x00\x00WAVEfmt \xff\x00\x00\x00\x01\x00", 22), "cut short"},
        {std::string("RIFF\x04\x00\x00\x00WAVE", 12), "no format chunk"},
    };
    for (const auto& c : cases) {
        AudioClip clip;
        std::string error;
        EXPECT_FALSE(decode_wav(c.bytes, clip, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    AudioClip clip;
    std::string error;
    // The text starts with the real Ogg page marker, so checking the first four bytes is not
    // enough to refuse it.
    EXPECT_FALSE(decode_ogg("OggS but not really", clip, error));
    EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos);
}

// Binary mode keeps line-ending translation from altering the bytes. A fixture that can't be
// opened gives an empty string and no error, so callers have to notice that themselves.
std::string fixture_bytes(const std::string& name) {
    std::ifstream in(std::string(VIDIRU_TEST_DIR) + "/fixtures/audio/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(OggClips, RealFileDecodesAndDamagedCopiesAreRefusedByName) {
    AudioClip tone;
    std::string error;
    ASSERT_TRUE(decode_ogg(fixture_bytes("tone.ogg"), tone, error)) << error;
    EXPECT_EQ(tone.channels, 1);
    EXPECT_EQ(tone.sample_rate, 22050);
    EXPECT_NEAR(tone.length(), 0.6, 0.01);
    EXPECT_GT(rms(tone), 0.1);

    // In content, a damaged copy is refused with its file name like any other broken file.
    const std::string root = test::temp_dir();
    std::filesystem::create_directories(root + "/audio");
    for (const char* name : {"tone_cut_short", "tone_bad_header", "tone_bad_setup", "tone_bad_page"}) {
        // Without options, copy_file throws if the target exists, so the directory must not
        // already hold these names.
        std::filesystem::copy_file(std::string(VIDIRU_TEST_DIR) + "/fixtures/audio/" + name + ".ogg",
                                   root + "/audio/" + name + ".ogg");
        // Clears the last message, so the checks below see only what this load wrote.
        error.clear();
        EXPECT_EQ(load_audio_clip(root, name, error), nullptr) << name;
        EXPECT_NE(error.find(root + "/audio/" + name + ".ogg: "), std::string::npos) << error;
        EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << error;
    }
}

// A damaged file may still decode, so either outcome passes as long as it is consistent: success
// must give whole frames, with the sample count a multiple of the channels, and failure must leave
// a message.
TEST(OggClips, MutatedFilesNeverCrashTheDecoder) {
    const std::string good = fixture_bytes("tone.ogg");
    // Stops here if the fixture is missing, since the loop takes remainders by its size and zero
    // would be undefined.
    ASSERT_FALSE(good.empty());
    // A fixed seed makes a failing round repeatable; the standard fixes the sequence this
    // generator produces.
    std::mt19937 random(280);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        // Between 1 and 8 writes; two may hit the same byte or write the value already there.
        const int changes = 1 + int(random() % 8);
        for (int i = 0; i < changes; ++i) bytes[random() % bytes.size()] = char(random());
        // One round in five also cuts the file, to anything from 0 to one byte less than its full
        // size, so empty input is covered too.
        if (round % 5 == 0) bytes.resize(random() % bytes.size());
        AudioClip clip;
        std::string error;
        if (decode_ogg(bytes, clip, error))
            EXPECT_EQ(clip.samples.size() % std::size_t(clip.channels), 0u);
        else
            EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClips, ScenesNameClipsByFileOrRecipeAndBrokenOnesAreRefused) {
    test::TestEngine t;
    std::string error;
    // The second load must return the same pointer, so clips are shared between callers and a
    // caller must not delete what it gets.
    AudioClip* bell = load_audio_clip(VIDIRU_CONTENT_DIR, "bell", error);
    ASSERT_TRUE(bell) << error;
    EXPECT_EQ(bell, load_audio_clip(VIDIRU_CONTENT_DIR, "bell", error));  // decoded once
    for (const char* name : {"click", "drone", "stinger", "noise", "sweep", "tone"})
        EXPECT_TRUE(load_audio_clip(VIDIRU_CONTENT_DIR, name, error)) << name << ": " << error;

    const std::string root = test::temp_dir();
    std::filesystem::create_directories(root + "/audio");
    // 1600 bytes of 16-bit mono make 800 frames, which at 8000 frames a second last the 0.1 s
    // checked below.
    std::ofstream(root + "/audio/knock.wav", std::ios::binary) << wav(1, 1, 8000, 16, std::string(1600, '\x10'));
    std::ofstream(root + "/audio/broken.wav", std::ios::binary) << "RIFF";
    // The bad key sits on the third line of the text, and the error must give that line along with
    // the file name.
    std::ofstream(root + "/audio/bad_recipe.json") << "{\n  \"kind\": \"bell\",\n  \"decay\": -1\n}\n";
    AudioClip* knock = load_audio_clip(root, "knock", error);
    ASSERT_TRUE(knock) << error;
    EXPECT_NEAR(knock->length(), 0.1, 1e-9);
    EXPECT_FALSE(load_audio_clip(root, "broken", error));
    EXPECT_NE(error.find("broken.wav: not a RIFF WAVE"), std::string::npos) << error;
    EXPECT_FALSE(load_audio_clip(root, "bad_recipe", error));
    EXPECT_NE(error.find("bad_recipe.json:3: decay"), std::string::npos) << error;
    EXPECT_FALSE(load_audio_clip(root, "missing", error));
    // The path would lead back to knock.wav, which exists, so the refusal has to come from
    // checking the name and not from a file that isn't found.
    EXPECT_FALSE(load_audio_clip(root, "../audio/knock", error));
    EXPECT_NE(error.find("not a clip name"), std::string::npos);

    // The faulty recipe stands inside the scene, on its second line, so the error must point into
    // the scene file.
    EXPECT_FALSE(load_scene_text(R"({"objects": [{"name": "a", "components": [
      {"type": "AudioSource", "clip": {"kind": "gong"}}]}]})",
                                 "s.json", "s", VIDIRU_CONTENT_DIR, error));
    EXPECT_NE(error.find("s.json:2"), std::string::npos) << error;
}

// A recipe clip knows its length at load and makes its sound only when asked (first play): the
// same samples the recipe gives made at once, whichever of two threads gets there first.
TEST(AudioClips, RecipeClipsAreMadeWhenFirstPlayedWithTheSameSound) {
    const std::string root = test::temp_dir();
    std::filesystem::create_directories(root + "/audio");
    // Repeats start every 0.25 s but last 0.3 s, so neighbours overlap by 0.05 s. The whole clip
    // lasts 2 * 0.25 + 0.3 = 0.8 s.
    const std::string recipe = R"({"kind": "noise", "duration": 0.3, "repeat": 3, "interval": 0.25, "seed": 5})";
    std::ofstream(root + "/audio/knocks.json") << recipe << "\n";
    AudioClip made_at_once;
    std::string error, pointer;
    ASSERT_TRUE(synthesise_clip(nlohmann::json::parse(recipe), made_at_once, error, pointer)) << error;

    AudioClip* knocks = load_audio_clip(root, "knocks", error);
    ASSERT_TRUE(knocks) << error;
    // Empty samples with a correct frame count show that the length is known without making the
    // sound. Code that reads the samples directly must call make_samples() first.
    EXPECT_TRUE(knocks->samples.empty());
    EXPECT_EQ(knocks->frame_count(), made_at_once.frame_count());
    EXPECT_NEAR(knocks->length(), 0.8, 1e-3);
    // Both threads ask for the samples with no lock here, so make_samples() itself must cope with
    // concurrent and repeated calls. The join has to come before the comparison, so that the
    // helper is done when the samples are read.
    std::thread helper([knocks] { knocks->make_samples(); });
    knocks->make_samples();
    helper.join();
    EXPECT_EQ(knocks->samples, made_at_once.samples);
    EXPECT_EQ(knocks->frame_count(), made_at_once.frame_count());
}

// A running engine with three sources: a looping 2 s tone, a short click loaded by name, and a
// looping noise that plays on awake but starts disabled. The pointers are borrowed from the scene
// and are valid only while it is loaded.
struct AudioScene {
    test::TestEngine t;
    Scene* s = nullptr;
    AudioSource* musik = nullptr;
    AudioSource* singkat = nullptr;
    AudioSource* langkah = nullptr;

    AudioScene() {
        // The listener pause lives in the shared backend, not in the scene, so it is cleared
        // before the scene starts and again in the destructor. The destructor also runs when a
        // failed assertion leaves a test early, which keeps the pause from leaking into the next
        // test.
        audio_backend().set_listener_paused(false);
        s = t.load_text(R"({"objects": [
          {"name": "audioSource_musik", "components": [{"type": "AudioSource", "clip": {"kind": "tone", "duration": 2}, "loop": true}]},
          {"name": "audioSource_singkat", "components": [{"type": "AudioSource", "clip": "click"}]},
          {"name": "audio_langkah_PC", "components": [{"type": "AudioSource", "clip": {"kind": "noise", "duration": 0.5}, "loop": true, "play_on_awake": true, "enabled": false}]}
        ]})");
        musik = s->find("audioSource_musik")->get_component<AudioSource>();
        singkat = s->find("audioSource_singkat")->get_component<AudioSource>();
        langkah = s->find("audio_langkah_PC")->get_component<AudioSource>();
        t.frames(1);
    }
    ~AudioScene() { audio_backend().set_listener_paused(false); }
};

TEST(AudioSource, PlaybackFollowsFrameTimePitchAndLoop) {
    AudioScene a;
    a.musik->play();
    EXPECT_TRUE(a.musik->is_playing());
    a.t.seconds(0.5);
    EXPECT_NEAR(a.musik->time(), 0.5, 1e-3);
    // Set while the source plays; the new pitch applies to the frames that follow without another
    // play().
    a.musik->pitch = 2;
    a.t.seconds(1.0);
    EXPECT_NEAR(a.musik->time(), 0.5, 1e-3);  // 0.5 + 2 s of clip wraps round the 2 s loop
    // At pitch 2 the next second covers 2 s of clip, from 0.5 to 2.5. That is past the 2 s end,
    // and without the loop the source stops there.
    a.musik->loop = false;
    a.t.seconds(1.0);
    EXPECT_FALSE(a.musik->is_playing());

    // The game's time scale does not hold audio: only the listener pause does.
    a.musik->pitch = 1;
    // Playing after the clip has run out starts from the beginning, so half a second later the
    // time is 0.5. Looping stays off from here on, but the rest of the test stays within the 2 s.
    a.musik->play();
    a.t.engine.clock().time_scale = 0;
    a.t.seconds(0.5);
    EXPECT_NEAR(a.musik->time(), 0.5, 1e-3);
    a.t.engine.clock().time_scale = 1;

    // Pause keeps the place; stop rewinds.
    a.musik->pause();
    a.t.seconds(0.5);
    EXPECT_FALSE(a.musik->is_playing());
    EXPECT_NEAR(a.musik->time(), 0.5, 1e-3);
    a.musik->un_pause();
    a.t.seconds(0.25);
    EXPECT_NEAR(a.musik->time(), 0.75, 1e-3);
    a.musik->stop();
    EXPECT_FALSE(a.musik->is_playing());
    EXPECT_EQ(a.musik->time(), 0.0);
}

TEST(AudioSource, ListenerPauseHoldsEverySourceWhereItIsAndResumes) {
    AudioScene a;
    a.musik->play();
    a.singkat->play_once(a.singkat->clip);
    // One frame is about 0.017 s, so the 0.04 s click has begun but still has some left when the
    // pause comes.
    a.t.frames(1);
    const double at = a.musik->time();
    set_audio_listener_paused(true);
    a.t.seconds(2);
    EXPECT_NEAR(a.musik->time(), at, 1e-9);
    EXPECT_TRUE(a.singkat->is_playing());  // the short click is held, not finished
    set_audio_listener_paused(false);
    a.t.seconds(0.1);
    EXPECT_NEAR(a.musik->time(), at + 0.1, 1e-3);
    EXPECT_FALSE(a.singkat->is_playing());  // the click has now run out
}

// Enabling starts a source that plays on awake, while disabling it or deactivating its object
// stops it.
TEST(AudioSource, ADisabledSourceIsSilentAndEnablingPlaysItWhenItPlaysOnAwake) {
    AudioScene a;
    EXPECT_FALSE(a.langkah->is_playing());
    a.langkah->play();  // a disabled source does not play
    EXPECT_FALSE(a.langkah->is_playing());
    a.langkah->set_enabled(true);
    EXPECT_TRUE(a.langkah->is_playing());
    a.t.frames(10);
    a.langkah->set_enabled(true);  // enabling again each frame does not restart the steps
    // Ten frames at 60 a second are about 0.167 s, well inside the 0.5 s clip, so the loop hasn't
    // wrapped. A restart would have put the time back to 0.
    EXPECT_NEAR(a.langkah->time(), 10.0 / 60, 1e-3);
    a.langkah->set_enabled(false);
    EXPECT_FALSE(a.langkah->is_playing());

    a.musik->play();
    // Puts a one-shot over the looping clip. Since is_playing() also counts one-shots, the check
    // after deactivation shows that both have stopped.
    a.musik->play_once(a.singkat->clip);
    a.s->find("audioSource_musik")->set_active(false);
    EXPECT_FALSE(a.musik->is_playing());
    a.s->find("audioSource_musik")->set_active(true);
    EXPECT_FALSE(a.musik->is_playing());  // it does not play on awake
}

TEST(AudioSource, PlayOnceLaysSoundsOverTheClipAndTheyEnd) {
    AudioScene a;
    auto& backend = audio_backend();
    // The backend is shared, so voices are counted against this starting number and not against
    // zero. The cast to a reference throws if the backend is not the headless one, which fails the
    // test.
    const std::size_t voices = dynamic_cast<HeadlessAudioBackend&>(backend).voice_count();
    a.singkat->play_once(a.singkat->clip);
    a.singkat->play_once(a.singkat->clip, 0.5f);
    EXPECT_TRUE(a.singkat->is_playing());
    // Each call adds a voice of its own, so the second click doesn't cut off the first, even
    // though both use the same clip.
    EXPECT_EQ(dynamic_cast<HeadlessAudioBackend&>(backend).voice_count(), voices + 2);
    a.t.seconds(0.1);  // the click lasts 0.04 s
    EXPECT_FALSE(a.singkat->is_playing());
    // Finished one-shots must give their voices back, or the count would grow with each sound
    // played.
    EXPECT_EQ(dynamic_cast<HeadlessAudioBackend&>(backend).voice_count(), voices);
    // A null clip is accepted and starts nothing.
    a.singkat->play_once(nullptr);
    EXPECT_FALSE(a.singkat->is_playing());
}

}  // namespace
}  // namespace vid
