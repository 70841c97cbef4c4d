#include "game/persistence/PrefCodec_GiftEvents.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefText.h"

namespace ih {

std::string PrefCodec_GiftEvents::Encode(const std::vector<GiftEventRecord>& prmRecords) {
    std::string text;
    for (const GiftEventRecord& r : prmRecords) {
        text += PrefText::FormatInt(r.ccvDisPropGiftEventId) + "_" +
                PrefText::FormatInt(r.tmcGiftEventStart) + "_" +
                PrefText::FormatInt(r.tmcGiftOpen) + "#";
    }
    return text;
}

std::vector<GiftEventRecord> PrefCodec_GiftEvents::Decode(std::string_view prmPref) {
    constexpr const char* key = PlayerPrefKey::LAVGiftEvents;
    std::vector<GiftEventRecord> out;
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
