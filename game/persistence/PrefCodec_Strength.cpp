/*
 * Writes the strength as a decimal number and reads it back; the empty text gives nothing
 * silently, while text that does not parse gives nothing and a warning.
 */
#include "game/persistence/PrefCodec_Strength.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefText.h"

namespace ih {

std::string PrefCodec_Strength::Encode(int prmStrength) {
    return PrefText::FormatInt(prmStrength);
}

std::optional<int> PrefCodec_Strength::Decode(std::string_view prmPref) {
    if (prmPref.empty()) return std::nullopt;
    const std::optional<int> n = PrefText::ParseInt(prmPref);
    if (!n)
        PrefText::WarnDamaged(PlayerPrefKey::LAVPlayerStrength.name, prmPref,
                              "not a number; the saved strength is not used");
    return n;
}

}  // namespace ih
