#pragma once
// The person playing: race, interface language, the driven vehicle, strength, ammunition,
// revive point, and the small operations that credit the player (amounts earned, gifts, floating
// gains).

#include <cstdint>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/PlayerAmmo.h"
#include "game/core/UserHooks.h"
#include "game/rules/Price.h"

namespace ih {

class MbvVehicle;
class Race;

class User {
  public:
    explicit User(int prmRaceId);

    // Turkish when the device's language is Turkish, otherwise English.
    void SetLanguageByAppLang();
    // The language the settings name, or the device's when they say "system" (English in
    // developer mode).
    void SetLanguageBySettings();

    // Takes the vehicle of that unit object under the player's control. An object without a
    // vehicle changes nothing. A different vehicle driven until now is handed back first.
    void FocusToVehicle(eng::GameObject* goUnit);
    // The player has no vehicle any more; the vehicle, if any, is only forgotten.
    void FocusToFree();
    // The player has a vehicle.
    bool isFocused() const { return static_cast<bool>(scrVehicle); }

    // Adds the price to the current area amounts of the player's race, tells the area
    // (AreaObserver::OnPlayerPriceEarned: the price panel) and shows the earned amounts floating
    // there. Nothing happens without a race.
    void EarnPrice(const Price& prmPrice);

    // What a gift unit carries.
    struct GiftValues {
        int ccvDisPropGiftEventId = 0;
        int ccvGiftVal_Health = 0;
        int ccvGiftAmmo_AmmoKind = 0;
        int ccvGiftAmmo_Count = 0;
    };
    // A gift unit was taken: opens its gift event and grants the health and ammunition. A unit
    // whose gift event no longer exists grants nothing.
    template <class TGiftUnit>
    void EarnGift_By_GiftUnit(const TGiftUnit* scrGiftUnit) {
        if (scrGiftUnit == nullptr) return;
        EarnGift(GiftValues{scrGiftUnit->ccvDisPropGiftEventId, scrGiftUnit->ccvGiftVal_Health,
                            scrGiftUnit->ccvGiftAmmo_AmmoKind, scrGiftUnit->ccvGiftAmmo_Count});
    }
    void EarnGift(const GiftValues& prmGift);

    // A floating health gain at the health (or maximum-health) line of the player's own card.
    void AddSparkleToHealth(int prmValue);
    void AddSparkleToHealthMax(int prmValue);

    int RaceId = 2;
    int LangTypeId = 0;  // LangType::ENGLISH
    int UnitId = 0;
    Race* myRace = nullptr;
    eng::Weak<MbvVehicle> scrVehicle;
    int ccvPlayerMoveMode = 1;  // PlayerMoveMode::FREE_MOVE
    int ccvPlayerStrength = 0;
    int ccvDisPropRevivePointIndex = 0;
    // What the player carries: the counts of the five fire slots.
    PlayerAmmo thePlayerAmmo;

    // Wiring into the parts of the game the record calls (see UserHooks).
    static inline UserHooks theHooks;
};

}  // namespace ih
