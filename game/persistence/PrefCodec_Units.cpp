/*
 * Saves unit records as text, restores them and picks those that belong to one race. Encode leaves
 * out some records, so a list that goes through Encode and Decode can come back shorter. The
 * savable mark and the unit kind id are not written, so Decode leaves them as a new UnitRecord has
 * them. SelectForRace works on a list of records, not on text, and keeps its order.
 */
#include "game/persistence/PrefCodec_Units.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefText.h"
#include "game/rules/GameEnums.h"

namespace ih {

namespace {

constexpr const char* kKey = PlayerPrefKey::LAVUnits.name;

// The index counts from 0 and the warning from 1: index 11 is reported as field 12. A missing
// field gives 0 silently.
int optionalField(const std::vector<std::string_view>& f, size_t index, std::string_view record) {
    if (index >= f.size()) return 0;
    const std::optional<int> n = PrefText::ParseInt(f[index]);
    if (!n) {
        PrefText::WarnDamaged(
            kKey, record, "field " + std::to_string(index + 1) + " is not a number; it reads as 0");
        return 0;
    }
    return *n;
}

}  // namespace

std::string PrefCodec_Units::Encode(const std::vector<UnitRecord>& prmRecords) {
    std::string text;
    for (const UnitRecord& r : prmRecords) {
        if (!r.isSaveble || r.ccvUnitKindId == UnitKind::ENERGY) continue;
        auto field = [&](const std::string& value) {
            text += value;
            text += '_';
        };
        field(PrefText::FormatInt(r.ccvUnitId));
        field(PrefText::FormatInt(r.ccvRaceId));
        field(PrefText::FormatInt(r.ccvUnitKindDetailId));
        for (const float v :
             {r.vecPos.x, r.vecPos.y, r.vecPos.z, r.vecEuler.x, r.vecEuler.y, r.vecEuler.z})
            field(PrefText::FormatRounded(v));
        field(PrefText::FormatInt(r.ccvHealth));
        field(PrefText::FormatInt(r.ccvHealthMax));
        field(PrefText::FormatFlag(r.isCountedForFinishGame));
        // The patrol id is added without the field helper, so # follows it directly with no _
        // between.
        text += PrefText::FormatInt(r.ccvPatrolId);
        text += '#';
    }
    return text;
}

std::vector<UnitRecord> PrefCodec_Units::Decode(std::string_view prmPref) {
    std::vector<UnitRecord> out;
    // kRequiredFields is 11, which covers the unchecked reads f[0] to f[10]; the two later fields
    // go through optionalField, which checks the length.
    for (const PrefText::ListRecord& rec :
         PrefText::SplitRecords(kKey, prmPref, '#', '_', kRequiredFields)) {
        const auto& f = rec.fields;
        const auto id = PrefText::ParseInt(f[0]);
        const auto race = PrefText::ParseInt(f[1]);
        const auto kind = PrefText::ParseInt(f[2]);
        std::optional<float> xyz[6];
        bool numbers = id && race && kind;
        for (size_t i = 0; i < 6; ++i) {
            // Fields f[3] to f[5] are the position and f[6] to f[8] the angles, in the order
            // Encode writes them.
            xyz[i] = PrefText::ParseFloat(f[3 + i]);
            numbers = numbers && xyz[i];
        }
        const auto health = PrefText::ParseInt(f[9]);
        const auto healthMax = PrefText::ParseInt(f[10]);
        if (!numbers || !health || !healthMax) {
            PrefText::WarnDamaged(kKey, rec.text, "a field is not a number; the record is skipped");
            continue;
        }
        UnitRecord r;
        r.ccvUnitId = *id;
        r.ccvRaceId = *race;
        r.ccvUnitKindDetailId = *kind;
        r.vecPos = glm::vec3(*xyz[0], *xyz[1], *xyz[2]);
        r.vecEuler = glm::vec3(*xyz[3], *xyz[4], *xyz[5]);
        r.ccvHealth = *health;
        r.ccvHealthMax = *healthMax;
        r.isCountedForFinishGame = optionalField(f, 11, rec.text) == 1;
        r.ccvPatrolId = optionalField(f, 12, rec.text);
        out.push_back(r);
    }
    return out;
}

std::vector<UnitRecord> PrefCodec_Units::SelectForRace(const std::vector<UnitRecord>& prmRecords,
                                                       int prmMyUnitId, int prmRaceId,
                                                       int prmPlayerRaceId) {
    // Both ids must be 2 for this filter to apply. With player race 1, a call for race 2 returns
    // all its records; with player race 2, only those whose id is prmMyUnitId, and an empty list
    // if there is none.
    const bool onlyMine = prmRaceId == 2 && prmPlayerRaceId == 2;
    std::vector<UnitRecord> out;
    for (const UnitRecord& r : prmRecords) {
        if (r.ccvRaceId != prmRaceId) continue;
        if (onlyMine && r.ccvUnitId != prmMyUnitId) continue;
        out.push_back(r);
    }
    return out;
}

}  // namespace ih
