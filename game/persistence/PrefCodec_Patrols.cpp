/*
 * Writes patrol records as text and rebuilds them, both in list order. Encode puts out seven
 * numbers per record and Decode reads them back by position, so the order in the two must stay the
 * same. Of the price only the three area amounts are written.
 */
#include "game/persistence/PrefCodec_Patrols.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefText.h"

namespace ih {

std::string PrefCodec_Patrols::Encode(const std::vector<PatrolRecord>& prmRecords) {
    std::string text;
    for (const PatrolRecord& r : prmRecords) {
        // The int fields are widened to int64_t because the braced list needs one element type and
        // tmcLastDestroy is 64-bit.
        for (const int64_t field :
             {int64_t{r.ccvPartolId}, int64_t{r.ccvCornerIndex}, r.tmcLastDestroy,
              int64_t{r.ccvPartolDirection}, int64_t{r.thePrice.Area_So1},
              int64_t{r.thePrice.Area_So2}, int64_t{r.thePrice.Area_So3}})
            text += PrefText::FormatInt(field) + "_";
        text += "#";
    }
    return text;
}

std::vector<PatrolRecord> PrefCodec_Patrols::Decode(std::string_view prmPref) {
    constexpr const char* key = PlayerPrefKey::LAVPatrols.name;
    std::vector<PatrolRecord> out;
    // The 7 has to cover the highest index used below, f[6], as the fields are read without a
    // bounds check.
    for (const PrefText::ListRecord& rec : PrefText::SplitRecords(key, prmPref, '#', '_', 7)) {
        const auto& f = rec.fields;
        const auto id = PrefText::ParseInt(f[0]);
        const auto corner = PrefText::ParseInt(f[1]);
        const auto lastDestroy = PrefText::ParseInt64(f[2]);
        const auto direction = PrefText::ParseInt(f[3]);
        const auto so1 = PrefText::ParseInt(f[4]);
        const auto so2 = PrefText::ParseInt(f[5]);
        const auto so3 = PrefText::ParseInt(f[6]);
        if (!id || !corner || !lastDestroy || !direction || !so1 || !so2 || !so3) {
            PrefText::WarnDamaged(key, rec.text, "a field is not a number; the record is skipped");
            continue;
        }
        PatrolRecord r;
        r.ccvPartolId = *id;
        r.ccvCornerIndex = *corner;
        r.tmcLastDestroy = *lastDestroy;
        r.ccvPartolDirection = *direction;
        r.thePrice.Area_So1 = *so1;
        r.thePrice.Area_So2 = *so2;
        r.thePrice.Area_So3 = *so3;
        out.push_back(r);
    }
    return out;
}

}  // namespace ih
