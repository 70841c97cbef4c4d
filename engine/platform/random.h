#pragma once
// The one seeded random source. Range semantics of the usual game engine: an integer range
// excludes its upper bound, a float range includes it.

#include <cstdint>
#include <random>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // [minInclusive, maxExclusive); returns min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    float range(float minInclusive, float maxInclusive);
    // [0, 1].
    float value();

  private:
    uint64_t seed_ = 1;
    std::mt19937_64 gen_;
};

Random& random();

}  // namespace eng
