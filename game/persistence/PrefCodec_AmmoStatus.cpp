/*
 * Turns a PlayerAmmoStatus into one line of five counts and back. Both directions are static and
 * keep no state. Decode splits the text, fills all five numbers and only then builds the status,
 * so a caller gets a complete status or nothing.
 */
#include "game/persistence/PrefCodec_AmmoStatus.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefText.h"

namespace ih {

std::string PrefCodec_AmmoStatus::Encode(const PlayerAmmoStatus& s) {
    return PrefText::FormatInt(s.valAmmo1) + ";" + PrefText::FormatInt(s.valAmmo2) + ";" +
           PrefText::FormatInt(s.valAmmo3) + ";" + PrefText::FormatInt(s.valAmmo4) + ";" +
           PrefText::FormatInt(s.valAmmo5);
}

std::optional<PlayerAmmoStatus> PrefCodec_AmmoStatus::Decode(std::string_view prmPref) {
    constexpr const char* key = PlayerPrefKey::LAVPlayerAmmoStatus.name;
    // The empty text returns here without a warning; the size check below would log one.
    if (prmPref.empty()) return std::nullopt;
    const std::vector<std::string_view> parts = PrefText::Split(prmPref, ';');
    if (parts.size() < 3) {
        PrefText::WarnDamaged(key, prmPref,
                              "fewer than three counts; the saved counts are not used");
        return std::nullopt;
    }
    int v[5];
    for (size_t i = 0; i < 5; ++i) {
        // Filling goes on to index 4 even when the text is shorter: 0;25;7 gives 0, 25, 7, 4, 4.
        // Parts after the fifth are not looked at.
        if (i >= parts.size()) {
            v[i] = kMissingCount;
            continue;
        }
        const std::optional<int> n = PrefText::ParseInt(parts[i]);
        if (n) {
            v[i] = *n;
        } else if (i < 3) {
            PrefText::WarnDamaged(key, prmPref,
                                  "count " + std::to_string(i + 1) +
                                      " is not a number; the saved counts are not used");
            return std::nullopt;
        } else {
            PrefText::WarnDamaged(key, prmPref,
                                  "count " + std::to_string(i + 1) +
                                      " is not a number; it reads as " +
                                      std::to_string(kMissingCount));
            v[i] = kMissingCount;
        }
    }
    return PlayerAmmoStatus(v[0], v[1], v[2], v[3], v[4]);
}

}  // namespace ih
