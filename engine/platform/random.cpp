#include "engine/platform/random.h"

namespace eng {

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection sampling keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 bits of mantissa, divided by 2^24 - 1, so both 0 and 1 can come out.
    const uint64_t r = gen_() >> 40;
    return static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float lo, float hi) {
    const float v = value();
    return lo + (hi - lo) * v;
}

Random& random() {
    static Random instance;
    return instance;
}

}  // namespace eng
