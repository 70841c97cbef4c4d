/*
 * Keeps the player's own state and credits the player with what is earned. Vehicles, race amounts,
 * gift events and health changes are reached through theHooks, while the interface is told through
 * AreaEvents. A gift takes the longest path: its event has to open first, then health goes through
 * the lifecycle hook and ammunition into thePlayerAmmo. The constructor settles the language at
 * once, so PlayerSettings must be usable before a User is made.
 */
#include "game/core/User.h"

#include <limits>
#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/persistence/PlayerSettings.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Market.h"

namespace ih {

namespace {

// How a health gain floats on the player's card.
constexpr float kSparkleScale = 0.7f;
constexpr glm::vec2 kSparkleStart{120.0f, 0.0f};
// An offset from the start, not an end point: x runs from 120 to 80.
constexpr glm::vec2 kSparkleTravel{-40.0f, 0.0f};
constexpr float kSparkleSpeed = 250.0f;

// Adds in 64 bits, because overflow of a signed int is undefined. INT_MAX - 5 plus 10 gives
// INT_MAX instead of wrapping to a negative health.
int addCapped(int a, int b) {
    const long long s = static_cast<long long>(a) + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

void addHealthSparkle(int prmUnitValueType, int prmSparkleEarnValueType, int prmValue) {
    HealthSparkle s;
    s.ccvSparkleEarnValueType = prmSparkleEarnValueType;
    s.ccvValue = prmValue;
    s.ccvUnitValueType = prmUnitValueType;
    s.ccvScale = kSparkleScale;
    s.vecPos = kSparkleStart;
    s.vecTarget = kSparkleTravel;
    s.spdMove = kSparkleSpeed;
    // The lambda refers to the local s, so it must not be kept beyond this call.
    AreaEvents::Publish([&s](AreaObserver& o) { o.OnPlayerHealthSparkle(s); });
}

}  // namespace

User::User(int prmRaceId) : RaceId(prmRaceId) {
    SetLanguageBySettings();
}

void User::SetLanguageByAppLang() {
    LangTypeId = eng::device().systemLanguage() == eng::SystemLanguage::Turkish ? LangType::TURKISH
                                                                                : LangType::ENGLISH;
}

void User::SetLanguageBySettings() {
    switch (PlayerSettings::Get().GetLanguage()) {
        case PlayerSettings::Language::English:
            LangTypeId = LangType::ENGLISH;
            break;
        case PlayerSettings::Language::Turkish:
            LangTypeId = LangType::TURKISH;
            break;
        default:
            SetLanguageByAppLang();
            break;
    }
    // Development builds read English whatever the device or the settings say.
    if (AppCore::isDeveloperMode) LangTypeId = LangType::ENGLISH;
}

// Takes the new vehicle before giving up the old one, so a failed take leaves the record as it
// was. The old pointer is read first because the handle is overwritten below.
void User::FocusToVehicle(eng::GameObject* goUnit) {
    if (goUnit == nullptr || !theHooks.takeVehicle) return;
    MbvVehicle* previous = scrVehicle.get();
    FocusedVehicle taken = theHooks.takeVehicle(*goUnit);
    if (!taken.scrVehicle) return;
    // Taking the vehicle already driven must not release it, or the control just given would be
    // undone.
    if (previous != nullptr && previous != taken.scrVehicle.get() && theHooks.releaseVehicle)
        theHooks.releaseVehicle(*previous);
    scrVehicle = taken.scrVehicle;
    UnitId = taken.UnitId;
    ccvPlayerMoveMode = PlayerMoveMode::FOCUSED_TO_VEHICLE;
}

void User::FocusToFree() {
    UnitId = 0;
    ccvPlayerMoveMode = PlayerMoveMode::FREE_MOVE;
    scrVehicle.reset();
}

void User::EarnPrice(const Price& prmPrice) {
    Price* cur = theHooks.playerAreaPrice ? theHooks.playerAreaPrice() : nullptr;
    if (cur == nullptr) return;  // no race to earn for
    Lib_Market::Earn(*cur, prmPrice);
    const int raceId = RaceId;
    // Published after the amounts change, so an observer that reads them finds the new total.
    AreaEvents::Publish(
        [raceId, &prmPrice](AreaObserver& o) { o.OnPlayerPriceEarned(raceId, prmPrice); });
}

// The event is opened before anything is granted; an empty hook or a false answer drops the whole
// gift.
void User::EarnGift(const GiftValues& prmGift) {
    if (!theHooks.openGiftEvent ||
        !theHooks.openGiftEvent(prmGift.ccvDisPropGiftEventId, AppCore::getSecond()))
        return;

    if (prmGift.ccvGiftVal_Health > 0) {
        // The area lifecycle caps the raised health at the vehicle's maximum.
        const std::optional<int> health =
            theHooks.playerVehicleHealth ? theHooks.playerVehicleHealth() : std::nullopt;
        // With health 80 and a gift of 50 this asks for 130, which the hook then cuts to the
        // vehicle's maximum.
        if (health && theHooks.refreshPlayerHealth)
            theHooks.refreshPlayerHealth(addCapped(*health, prmGift.ccvGiftVal_Health));
        AddSparkleToHealth(prmGift.ccvGiftVal_Health);
    }

    eng::log::info(
        "EarnGift_By_GiftUnit AmmoKind: " + std::to_string(prmGift.ccvGiftAmmo_AmmoKind) +
        " Count: " + std::to_string(prmGift.ccvGiftAmmo_Count));

    if (prmGift.ccvGiftAmmo_AmmoKind != AmmoKind::NONE && prmGift.ccvGiftAmmo_Count > 0)
        thePlayerAmmo.AddToCount(prmGift.ccvGiftAmmo_AmmoKind, prmGift.ccvGiftAmmo_Count);
}

void User::AddSparkleToHealth(int prmValue) {
    addHealthSparkle(UnitValueType::HEALTH, SparkleEarnValueType::MAINTENANCE, prmValue);
}

void User::AddSparkleToHealthMax(int prmValue) {
    // The maximum-health line is the shield line: a shield gain carries the shield icon.
    addHealthSparkle(UnitValueType::HEALTHMAX, SparkleEarnValueType::STRENGTH, prmValue);
}

}  // namespace ih
