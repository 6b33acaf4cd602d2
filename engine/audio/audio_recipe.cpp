/*
 * Turns a JSON recipe into 16-bit mono samples. The recipe is first checked and completed with its
 * kind's defaults, then one sounding is rendered, added into a mix at each repeat, scaled and
 * converted. Of the two entry points, one does all this at once, while the other checks now and
 * leaves the rendering to a closure holding its own copy of the recipe. Both leave the clip
 * untouched when the recipe is refused.
 */
#include "engine/audio/audio_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace vid {
namespace {

constexpr int sample_rate = 22050;
constexpr double max_length = 60.0;  // a recipe never holds more than a minute of sound
constexpr double two_pi = 2.0 * std::numbers::pi;

enum class Kind { click, bell, drone, stinger, noise, sweep, tone };

// Zero stands for "not given" in the frequencies, decay and interval. read_recipe replaces it
// where it matters, except in frequency_end, which render resolves for sweeps.
struct Recipe {
    std::string kind;
    Kind form = Kind::tone;
    double duration = 0;
    double frequency = 0;
    double frequency_end = 0;
    double volume = 0.8;
    double decay = 0;
    unsigned seed = 1;
    int repeat = 1;
    double interval = 0;
};

struct KindDefaults {
    Kind form;
    double duration, frequency, decay;
};

const std::map<std::string, KindDefaults>& kinds() {
    static const std::map<std::string, KindDefaults> table = {
        {"click", {Kind::click, 0.04, 2200, 0.008}}, {"bell", {Kind::bell, 2.0, 660, 0.6}},
        {"drone", {Kind::drone, 4.0, 55, 0}},        {"stinger", {Kind::stinger, 1.6, 220, 0.5}},
        {"noise", {Kind::noise, 0.4, 0, 0.12}},      {"sweep", {Kind::sweep, 1.2, 500, 0}},
        {"tone", {Kind::tone, 0.5, 440, 0}},
    };
    return table;
}

// A gentle start and end so no sound clicks where it is cut.
double edge_fade(double t, double length) {
    constexpr double fade = 0.004;
    // Rises from 0 to 1 over the first 4 ms and mirrors that at the end: 0.25 at 1 ms. A sound
    // shorter than 8 ms never reaches full level.
    return std::min({1.0, t / fade, (length - t) / fade});
}

double render(const Recipe& r, double t, std::mt19937& noise) {
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    const double f = r.frequency;
    // The level drops to about 37% after each `decay` seconds; only the click, stinger and noise
    // use this factor.
    const double fall = r.decay > 0 ? std::exp(-t / r.decay) : 1.0;
    if (r.form == Kind::click) return (0.6 * std::sin(two_pi * f * t) + 0.4 * white(noise)) * fall;
    if (r.form == Kind::bell) {
        static const double partials[][2] = {{1.0, 1.0}, {2.76, 0.55}, {5.40, 0.3}, {8.93, 0.15}};
        double v = 0;
        // Higher partials die sooner, as each one's time constant is decay * 4 / ratio: with decay
        // 0.6 the lowest takes 2.4 s, the highest about 0.27 s.
        for (const auto& p : partials)
            v += p[1] * std::sin(two_pi * f * p[0] * t) * std::exp(-t * p[0] / (r.decay * 4));
        return 0.5 * v * std::min(1.0, t / 0.002);
    }
    if (r.form == Kind::drone) {
        // Whole cycles of the beat over the length keep the loop seamless.
        const double beat = std::max(1.0, std::round(r.duration / 2.0)) / r.duration;
        // At 4 s the beat is round(4 / 2) / 4 = 0.5 Hz, two whole cycles; a drone shorter than 3 s
        // gets exactly one.
        const double v = std::sin(two_pi * f * t) + 0.5 * std::sin(two_pi * f * 1.5 * t) +
                         0.3 * std::sin(two_pi * f * 2.0 * t + std::sin(two_pi * beat * t));
        return 0.5 * v * (0.75 + 0.25 * std::sin(two_pi * beat * t));
    }
    if (r.form == Kind::stinger) {
        const double v = std::sin(two_pi * f * t) + std::sin(two_pi * f * 1.06 * t) + std::sin(two_pi * f * 1.414 * t) +
                         0.5 * std::sin(two_pi * f * 4.1 * t);
        return 0.3 * v * fall * std::min(1.0, t / 0.003);
    }
    if (r.form == Kind::noise) return white(noise) * fall;
    if (r.form == Kind::sweep) {
        // The phase integrates the gliding frequency; a fast wobble and a bright edge make it raw.
        const double end = r.frequency_end > 0 ? r.frequency_end : f * 2.5;
        // The pitch follows f * exp(k * t), which reaches `end` at t = duration.
        const double k = std::log(end / f) / r.duration;
        // Phase counts cycles, not radians. When both frequencies are equal k is 0, so the first
        // term vanishes and f * t takes over, avoiding a division by zero.
        const double phase = f * (std::exp(k * t) - 1.0) / (k != 0 ? k : 1.0) + (k == 0 ? f * t : 0.0);
        const double wobble = 0.04 * std::sin(two_pi * 7.0 * t);
        const double x = std::sin(two_pi * phase * (1.0 + wobble));
        const double v = std::tanh(3.0 * x) * 0.7 + 0.15 * white(noise);
        return v * std::min(1.0, t / 0.05) * std::min(1.0, (r.duration - t) / 0.3);
    }
    return std::sin(two_pi * f * t);  // tone
}

// An absent key succeeds and leaves `out` alone, so the caller's default survives. `pointer` stays
// on the last key found, even on success.
bool number(const nlohmann::json& j, const char* key, double lo, double hi, double& out, std::string& error,
            std::string& pointer) {
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    pointer = std::string("/") + key;
    if (!v.is_number()) {
        error = std::string(key) + ": expected a number";
        return false;
    }
    const double d = v.get<double>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(d >= lo && d <= hi)) {
        error = std::string(key) + ": " + std::to_string(d) + " is outside " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    out = d;
    return true;
}

bool read_recipe(const nlohmann::json& recipe, Recipe& r, std::string& error, std::string& pointer) {
    pointer.clear();
    if (!recipe.is_object()) {
        error = "a recipe is an object";
        return false;
    }
    static const std::set<std::string> keys = {"kind",  "duration", "frequency", "frequency_end", "volume",
                                               "decay", "seed",     "repeat",    "interval"};
    for (auto& [key, value] : recipe.items()) {
        if (!keys.count(key)) {
            pointer = "/" + key;
            error = "unknown key \"" + key + "\" in a sound recipe";
            return false;
        }
    }
    pointer = "/kind";
    if (!recipe.contains("kind") || !recipe["kind"].is_string()) {
        pointer.clear();
        error = "kind: a recipe needs a \"kind\" (click, bell, drone, stinger, noise, sweep or tone)";
        return false;
    }
    r.kind = recipe["kind"].get<std::string>();
    const auto kind = kinds().find(r.kind);
    if (kind == kinds().end()) {
        error = "kind: unknown kind \"" + r.kind + "\" (click, bell, drone, stinger, noise, sweep or tone)";
        return false;
    }
    // The defaults must be in place before the fields are read, since number() overwrites only
    // what the recipe gives.
    r.form = kind->second.form;
    r.duration = kind->second.duration;
    r.frequency = kind->second.frequency;
    r.decay = kind->second.decay;
    // Read as doubles to share number(); the casts below drop any fraction, so a repeat of 2.7
    // gives 2.
    double seed = 1, repeat = 1;
    if (!number(recipe, "duration", 0.001, max_length, r.duration, error, pointer) ||
        !number(recipe, "frequency", 1, 10000, r.frequency, error, pointer) ||
        !number(recipe, "frequency_end", 1, 10000, r.frequency_end, error, pointer) ||
        !number(recipe, "volume", 0, 1, r.volume, error, pointer) ||
        !number(recipe, "decay", 0.0005, max_length, r.decay, error, pointer) ||
        !number(recipe, "seed", 0, 4294967295.0, seed, error, pointer) ||
        !number(recipe, "repeat", 1, 1000, repeat, error, pointer) ||
        !number(recipe, "interval", 0, max_length, r.interval, error, pointer))
        return false;
    if (r.frequency == 0) r.frequency = 440;  // noise has no pitch; keep the maths defined
    // The bell divides by decay, so it must not stay zero.
    if (r.decay == 0) r.decay = r.duration;
    r.seed = unsigned(seed);
    r.repeat = int(repeat);
    // Without an interval the repeats follow back to back: three of 0.5 s last 1.5 s.
    if (r.repeat > 1 && r.interval <= 0) r.interval = r.duration;
    // The last repeat starts after repeat - 1 intervals. A 0.04 s click repeated 1000 times every
    // 0.1 s comes to 99.94 s and is refused.
    const double total = r.interval * (r.repeat - 1) + r.duration;
    if (total > max_length) {
        pointer = "/repeat";
        error = "repeat: the sound would last " + std::to_string(total) + " s, more than a minute";
        return false;
    }
    pointer.clear();
    return true;
}

// Both the length promised to a deferred clip and the mix buffer come from here, so they agree.
// Three 0.5 s sounds at 0.25 s intervals last 1 s, 22050 frames.
std::size_t frames_of(const Recipe& r) {
    return std::size_t(std::ceil((r.interval * (r.repeat - 1) + r.duration) * sample_rate));
}

void make_samples(const Recipe& r, std::vector<std::int16_t>& samples) {
    std::vector<float> mix(frames_of(r), 0.0f);
    // Seeded from the recipe and drawn from in frame order, so a recipe renders the same noise
    // each time.
    std::mt19937 noise(r.seed);
    const std::size_t one = std::size_t(std::ceil(r.duration * sample_rate));
    std::vector<float> single(one);
    for (std::size_t i = 0; i < one; ++i) {
        const double t = double(i) / sample_rate;
        // Drones loop: their ends must meet without a fade.
        const double edge = r.form == Kind::drone ? 1.0 : edge_fade(t, r.duration);
        single[i] = float(render(r, t, noise) * edge);
    }
    // Each repeat is a copy of the one rendering, and copies overlap by adding when the interval
    // is shorter than the duration. The bound on mix.size() is needed because start and length are
    // rounded separately and can together overrun the end.
    for (int n = 0; n < r.repeat; ++n) {
        const std::size_t start = std::size_t(std::llround(n * r.interval * sample_rate));
        for (std::size_t i = 0; i < one && start + i < mix.size(); ++i) mix[start + i] += single[i];
    }
    samples.resize(mix.size());
    // Volume applies to the finished mix, and clamping comes before the conversion so loud
    // overlaps flatten instead of wrapping: a sum of 1.8 at volume 0.8 is 1.44, stored as 32767.
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = std::int16_t(std::lround(std::clamp(double(mix[i]) * r.volume, -1.0, 1.0) * 32767.0));
}

}  // namespace

bool synthesise_clip(const nlohmann::json& recipe, AudioClip& out, std::string& error, std::string& pointer) {
    Recipe r;
    if (!read_recipe(recipe, r, error, pointer)) return false;
    out.sample_rate = sample_rate;
    out.channels = 1;
    make_samples(r, out.samples);
    return true;
}

bool prepare_recipe_clip(const nlohmann::json& recipe, AudioClip& out, std::string& error, std::string& pointer) {
    Recipe r;
    if (!read_recipe(recipe, r, error, pointer)) return false;
    out.sample_rate = sample_rate;
    out.channels = 1;
    // The recipe is captured by value because the closure runs after this function's local is
    // gone.
    out.make_later(frames_of(r), [r](std::vector<std::int16_t>& samples) { make_samples(r, samples); });
    return true;
}

}  // namespace vid
