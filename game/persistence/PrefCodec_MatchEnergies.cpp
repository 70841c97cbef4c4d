#include "game/persistence/PrefCodec_MatchEnergies.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefText.h"

namespace ih {

std::string PrefCodec_MatchEnergies::Encode(const std::vector<MatchEnergyRecord>& prmRecords) {
    std::string text;
    for (const MatchEnergyRecord& r : prmRecords) {
        text += PrefText::FormatInt(r.ccvDisPropMatchEnergyId) + "_" +
                PrefText::FormatInt(r.tmcMatchStart) + "_" + PrefText::FormatInt(r.tmcMatchEnd) +
                "#";
    }
    return text;
}

std::vector<MatchEnergyRecord> PrefCodec_MatchEnergies::Decode(std::string_view prmPref) {
    constexpr const char* key = PlayerPrefKey::LAVMatchEnergies;
    std::vector<MatchEnergyRecord> out;
    for (const PrefText::ListRecord& rec : PrefText::SplitRecords(key, prmPref, '#', '_', 3)) {
        const auto id = PrefText::ParseInt(rec.fields[0]);
        const auto start = PrefText::ParseInt64(rec.fields[1]);
        const auto end = PrefText::ParseInt64(rec.fields[2]);
        if (!id || !start || !end) {
            PrefText::WarnDamaged(key, rec.text, "a field is not a number; the record is skipped");
            continue;
        }
        out.push_back({*id, *start, *end});
    }
    return out;
}

}  // namespace ih
