#pragma once
// The calls the player record makes into vehicles, races and gift events (what it tells the
// interface goes through the area's observers, AreaEvents). Those parts of the game install
// these once (the record itself is made at start-up, before most of them); a hook left empty
// makes its step a no-op, so the record works on its own in tests and before everything is
// wired.

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvVehicle;
class Price;

// A vehicle that has just been put under the player's control.
struct FocusedVehicle {
    eng::Weak<MbvVehicle> scrVehicle;
    int UnitId = 0;
};

// A floating value on the player's own unit card (AreaObserver::OnPlayerHealthSparkle).
struct HealthSparkle {
    int ccvSparkleEarnValueType = 0;  // SparkleEarnValueType
    int ccvValue = 0;
    int ccvUnitValueType = 0;  // UnitValueType: HEALTH or HEALTHMAX line of the card
    float ccvScale = 1.0f;
    glm::vec2 vecPos{0.0f};     // start, local to the line
    glm::vec2 vecTarget{0.0f};  // travel along x and y
    float spdMove = 0.0f;
};

struct UserHooks {
    // ---- Vehicles ----
    // The MbvVehicle of a unit object, switched to player control (MbvVehicle::Set_Focused(true))
    // and marked isFocusedVehicle, with its unit id. An empty handle when the object has none.
    std::function<FocusedVehicle(eng::GameObject& goUnit)> takeVehicle;
    // Hands a vehicle back to the computer: Set_Focused(false), isFocusedVehicle = false.
    std::function<void(MbvVehicle& scrVehicle)> releaseVehicle;
    // The current health (ccvHealth) of the vehicle the player drives; none without one.
    std::function<std::optional<int>()> playerVehicleHealth;

    // ---- Races ----
    // The current area amounts of the player's race (User::myRace->theSouCur_Area); null while
    // the player has no race.
    std::function<Price*()> playerAreaPrice;

    // ---- Area lifecycle ----
    // PrsCore_ScnArea::RefreshPlayerHealth: the vehicle's health, capped at its maximum.
    std::function<void(int prmHealth)> refreshPlayerHealth;

    // ---- Gift events ----
    // PrsCore_GiftEvents::Get_GiftEvent(id) and, when found, its tmcGiftOpen = prmSecond.
    // False when there is no such event.
    std::function<bool(int prmGiftEventId, int64_t prmSecond)> openGiftEvent;
};

}  // namespace ih
