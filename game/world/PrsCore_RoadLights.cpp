/*
 * Turns the district's light records into scene objects and answers ammunition hits on them.
 * ResetComp restarts the ids, empties the map, makes the parent object and then generates one
 * light per record. Gen_RoadLight puts the component on the root and a goBody and goChest chain
 * below it to carry the mesh, then adds a box collider, a frozen body and a shadow. The finished
 * light is entered in the map under its id.
 */
#include "game/world/PrsCore_RoadLights.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/world/MbvRoadLight.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldRequests.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldShadow.h"
#include "game/world/WorldTemplates.h"

namespace ih {

namespace {
constexpr float kLightScale = 0.5f;
constexpr float kMassStill = 1000000.0f;
}  // namespace

void PrsCore_RoadLights::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    // Ids restart at 1 with each reset, so the map is emptied too; otherwise entries of the
    // previous scene could remain under ids beyond the new count.
    ccvLast_RoadLightId = 0;
    dictRoadLights.clear();
    // Gen_RoadLight uses goRoadLights as the parent, so it has to exist before the records are
    // read.
    goRoadLights = WorldScene::NewObject("goRoadLights", WorldScene::GenoRealm());
    Gen_By_DisPropRoadLights();
}

void PrsCore_RoadLights::Gen_By_DisPropRoadLights() {
    const District* d = WorldScene::CurrentDistrict();
    // Without a current district the scene simply has no lights; the empty parent object stays.
    if (!d) return;
    for (const auto& r : d->lstDisPropRoadLights)
        if (r) Gen_RoadLight(r->ccvRoadLightTypeId, r->vecPos, r->ccvRotY, r->ccvScaleValue);
}

eng::GameObject* PrsCore_RoadLights::Gen_RoadLight(int prmRoadLightTypeId, const glm::vec3& prmPos,
                                                   float prmRotY, float prmScaleValue) {
    const int id = ++ccvLast_RoadLightId;
    // Outside an area scene the light is created without a parent.
    eng::GameObject* go =
        WorldScene::NewObject("goRoadLight_" + std::to_string(id),
                              WorldScene::IsAreaScene() ? goRoadLights.get() : nullptr);
    go->transform().setPosition(prmPos);
    auto* light = go->addComponent<MbvRoadLight>();
    light->InitComp(id, prmRoadLightTypeId, prmRotY, prmScaleValue);

    eng::GameObject* body = WorldScene::NewObject("goBody", go);
    light->goBody = body;
    light->goChest = WorldScene::NewObject("goChest", body);
    // GenPoly_RoadLight reads goChest from the component, so the chain must be assigned before
    // this call.
    GenPoly_RoadLight(*light, prmRoadLightTypeId);

    // A scale value of 1 gives a root scale of 0.5, and a value of 2 gives 1.
    go->transform().setLocalScale(glm::vec3(prmScaleValue * kLightScale));
    WorldScene::SetWorldEuler(go, glm::vec3(0.0f, prmRotY, 0.0f));
    // With its centre at 4.5 and a height of 9, the box spans y 0 to 9 in the root's own space and
    // so starts at the foot of the light.
    light->colMain = WorldPhysics::AddBoxCollider(go, glm::vec3(0.0f, 4.5f, 0.0f),
                                                  glm::vec3(0.2f, 9.0f, 0.2f), true);
    light->rbUnit = WorldPhysics::AddFrozenBody(go, kMassStill);

    Gen_Shadow(*light, prmRoadLightTypeId, glm::vec3(0.0f, 0.05f, 0.5f), glm::vec3(2.0f));
    WorldMaterials::SetMaterialColor(go, "mt_RoadLight01a_01 (Instance)",
                                     glm::vec4(0.75f, 0.75f, 0.75f, 1.0f));
    WorldMaterials::SetMaterialColor(go, "mt_RoadLight01a_02 (Instance)",
                                     glm::vec4(0.99f, 0.99f, 0.1f, 1.0f));
    dictRoadLights[id] = light;
    return go;
}

void PrsCore_RoadLights::GenPoly_RoadLight(MbvRoadLight& scrRoadLight, int prmRoadLightTypeId) {
    eng::GameObject* poly = WorldTemplates::InstantiateTemplate(
        Lib_MeshPaths::Get_MeshPath_By_RoadLightType(prmRoadLightTypeId, LowPolyLevel::POLY70),
        glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr);
    // Without a mesh the light still gets its collider, body and shadow, and goLowPoly70 is left
    // as it was.
    if (!poly) return;
    poly->setName("goLowPoly70");
    scrRoadLight.theLowPolyRoadLight.goLowPoly70 = poly;
    poly->setParent(scrRoadLight.goChest.get(), true);
    poly->transform().setLocalPosition(glm::vec3(0.0f));
}

void PrsCore_RoadLights::Gen_Shadow(MbvRoadLight& scrRoadLight, int prmRoadLightTypeId,
                                    const glm::vec3& prmPos, const glm::vec3& prmScale) {
    scrRoadLight.goShadow =
        WorldShadow::Gen("goShadow_RoadLight_" + std::to_string(scrRoadLight.ccvRoadLightId),
                         scrRoadLight.gameObject(),
                         Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadLightType(prmRoadLightTypeId),
                         prmPos, prmScale);
}

void PrsCore_RoadLights::Collision_Ammo_To_RoadLight(eng::GameObject* goAmmo,
                                                     eng::GameObject* prmCollider) {
    (void)prmCollider;
    if (!goAmmo) return;
    // The explosion takes its position from the ammunition, so it has to be requested before the
    // ammunition is destroyed.
    WorldRequests::GenExplosion(EffectType::Explosion_Standard, goAmmo->transform().position(),
                                glm::quat(1, 0, 0, 0), glm::vec3(0.2f), nullptr);
    WorldRequests::DestroyAmmo(goAmmo);
}

}  // namespace ih
