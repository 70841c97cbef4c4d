#pragma once
// How the interface writes numbers: whole numbers with thousands separators ("1,000,000").

#include <cstdint>
#include <string>

namespace ih {

class UiNumbers {
  public:
    static std::string Whole(int64_t prmValue) {
        const bool negative = prmValue < 0;
        // Magnitude as unsigned, so the most negative value does not overflow.
        uint64_t v =
            negative ? 0 - static_cast<uint64_t>(prmValue) : static_cast<uint64_t>(prmValue);
        std::string digits = std::to_string(v);
        std::string out;
        out.reserve(digits.size() + digits.size() / 3 + 1);
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        return negative ? "-" + out : out;
    }
};

}  // namespace ih
