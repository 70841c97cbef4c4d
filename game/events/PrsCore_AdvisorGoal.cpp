// The goal of the fight shown in the world: a marker over every enemy unit that decides it and,
// while the player fights no mission line, an arrow around his car to the nearest of them.

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/MbvAdvisor.h"
#include "game/events/MbvGoalMarker.h"
#include "game/events/PrsCore_Advisor.h"
#include "game/races/PrsCore_Races.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

constexpr const char* kMarkerColor = "#FF3B2F";

MbvVehicle* playerVehicle() {
    MbvVehicle* v = AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
    return v && !v->gameObject().isDestroying() ? v : nullptr;
}

// A mission line is being fought while the player is inside its range or its own arrow shows.
bool isMissionLineFought() {
    const District* d =
        AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->theDistrict.get() : nullptr;
    if (!d) return false;
    for (const auto& ml : d->enDisPropRace.lstDisPropMissionLines)
        if (ml && (ml->IsPlayerInRange || ml->scrAdvisor)) return true;
    return false;
}

}  // namespace

MbvGoalMarker* PrsCore_Advisor::Gen_GoalMarker(MbvUnit* prmUnit) {
    if (!prmUnit) return nullptr;
    MbvCore_ScnArea* area = AppCore::crArea.get();
    eng::GameObject* group = area ? area->genoAdvisors.get() : nullptr;
    eng::Scene& scene = group ? group->scene() : eng::currentScene();
    eng::GameObject* go =
        scene.createObject("goGoalMarker_" + std::to_string(prmUnit->ccvUnitId), group);
    eng::GameObject* diamond = scene.createObject("goDiamond", go);
    diamond->transform().setLocalScale(glm::vec3(MbvGoalMarker::kSize));
    auto mat = std::make_shared<eng::Material>("mtrl_GoalMarker", eng::shaders::kUnlit);
    mat->setColor(Lib_Tools::GetColorFromHtml(kMarkerColor));
    mat->setRenderQueue(eng::queues::kOverlay);
    diamond->addComponent<eng::MeshRenderer>(eng::Mesh::cube(), std::move(mat));
    auto* marker = go->addComponent<MbvGoalMarker>();
    marker->goDiamond = diamond;
    marker->InitComp(prmUnit);
    dictGoalMarkers[prmUnit->ccvUnitId] = marker;
    return marker;
}

void PrsCore_Advisor::Check_GoalMarkers() {
    if (!AppCore::thePC_Races) return;
    for (auto it = dictGoalMarkers.begin(); it != dictGoalMarkers.end();)
        it = it->second ? std::next(it) : dictGoalMarkers.erase(it);
    for (MbvUnit* u : AppCore::thePC_Races->Get_DecidingUnits())
        if (!dictGoalMarkers.count(u->ccvUnitId)) Gen_GoalMarker(u);
}

void PrsCore_Advisor::Check_GoalAdvisor() {
    // Without a vehicle the arrow stays where it was, as a mission line's does.
    const MbvVehicle* player = playerVehicle();
    if (!player || !AppCore::thePC_Races) return;
    const MbvUnit* target =
        AppCore::thePC_Races->Get_Nearest_DecidingUnit(player->transform().position());
    MbvAdvisor* advisor = scrGoalAdvisor.get();
    if (!target || isMissionLineFought()) {
        if (advisor) Destroy_Advisor(advisor);
        scrGoalAdvisor = nullptr;
        return;
    }
    if (advisor)
        advisor->Set_Target(target->transform().position());
    else
        scrGoalAdvisor = Gen_Advisor(AdvisorType::GOAL_01, target->transform().position());
}

}  // namespace ih
