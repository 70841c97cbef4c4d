#pragma once
// One energy capsule match of the current area: its two signs, its capsule and its state
// machine. Waiting (sign 1 counts down), ready (sign 2 says so; the notifier shows near sign
// 1), started (the player is put at the start spot, the capsule rises and the match's units
// are released), ended (the capsule was destroyed: the reward is paid, a new capsule is buried
// and the waiting begins again).

#include <cstdint>
#include <memory>

#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropMatchEnergy;
class MbvRoadSign;
class MbvBuilding;

class MatchEnergy : public std::enable_shared_from_this<MatchEnergy> {
  public:
    explicit MatchEnergy(std::shared_ptr<DisPropMatchEnergy> prmDisPropMatchEnergy)
        : theDisPropMatchEnergy(std::move(prmDisPropMatchEnergy)) {}

    // The saved marks; an end before the start is raised to the start.
    void InitTimes(int64_t prmTmcMatchStart, int64_t prmTmcMatchEnd);
    void SetMatchStatus(int prmMatchStatus);
    // A new capsule, buried, belonging to this match.
    void Gen_Building();
    // The two signs, hidden until the status shows one; each carries a text.
    void Gen_RoadSigns();
    // The match's enemy units around its centre (not saved, not deciding the fight).
    void GenUnits();
    // Sign 1: the seconds until a new capsule is ready.
    void SetTextCountDown(int64_t prmDifSec);
    int Get_Id() const;

    std::shared_ptr<DisPropMatchEnergy> theDisPropMatchEnergy;
    eng::Weak<MbvRoadSign> scrRoadSign1, scrRoadSign2;
    eng::Weak<MbvBuilding> scrBuilding;
    int ccvMatchStatus = MatchStatus::NONE;
    int64_t tmcMatchStart = 0;
    int64_t tmcMatchEnd = 0;
    // Capsules destroyed in this area (the headless summary).
    int ccvEndCount = 0;

  private:
    // Shows or hides a sign together with its shadow.
    static void ShowSign(MbvRoadSign* prmSign, bool prmIsShown);
};

}  // namespace ih
