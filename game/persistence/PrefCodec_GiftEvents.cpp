/*
 * Runs the gift event list through the shared id-and-marks templates, with GiftEventRecord as the
 * record type and LAVGiftEvents as the key named in warnings.
 */
#include "game/persistence/PrefCodec_GiftEvents.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefCodec_IdMarks.h"

namespace ih {

std::string PrefCodec_GiftEvents::Encode(const std::vector<GiftEventRecord>& prmRecords) {
    return EncodeIdMarks(prmRecords);
}

std::vector<GiftEventRecord> PrefCodec_GiftEvents::Decode(std::string_view prmPref) {
    return DecodeIdMarks<GiftEventRecord>(PlayerPrefKey::LAVGiftEvents.name, prmPref);
}

}  // namespace ih
