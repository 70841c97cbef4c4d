#pragma once
// How the interface writes numbers: whole numbers with the thousands separator of the player's
// language ("1,000,000" in English, "1.000.000" in Turkish). Logs, saves and keys write plain
// digits and never come here.

#include <cstdint>
#include <string>

namespace ih {

class UiNumbers {
  public:
    // In the player's language (English before the player record exists).
    static std::string Whole(int64_t prmValue);
    // In a given language (an unknown language writes as English).
    static std::string Whole(int64_t prmValue, int prmLangTypeId);
    static char ThousandsSeparator(int prmLangTypeId);
};

}  // namespace ih
