#pragma once
// The energy capsule matches of the current area: built at area start (their saved times
// applied when the area resumes) and checked every game second: countdowns, readiness, and the
// notifier while the player's vehicle stands near a ready capsule's first sign.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/core/ServiceBase.h"
#include "game/persistence/MatchEnergyRecord.h"

namespace ih {

struct DisPropMatchEnergy;
class MatchEnergy;

class PrsCore_MatchEnergy : public ServiceBase {
  public:
    PrsCore_MatchEnergy() : ServiceBase("PrsCore_MatchEnergy") {}

    void ResetComp(int prmSceneType) override;
    void Gen_By_DisPropMatchEnergies();
    void Gen_MatchEnergy(const std::shared_ptr<DisPropMatchEnergy>& prmDisPropMatchEnergy);
    // The saved match list ("LAVMatchEnergies"): each known match takes its two times.
    void ResetComp_For_PlayerPrefs();
    MatchEnergy* Get_MatchEnergy(int prmDisPropMatchEnergyId);
    void timerCheck_OneSec() override;
    void Check_AllMatches();
    void Check_Match(MatchEnergy& prmMatchEnergy);
    // The save's records of the matches, in creation order.
    std::vector<MatchEnergyRecord> Get_MatchRecords();
    // Matches whose capsule was destroyed at least once in this area (the headless summary).
    int Get_EndedMatchCount() const;

    // Distance to sign 1 within which a ready match shows the notifier.
    static constexpr float ccvNotifierRadius = 5.0f;
    std::map<int, std::shared_ptr<MatchEnergy>> dictMatchEnergies;
    int64_t tmcCheckMathes = 0;
    bool isShowNotifier = false;
};

}  // namespace ih
