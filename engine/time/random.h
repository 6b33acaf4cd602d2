#pragma once
// The game's random source, seedable for deterministic headless runs (--seed).
#include <cstdint>
#include <random>

namespace vid {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }

    // Integer in [lo, hi): the upper end is excluded (an empty range gives lo).
    int range(int lo, int hi);
    // Integer in [lo, hi], both ends included.
    int range_inclusive(int lo, int hi);
    // Float in [lo, hi], both ends included.
    float range(float lo, float hi);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    int pick(int lo, std::int64_t count);  // lo plus a uniform value in [0, count)
    std::mt19937 engine_;
};

}  // namespace vid
