#pragma once
// The mission advisors: the mission lines ask for an arrow when the player nears a line's
// billboard and remove it when he leaves or enters the line (PrsCore_Races::CheckAdvisor).
// The goal of the fight is shown here too: a marker over every enemy unit that decides it, and,
// while no mission line is being fought, an arrow to the nearest of them.

#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvAdvisor;
class MbvGoalMarker;
class MbvUnit;

class PrsCore_Advisor : public ServiceBase {
  public:
    PrsCore_Advisor() : ServiceBase("PrsCore_Advisor") {}

    // An empty map; ids count from 1 again.
    void ResetComp(int prmSceneType) override;
    // The goal's markers and arrow follow the deciding units left.
    void timerCheck_OneSec() override;
    // "goAdvisor_" + id under the scene's advisor group, with its arrow "goArrow", the arrow
    // model "goArrowMesh" and the advice text.
    MbvAdvisor* Gen_Advisor(int prmAdvisorTypeId, const glm::vec3& prmVecTarget);
    // Leaves the map; the arrow model, the arrow and then the advisor object are destroyed.
    void Destroy_Advisor(MbvAdvisor* scrAdvisor);

    // ---- The goal of the fight ----
    // A marker over every deciding unit that has none yet ("goGoalMarker_" + unit id under the
    // advisor group).
    void Check_GoalMarkers();
    // The arrow to the nearest deciding unit: shown while the player has a vehicle, a deciding
    // unit is left and no mission line is being fought (the player inside a line's range, or a
    // line's own arrow shown); pointed anew every check.
    void Check_GoalAdvisor();
    MbvGoalMarker* Gen_GoalMarker(MbvUnit* prmUnit);

    std::map<int, eng::Weak<MbvAdvisor>> dictAdvisors;
    int ccvLast_AdvisorId = 0;
    std::map<int, eng::Weak<MbvGoalMarker>> dictGoalMarkers;  // by unit id
    eng::Weak<MbvAdvisor> scrGoalAdvisor;
};

}  // namespace ih
