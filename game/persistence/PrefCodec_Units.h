#pragma once
// The unit list encoding: per unit, in registration order, the id, race, model, position x y z
// and Euler angles x y z (degrees; all six to 0 decimals), health, maximum health, the
// counted-for-the-fight flag and the patrol id, joined by "_" and followed by "#" (for example
// 17_1_201_-40_0_85_0_270_0_120_120_1_0#). Units that are not savable and energy units are not
// written.

#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/UnitRecord.h"

namespace ih {

class PrefCodec_Units {
  public:
    static constexpr size_t kRequiredFields = 11;

    static std::string Encode(const std::vector<UnitRecord>& prmRecords);
    // Records with fewer than eleven fields, or whose first eleven fields hold something that is
    // not a number (with a warning line), are skipped. Fields 12 and 13 are optional and read as
    // 0 when missing, or (with a warning line) when not a number: not counted, no patrol.
    static std::vector<UnitRecord> Decode(std::string_view prmPref);
    // The records to create for race `prmRaceId`, in list order: every record of that race, but
    // for race 2 while the player's race is 2 only the player's own vehicle (`prmMyUnitId`).
    static std::vector<UnitRecord> SelectForRace(const std::vector<UnitRecord>& prmRecords,
                                                 int prmMyUnitId, int prmRaceId,
                                                 int prmPlayerRaceId);
};

}  // namespace ih
