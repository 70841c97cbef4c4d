/*
 * Builds and removes the advisors and keeps them in a map by id. Gen_Advisor nests the objects as
 * advisor, arrow, mesh and text, so moving the advisor carries them all, while turning the arrow
 * swings the mesh around it. The type chooses only words and colours. A timer step runs the goal
 * checks, markers first.
 */
#include "game/events/PrsCore_Advisor.h"

#include <string>

#include "engine/render/text_mesh.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/events/MbvAdvisor.h"
#include "game/lang/MbvLangFollower.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/rules/FontPaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_Texture.h"
#include "game/rules/Lib_Tools.h"
#include "game/world/WorldLinesAndTexts.h"
#include "game/world/WorldScene.h"

namespace ih {

namespace {

constexpr const char* kArrowMaterial = "mtrl_Main (Instance)";
constexpr const char* kArrowColor = "#08FFD3";
constexpr const char* kTextColor = "#08FFFD";
// The goal's arrow and markers wear the enemy commanders' red.
constexpr const char* kGoalColor = "#FF3B2F";
constexpr int kTextFontSize = 25;
// The arrow stands out past the car's outline and above its roof, so that it is seen whichever
// way it points (ahead of the car it would otherwise sink into the bonnet).
constexpr float kArrowReach = 1.7f;

// Every type other than GOAL_01 gets the hive's words, and the two colour helpers below split the
// same way; a new type needs its case in all three.
const char* adviceCode(int prmAdvisorTypeId) {
    return prmAdvisorTypeId == AdvisorType::GOAL_01 ? "GOAL_ADVISER" : "MISSION_HIVE_ADVISER_01";
}

const char* arrowColor(int prmAdvisorTypeId) {
    return prmAdvisorTypeId == AdvisorType::GOAL_01 ? kGoalColor : kArrowColor;
}

const char* textColor(int prmAdvisorTypeId) {
    return prmAdvisorTypeId == AdvisorType::GOAL_01 ? kGoalColor : kTextColor;
}

}  // namespace

// Only the records are dropped here; no scene object is destroyed. Ids start from 1 again.
void PrsCore_Advisor::ResetComp(int) {
    dictAdvisors.clear();
    ccvLast_AdvisorId = 0;
    dictGoalMarkers.clear();
    scrGoalAdvisor = nullptr;
}

void PrsCore_Advisor::timerCheck_OneSec() {
    Check_GoalMarkers();
    Check_GoalAdvisor();
}

MbvAdvisor* PrsCore_Advisor::Gen_Advisor(int prmAdvisorTypeId, const glm::vec3& prmVecTarget) {
    // Raised before use, so the first id is 1 and 0 stays the value of an advisor not yet set up.
    const int id = ++ccvLast_AdvisorId;
    MbvCore_ScnArea* area = AppCore::crArea.get();
    eng::GameObject* group = area ? area->genoAdvisors.get() : nullptr;
    // Without an area group the advisor becomes a root object of the current scene.
    eng::Scene& scene = group ? group->scene() : eng::currentScene();
    eng::GameObject* go = scene.createObject("goAdvisor_" + std::to_string(id), group);
    auto* advisor = go->addComponent<MbvAdvisor>();
    advisor->InitComp(id, prmAdvisorTypeId, prmVecTarget);

    eng::GameObject* arrow = scene.createObject("goArrow", go);
    advisor->goArrow = arrow;

    const glm::quat meshRot = eng::quatFromEuler({-90.0f, 0.0f, 0.0f});
    eng::GameObject* mesh = nullptr;
    if (MbvGeneral* gen = AppCore::scrGeneral.get())
        mesh = gen->Instantiate_By_TemplatePath(Lib_MeshPaths::Get_MeshPath_By_AdvisorArrow(),
                                                glm::vec3(0.0f), meshRot, nullptr);
    // An empty object stands in for a model that could not be loaded, so the text still has its
    // parent.
    if (!mesh) mesh = scene.createObject("goArrowMesh");
    mesh->setParent(arrow, true);
    // Position and scale are set after the parenting, so they count from the arrow whatever
    // setParent carried over.
    mesh->transform().setLocalPosition({0.0f, 0.0f, kArrowReach});
    mesh->transform().setLocalScale(glm::vec3(0.35f));
    mesh->setName("goArrowMesh");
    advisor->goArrowMesh = mesh;

    eng::GameObject* goText = WorldScene::NewObject("goText", mesh);
    // The mesh's scale of 0.35 applies here too: 0.82 puts the text about 0.29 units from the
    // mesh.
    goText->transform().setLocalPosition({0.0f, 0.0f, 0.82f});
    // The negative x mirrors the text. MbvAdvisor::update points its z axis at the camera, so it
    // is seen from behind and would otherwise read backwards.
    goText->transform().setLocalScale({-0.13f, 0.13f, 0.13f});
    const std::string font = FontPaths::kTahomaBold;
    advisor->txtAdvise = WorldLinesAndTexts::AddText(
        goText, font, kTextFontSize, Lib_Tools::GetColorFromHtml(textColor(prmAdvisorTypeId)),
        eng::HorizontalAlign::Center, eng::TextAlign::MiddleCenter, "");
    // The words follow a language switch while the marker stands.
    const std::string code = adviceCode(prmAdvisorTypeId);
    // The code is captured by value because the callback outlives this call.
    MbvLangFollower::Follow(*goText, [code](eng::GameObject& prmText) {
        WorldLinesAndTexts::SetText(prmText.getComponent<eng::TextMesh>(),
                                    AppCore::thePC_Lang ? AppCore::thePC_Lang->GetSent(code) : "");
    });

    if (AppCore::theLib_Texture)
        AppCore::theLib_Texture->Set_Material_Albeo(
            mesh, kArrowMaterial, Lib_Tools::GetColorFromHtml(arrowColor(prmAdvisorTypeId)), false);

    dictAdvisors[id] = advisor;
    return advisor;
}

void PrsCore_Advisor::Destroy_Advisor(MbvAdvisor* scrAdvisor) {
    if (!scrAdvisor) return;
    // The id is read from the advisor while it still exists. Its arrow and mesh go next, and the
    // object that carries the component goes last.
    dictAdvisors.erase(scrAdvisor->ccvAdvisorId);
    scrAdvisor->Destroy_Advisor();
    eng::GameObject& go = scrAdvisor->gameObject();
    go.scene().destroy(&go);
}

}  // namespace ih
