/*
 * Converts a price to six joined amounts and back. Decode gives either all six amounts or an
 * all-zero price, never a mixture, and uses its key only to name the entry in warnings.
 */
#include "game/persistence/PrefCodec_Price.h"

#include "game/persistence/PrefText.h"

namespace ih {

std::string PrefCodec_Price::Encode(const PriceAmounts& p) {
    const int amounts[] = {p.Lobby_So1, p.Lobby_So2, p.Lobby_So3,
                           p.Area_So1,  p.Area_So2,  p.Area_So3};
    std::string text;
    for (int a : amounts) {
        // The text is empty only before the first amount, so no separator leads or trails.
        if (!text.empty()) text += '_';
        text += PrefText::FormatInt(a);
    }
    return text;
}

PriceAmounts PrefCodec_Price::Decode(std::string_view prmPref, const char* prmKey) {
    const std::vector<std::string_view> parts = PrefText::Split(prmPref, '_');
    if (parts.size() < 6) return PriceAmounts();
    int v[6];
    for (size_t i = 0; i < 6; ++i) {
        const std::optional<int> n = PrefText::ParseInt(parts[i]);
        if (!n) {
            PrefText::WarnDamaged(
                prmKey, prmPref,
                "amount " + std::to_string(i + 1) + " is not a number; the price reads as zero");
            return PriceAmounts();
        }
        v[i] = *n;
    }
    // Filled by position, so the member order of PriceAmounts must match the order Encode writes.
    return PriceAmounts{v[0], v[1], v[2], v[3], v[4], v[5]};
}

}  // namespace ih
