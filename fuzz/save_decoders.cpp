/*
 * Hands one text to one of ten decoders, picked by number, and reduces the result to a count. The
 * modulo lets a caller pass any byte: 23 picks 3, the patrols, and 250 picks 0, the price.
 */
#include "fuzz/save_decoders.h"

#include "game/persistence/PrefCodec_AmmoStatus.h"
#include "game/persistence/PrefCodec_GiftEvents.h"
#include "game/persistence/PrefCodec_MatchEnergies.h"
#include "game/persistence/PrefCodec_Patrols.h"
#include "game/persistence/PrefCodec_Portals.h"
#include "game/persistence/PrefCodec_Price.h"
#include "game/persistence/PrefCodec_Strength.h"
#include "game/persistence/PrefCodec_Units.h"
#include "game/persistence/PrefText.h"

namespace fuzz {

size_t decodeSave(uint8_t which, std::string_view text) {
    using namespace ih;
    switch (which % kSaveDecoderCount) {
        case 0:
            return static_cast<size_t>(PrefCodec_Price::Decode(text).Area_So1 != 0);
        case 1:
            return PrefCodec_AmmoStatus::Decode(text).has_value();
        case 2:
            return PrefCodec_Strength::Decode(text).has_value();
        case 3:
            return PrefCodec_Patrols::Decode(text).size();
        case 4:
            return PrefCodec_Portals::Decode(text).size();
        case 5: {
            const auto units = PrefCodec_Units::Decode(text);
            // The selection runs on what was just decoded, so odd values that got through decoding
            // reach it too; 5 units with 2 selected give 7.
            return units.size() + PrefCodec_Units::SelectForRace(units, 7, 2, 2).size();
        }
        case 6:
            return PrefCodec_MatchEnergies::Decode(text).size();
        case 7:
            return PrefCodec_GiftEvents::Decode(text).size();
        case 8:  // LAVSecond
            return PrefText::ParseInt64(text).has_value();
        // Only 9 lands here while the count is 10; after raising the count, a number without its
        // own case would repeat this split.
        default:  // MyDistricts
            return PrefText::Split(text, ';').size();
    }
}

}  // namespace fuzz
