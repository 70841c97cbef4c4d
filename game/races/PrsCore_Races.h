#pragma once
// The two races of every fight, kept for the whole process. At every area start they are
// reset and create their units; once per AI pass each race whose decision interval has
// passed takes one decision.

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <vector>

#include "game/core/ServiceBase.h"

namespace ih {

class Race;
class MbvUnit;
class DisPropRace;
struct DisPropMissionLine;
struct DisPropMissionPoint;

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
    // One race's decision: the mission-line pass over its district record (the player's race
    // over myDisPropRace, the other over enDisPropRace).
    void Decide_Area_Check_RaceMain(Race& prmRace);

    // ---- Missions (PrsCore_RacesMissions.cpp) ----
    // The decision pass over the record's mission lines: near lines call their vehicles on the
    // player; deciding lines keep their centre unit and garrison up, count down a paused
    // centre, and show or remove the advisor. At most one unit is created per decision.
    void Decide_Area_Check_MissionPoints(Race& prmRace, DisPropRace& prmDisPropRace);
    // isAllStartUnitsOk: every point holds at least its starting garrison.
    void Decide_Area_Check_MissionLine(Race& prmRace, DisPropMissionLine& prmML);
    // The advisor marker shows while the player is within 18 of the line's billboard and
    // outside the line's radius.
    void CheckAdvisor(DisPropMissionLine& prmML);
    // Units of the race and of the point's model around the point: within the line's radius
    // of its centre for a point radius of -1, else within the point's radius + 3 of the point.
    static int Count_MissionPoint_Units(const Race& prmRace, const DisPropMissionLine& prmML,
                                        const DisPropMissionPoint& prmMP);

    // ---- The goal of the fight (PrsCore_RacesGoal.cpp) ----
    // The live units of the races the player fights that count for the end of the fight, in
    // registration order: destroying every one of them wins the district.
    std::vector<MbvUnit*> Get_DecidingUnits() const;
    // How many of them are left: the enemy races' countable count, the number the fight result
    // reads.
    int Get_DecidingUnitsLeft() const;
    // The deciding unit nearest to a position; none when there is none left.
    MbvUnit* Get_Nearest_DecidingUnit(const glm::vec3& prmPos) const;

    std::map<int, std::unique_ptr<Race>> dictRaces;
    bool isDecideEnable = true;
    // Decisions taken since the process started (the headless summary reports it).
    int ccvDecideCount = 0;
    // Distance below which the advisor shows, from the line's billboard.
    static constexpr float kAdvisorDistance = 18.0f;
};

}  // namespace ih
