#pragma once
// The two races of every fight, kept for the whole process. At every area start they are
// reset and create their units; once per AI pass each race whose decision interval has
// passed takes one decision.

#include <map>
#include <memory>

#include "game/core/ServiceBase.h"

namespace ih {

class Race;

class PrsCore_Races : public ServiceBase {
  public:
    PrsCore_Races();
    ~PrsCore_Races() override;

    // Races 1 and 2; the player record's race; the player record's amounts hook.
    void InitComp() override;
    void ResetComp(int prmSceneType) override;
    // The races' reset keeps the name the rest of the game uses for it.
    void Reset_Comp(int prmSceneType) { ResetComp(prmSceneType); }

    void addRace(int prmRaceId);
    Race* get_Race_By_RaceId(int prmRaceId) const;
    // The AI pass: each race whose clock has run 2 game seconds decides.
    void Ai_Main_Races();
    // One race's decision: the mission-line pass over its district record.
    void Decide_Area_Check_RaceMain(Race& prmRace);

    std::map<int, std::unique_ptr<Race>> dictRaces;
    bool isDecideEnable = true;
    // Decisions taken in this process (the mission-line pass counts them until it exists).
    int ccvDecideCount = 0;
};

}  // namespace ih
