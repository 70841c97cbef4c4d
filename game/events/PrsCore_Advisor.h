#pragma once
// The mission advisors: the mission lines ask for an arrow when the player nears a line's
// billboard and remove it when he leaves or enters the line (PrsCore_Races::CheckAdvisor).

#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvAdvisor;

class PrsCore_Advisor : public ServiceBase {
  public:
    PrsCore_Advisor() : ServiceBase("PrsCore_Advisor") {}

    // An empty map; ids count from 1 again.
    void ResetComp(int prmSceneType) override;
    // "goAdvisor_" + id under the scene's advisor group, with its arrow "goArrow", the arrow
    // model "goArrowMesh" and the advice text.
    MbvAdvisor* Gen_Advisor(int prmAdvisorTypeId, const glm::vec3& prmVecTarget);
    // Leaves the map; the arrow model, the arrow and then the advisor object are destroyed.
    void Destroy_Advisor(MbvAdvisor* scrAdvisor);

    std::map<int, eng::Weak<MbvAdvisor>> dictAdvisors;
    int ccvLast_AdvisorId = 0;
};

}  // namespace ih
