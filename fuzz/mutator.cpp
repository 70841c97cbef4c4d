/*
 * Makes test inputs from pseudo-random choices: mutate() applies one to four edits to a copy of an
 * input, each working on the result of the one before, and random() builds an input from nothing.
 * next() depends on state_ alone, so equal starting states repeat the same sequence.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <string>

namespace fuzz {

namespace {

constexpr uint8_t kInteresting[] = {0,   1,   0x7f, 0x80, 0xff, '0',  '9', '-', '_', '#',
                                    ';', ',', '(',  ')',  ' ',  '\n', '"', '{', '[', '.'};

}  // namespace

// state_ must not be zero: each step only xors it with shifts of itself, so zero would stay zero.
uint64_t Mutator::next() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 2685821657736338717ULL;
}

std::vector<uint8_t> Mutator::mutate(const std::vector<uint8_t>& in,
                                     const std::vector<uint8_t>& other) {
    std::vector<uint8_t> out = in;
    const int edits = 1 + static_cast<int>(below(4));
    for (int e = 0; e < edits; ++e) {
        // Bit flips and splices own two of the eight numbers each, the other edits one.
        switch (below(8)) {
            case 0:
            case 1:  // flip a bit
                if (!out.empty()) out[below(out.size())] ^= uint8_t(1u << below(8));
                break;
            case 2:  // an interesting byte
                if (!out.empty()) out[below(out.size())] = kInteresting[below(sizeof kInteresting)];
                break;
            case 3: {  // a big number where a field was
                static const char* const kNumbers[] = {
                    "2147483647", "-2147483648", "9223372036854775807",
                    "1e308",      "nan",         "4294967296",
                    "-1",         "65535"};
                const char* n = kNumbers[below(8)];
                // The extra position allows appending, and gives an empty input a valid place to
                // insert.
                const size_t at = below(out.size() + 1);
                out.insert(out.begin() + long(at), n, n + std::char_traits<char>::length(n));
                break;
            }
            case 4:  // cut short
                if (!out.empty()) out.resize(below(out.size()));
                break;
            case 5: {  // remove a range
                if (out.empty()) break;
                const size_t a = below(out.size());
                // The range stays inside the data: with 10 bytes and a = 7, at most 3 are removed.
                const size_t n = 1 + below(std::min<size_t>(out.size() - a, 64));
                out.erase(out.begin() + long(a), out.begin() + long(a + n));
                break;
            }
            case 6: {  // repeat a range
                // Inputs above 1 MiB are not repeated further; one repeat adds at most 8 × 64 =
                // 512 bytes.
                if (out.empty() || out.size() > (1u << 20)) break;
                const size_t a = below(out.size());
                const size_t n = 1 + below(std::min<size_t>(out.size() - a, 64));
                // Copied first, because inserting into `out` can move the bytes being repeated.
                std::vector<uint8_t> piece(out.begin() + long(a), out.begin() + long(a + n));
                const size_t times = 1 + below(8);
                for (size_t t = 0; t < times; ++t)
                    out.insert(out.begin() + long(a), piece.begin(), piece.end());
                break;
            }
            default: {  // splice in a piece of another input
                if (other.empty()) break;
                const size_t a = below(other.size());
                const size_t n = 1 + below(std::min<size_t>(other.size() - a, 256));
                const size_t at = below(out.size() + 1);
                out.insert(out.begin() + long(at), other.begin() + long(a),
                           other.begin() + long(a + n));
                break;
            }
        }
    }
    return out;
}

std::vector<uint8_t> Mutator::random(size_t maxSize) {
    std::vector<uint8_t> out(below(maxSize + 1));
    // About one byte in three comes from the table, so digits and punctuation turn up more often
    // than in uniform noise.
    for (uint8_t& b : out)
        b = below(3) == 0 ? kInteresting[below(sizeof kInteresting)] : uint8_t(next());
    return out;
}

}  // namespace fuzz
