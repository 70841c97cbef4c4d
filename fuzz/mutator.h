#pragma once
// A small deterministic mutator (bit flips, interesting values, cuts, repeats, splices), for the
// replay runner of the default tests and for the decoder benchmark, which run without libFuzzer.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

class Mutator {
  public:
    explicit Mutator(uint64_t seed) : state_(seed * 2654435761u + 1) {}
    uint64_t next();
    size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
    // `in` changed in one to four places; `other` is spliced in now and then.
    std::vector<uint8_t> mutate(const std::vector<uint8_t>& in, const std::vector<uint8_t>& other);
    // Random bytes, biased toward the separators and digits of text formats.
    std::vector<uint8_t> random(size_t maxSize);

  private:
    uint64_t state_;
};

}  // namespace fuzz
