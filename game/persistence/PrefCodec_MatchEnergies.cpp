/*
 * Runs the match list through the shared id-and-marks templates, with MatchEnergyRecord as the
 * record type and LAVMatchEnergies as the key named in warnings.
 */
#include "game/persistence/PrefCodec_MatchEnergies.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefCodec_IdMarks.h"

namespace ih {

std::string PrefCodec_MatchEnergies::Encode(const std::vector<MatchEnergyRecord>& prmRecords) {
    return EncodeIdMarks(prmRecords);
}

std::vector<MatchEnergyRecord> PrefCodec_MatchEnergies::Decode(std::string_view prmPref) {
    return DecodeIdMarks<MatchEnergyRecord>(PlayerPrefKey::LAVMatchEnergies.name, prmPref);
}

}  // namespace ih
