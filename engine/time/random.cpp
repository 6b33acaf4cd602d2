/*
 * Turns 32-bit engine draws into ranged integers, through one shared rejection sampler, and into
 * floats by scaling.
 */
#include "engine/time/random.h"

namespace vid {

int Random::range(int lo, int hi) { return hi <= lo ? lo : pick(lo, std::int64_t(hi) - lo); }

int Random::range_inclusive(int lo, int hi) { return hi < lo ? lo : pick(lo, std::int64_t(hi) - lo + 1); }

int Random::pick(int lo, std::int64_t count) {
    const std::uint64_t span = std::uint64_t(count);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
    std::uint64_t x;
    // With a span of 6, limit is 4294967292, so the top 4 draws are retried.
    do x = engine_();
    while (x >= limit);
    return int(std::int64_t(lo) + std::int64_t(x % span));
}

float Random::range(float lo, float hi) {
    // Dividing by the largest draw lets unit reach exactly 1.
    const double unit = double(engine_()) / 4294967295.0;
    return float(lo + (double(hi) - lo) * unit);
}

}  // namespace vid
