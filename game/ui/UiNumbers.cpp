#include "game/ui/UiNumbers.h"

#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"

namespace ih {

std::string UiNumbers::Whole(int64_t prmValue) {
    return Whole(prmValue, AppCore::theUser ? AppCore::theUser->LangTypeId : LangType::ENGLISH);
}

std::string UiNumbers::Whole(int64_t prmValue, int prmLangTypeId) {
    const char separator = ThousandsSeparator(prmLangTypeId);
    const bool negative = prmValue < 0;
    // Magnitude as unsigned, so the most negative value does not overflow.
    const uint64_t v =
        negative ? 0 - static_cast<uint64_t>(prmValue) : static_cast<uint64_t>(prmValue);
    const std::string digits = std::to_string(v);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

char UiNumbers::ThousandsSeparator(int prmLangTypeId) {
    // Turkish groups thousands with a point ("7.000") and keeps the comma for decimals.
    return prmLangTypeId == LangType::TURKISH ? '.' : ',';
}

}  // namespace ih
