/*
 * Moves the player's current revive point forward as his vehicle reaches new ones, and looks that
 * point up for revival. The progress is an index into the district's list, kept on User; the timer
 * raises it and FindRevivePoint reads it. Each point reached is followed by a save of the area and
 * an analytics event.
 */
#include "game/events/PrsCore_Revive.h"

#include <string>

#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/DisPropRevivePoint.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {
constexpr int64_t kCheckInterval = 3;
}  // namespace

std::shared_ptr<DisPropRevivePoint> PrsCore_Revive::FindRevivePoint() const {
    const District* district = AppCore::thePC_ScnArea->theDistrict.get();
    const User* user = AppCore::theUser;
    if (!district || !user) return nullptr;
    const int index = user->ccvDisPropRevivePointIndex;
    const auto& points = district->lstDisPropRevivePoints;
    // An index outside the list, such as a negative one, gives nullptr instead of a point.
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(index)];
}

void PrsCore_Revive::ResetComp(int) {
    tmcLastCheck = 0;
}

void PrsCore_Revive::timerCheck_OneSec() {
    // With the mark at second 10, the next check runs at 13.
    if (AppCore::getSecondDif(tmcLastCheck) < kCheckInterval) return;
    tmcLastCheck = AppCore::getSecond();
    User* user = AppCore::theUser;
    const MbvVehicle* vehicle = user ? user->scrVehicle.get() : nullptr;
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    const District* district = area->theDistrict.get();
    if (!vehicle || !district) return;
    // A decided fight is not saved as unfinished: a loss is never saved, and a win has
    // already named the next district.
    if (area->ccvFightResult != FightResult::NONE) return;
    const glm::vec3 pos = vehicle->transform().position();
    const auto& points = district->lstDisPropRevivePoints;
    // Only forward: points at or before the current one are never tested again.
    for (int i = user->ccvDisPropRevivePointIndex + 1; i < static_cast<int>(points.size()); ++i) {
        const DisPropRevivePoint* p = points[static_cast<size_t>(i)].get();
        // A vehicle exactly on the radius has reached the point.
        if (!p || Lib_Tools::get_Distance(pos, p->vecPos) > p->ccvRadius) continue;
        // The loop goes on after a hit, so one check can take several points. From index 1 with
        // points 2 and 4 in reach, both are saved and reported, the index ends at 4, and point 3
        // is passed over for good.
        user->ccvDisPropRevivePointIndex = i;
        area->SaveArea_For_NotFinished();
        AppCore::thePC_Analytic->SendEvent("RevivePointReached",
                                           {{"DistrictId", std::to_string(district->ccvDistrictId)},
                                            {"RevivePoint", std::to_string(i)}});
    }
}

}  // namespace ih
