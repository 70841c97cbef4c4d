#pragma once
// The district's patrols: restored from the save at area start, and every two game seconds
// each patrol (on one check in two, drawn) gets a new vehicle when its old one has been gone
// long enough, or sends its live vehicle on to the next corner when it has arrived.

#include <cstdint>
#include <vector>

#include "game/core/ServiceBase.h"
#include "game/persistence/PatrolRecord.h"

namespace ih {

struct DisPropPatrol;

class PrsCore_Patrol : public ServiceBase {
  public:
    PrsCore_Patrol() : ServiceBase("PrsCore_Patrol") {}

    void ResetComp(int prmSceneType) override;
    // Applies the saved patrol list ("LAVPatrols") to the district's patrols.
    void ResetComp_For_PlayerPrefs();
    void timerCheck_OneSec() override;
    void CheckPatrol(DisPropPatrol& prmPatrol);
    DisPropPatrol* Get_Partol_By_PartolId(int prmPatrolId);
    // A vehicle of that patrol was destroyed.
    void PatrolDestroyed(int prmPatrolId);
    // Patrols whose vehicle is alive (the headless summary).
    int Get_LivePatrolCount();
    // The save's records of the district's patrols, in list order.
    std::vector<PatrolRecord> Get_PatrolRecords();

    int64_t tmcLastCheck = 0;
    int ccvInvCheck = 2;
};

}  // namespace ih
