/*
 * Builds the scenery of the current district and looks after its switch between mesh and picture.
 * ResetComp walks the district's records through Gen_Env, which sets up the root, mesh, optional
 * picture, scale, collider, body and shadow in that order. The static tables supply the numbers
 * for each tree model, chosen by type and detail id. After that, timerCheck_OneSec passes the
 * camera distance to theLowPoly of the objects in dictEnvs, and Collision_Ammo_To_Env handles
 * ammunition hits.
 */
#include "game/world/PrsCore_Envs.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/world/MbvEnv.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldRequests.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldTemplates.h"

namespace ih {

namespace {

constexpr float kMassStill = 1000000.0f;
constexpr float kSpriteDist = 80.0f;

bool isTree(int prmEnvTypeId, int prmEnvDetialId) {
    // This range guards the three-entry tables below, which are indexed with the detail id minus
    // 1. A fourth tree needs the range and the tables for model, collider and shadow extended
    // together; otherwise it gets the neutral value 1.
    return prmEnvTypeId == EnvType::TREE && prmEnvDetialId >= 1 && prmEnvDetialId <= 3;
}

// Model factor of the three trees (palm, pine, willow); 1 for everything else.
float modelFactor(int prmEnvTypeId, int prmEnvDetialId) {
    if (!isTree(prmEnvTypeId, prmEnvDetialId)) return 1.0f;
    constexpr float f[] = {35.0f, 0.3f, 0.5f};
    return f[prmEnvDetialId - 1];
}

// Divides, leaving a zero-sized axis at zero instead of dividing by it.
float over(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

}  // namespace

void PrsCore_Envs::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    ccvLast_EnvId = 0;
    dictEnvs.clear();
    dictSources.clear();
    // goEnvs must exist before the records are walked, since Gen_Env parents to it in an area
    // scene.
    goEnvs = WorldScene::NewObject("goEnvs", WorldScene::GenoRealm());
    Gen_By_DisPropEnvs();
    AppCore::cLog(true, "ENVS ******* END ccvLast_EnvId: " + std::to_string(ccvLast_EnvId));
}

void PrsCore_Envs::Gen_By_DisPropEnvs() {
    const District* d = WorldScene::CurrentDistrict();
    if (!d) return;
    for (const auto& r : d->lstDisPropEnvs)
        if (r)
            Gen_Env(r->ccvEnvTypeId, r->ccvEnvDetailId, r->vecPos, r->quaRot, r->vecScale, false);
}

glm::vec3 PrsCore_Envs::Get_Env_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId,
                                              const glm::vec3& prmScale) {
    // The factor evens out the models' own sizes: a record scale of 2 for detail 2 gives 2 * 0.3 =
    // 0.6, times ccvScaleRatio.
    return modelFactor(prmEnvTypeId, prmEnvDetialId) * prmScale * AppCore::ccvScaleRatio;
}

glm::vec3 PrsCore_Envs::Get_EnvCollider_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId,
                                                      const glm::vec3& prmScale,
                                                      const glm::vec3& prmLocalScale) {
    glm::vec2 c(1.0f, 1.0f);  // (x and z, y)
    if (isTree(prmEnvTypeId, prmEnvDetialId)) {
        // The first number serves both x and z, the second is the height.
        constexpr glm::vec2 t[] = {{0.6f, 11.0f}, {1.0f, 15.0f}, {1.0f, 10.0f}};
        c = t[prmEnvDetialId - 1];
    }
    // Local size whose world size is the record's scale times the factor, whatever the model
    // factor folded into the object's own scale.
    return glm::vec3(over(prmScale.x * c.x, prmLocalScale.x),
                     over(prmScale.y * c.y, prmLocalScale.y),
                     over(prmScale.z * c.x, prmLocalScale.z));
}

bool PrsCore_Envs::Has_Sprite(int prmEnvTypeId, int prmEnvDetialId) {
    // Detail 1 is a tree too but has no picture, so it gets no goPoly10 and no distance setup from
    // Gen_Sprite.
    return prmEnvTypeId == EnvType::TREE && (prmEnvDetialId == 2 || prmEnvDetialId == 3);
}

glm::vec2 PrsCore_Envs::Get_Sprite_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId) {
    if (!Has_Sprite(prmEnvTypeId, prmEnvDetialId)) return glm::vec2(1.0f);
    // These sizes are local to the root, whose scale multiplies them later: with record scale 1
    // and a ccvScaleRatio of 1, the 25 of detail 2 ends up as 7.5.
    return prmEnvDetialId == 2 ? glm::vec2(25.0f, 25.0f) : glm::vec2(26.0f, 20.0f);
}

glm::vec3 PrsCore_Envs::Get_Sprite_Pos_By_Type(int prmEnvTypeId, int prmEnvDetialId) {
    if (!Has_Sprite(prmEnvTypeId, prmEnvDetialId)) return glm::vec3(0.0f);
    return prmEnvDetialId == 2 ? glm::vec3(0.0f, 11.27f, 0.0f) : glm::vec3(-0.7f, 7.0f, 0.0f);
}

float PrsCore_Envs::Get_EnvShadow_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId) {
    if (!isTree(prmEnvTypeId, prmEnvDetialId)) return 1.0f;
    // Applied on top of the root's scale, which already holds the model factor. At record scale 1
    // and ratio 1 the shadows come out at 35 * 0.15 = 5.25, 0.3 * 13 = 3.9 and 0.5 * 18 = 9, so
    // changing a model factor changes the shadow as well.
    constexpr float f[] = {0.15f, 13.0f, 18.0f};
    return f[prmEnvDetialId - 1];
}

eng::GameObject* PrsCore_Envs::Gen_Env(int prmEnvTypeId, int prmEnvDetialId,
                                       const glm::vec3& prmPos, const glm::quat& prmRot,
                                       const glm::vec3& prmScale, bool prmIsCheckEmptyPos) {
    (void)prmIsCheckEmptyPos;
    const int id = ++ccvLast_EnvId;
    eng::GameObject* go = WorldScene::NewObject("goEnv_" + std::to_string(id),
                                                WorldScene::IsAreaScene() ? goEnvs.get() : nullptr);
    go->transform().setPositionAndRotation(prmPos, prmRot);
    auto* env = go->addComponent<MbvEnv>();
    env->InitComp(id, prmEnvTypeId, prmEnvDetialId);

    eng::GameObject* body = WorldScene::NewObject("goBody", go);
    env->goBody = body;
    env->goChest = WorldScene::NewObject("goChest", body);
    GenPoly_Env(*env, prmEnvTypeId, prmEnvDetialId);

    const glm::vec3 local = Get_Env_Scale_By_Type(prmEnvTypeId, prmEnvDetialId, prmScale);
    // The scale is set once mesh and picture hang below the root, so it acts on both.
    go->transform().setLocalScale(local);
    const glm::vec3 size =
        Get_EnvCollider_Scale_By_Type(prmEnvTypeId, prmEnvDetialId, prmScale, local);
    // Centre and size are in the same local units; half the height as the centre puts the bottom
    // of the box at the root's origin.
    env->colMain =
        WorldPhysics::AddBoxCollider(go, glm::vec3(0.0f, size.y / 2.0f, 0.0f), size, true);
    env->rbUnit = WorldPhysics::AddFrozenBody(go, kMassStill);

    // The shadow copies the root's position and local scale, so both must be final by now.
    Gen_Shadow(*env, prmEnvTypeId, prmEnvDetialId);
    dictEnvs[id] = env;
    return go;
}

void PrsCore_Envs::GenPoly_Env(MbvEnv& scrEnv, int prmEnvTypeId, int prmEnvDetialId) {
    eng::GameObject* poly = WorldTemplates::InstantiateTemplate(
        Lib_TemplatePaths::Get_TemplatePath_By_EnvType(prmEnvTypeId, prmEnvDetialId),
        glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr);
    // If no template is delivered, the object goes without a mesh but still gets its collider,
    // body and shadow.
    if (poly) {
        poly->setName("goPoly70");
        scrEnv.theLowPoly.goPoly70 = poly;
        poly->setParent(scrEnv.goChest.get(), true);
        // Zeroed after attaching, so that the mesh sits at the chest's origin.
        poly->transform().setLocalPosition(glm::vec3(0.0f));
    }
    if (Has_Sprite(prmEnvTypeId, prmEnvDetialId)) Gen_Sprite(scrEnv, prmEnvTypeId, prmEnvDetialId);
}

void PrsCore_Envs::Gen_Sprite(MbvEnv& scrEnv, int prmEnvTypeId, int prmEnvDetialId) {
    eng::GameObject* lp10 = WorldScene::NewObject("goPoly10", scrEnv.goChest.get());
    scrEnv.theLowPoly.goPoly10 = lp10;
    scrEnv.theLowPoly.isCheck = true;
    // The same distance of 80 is given for both lists.
    scrEnv.theLowPoly.InitComp(true, {kSpriteDist}, {kSpriteDist});
    scrEnv.theLowPoly.isLookAt = true;

    eng::GameObject* qd = WorldMaterials::AssignMaterialToQuad(
        eng::shaders::kSprite, 20, 20, 1.0f, 1.0f,
        Lib_ImagePaths::Get_ImagePath_By_Sprite_EnvType(prmEnvTypeId, prmEnvDetialId));
    const glm::vec2 size = Get_Sprite_Scale_By_Type(prmEnvTypeId, prmEnvDetialId);
    qd->transform().setLocalScale(glm::vec3(size.x, size.y, 1.0f));
    WorldScene::SetWorldEuler(qd, glm::vec3(0.0f, 180.0f, 0.0f));
    qd->setParent(lp10, true);
    // The offset is measured from goPoly10, so it is set after the quad has been attached there.
    qd->transform().setLocalPosition(Get_Sprite_Pos_By_Type(prmEnvTypeId, prmEnvDetialId));
}

void PrsCore_Envs::Gen_Shadow(MbvEnv& scrEnv, int prmEnvTypeId, int prmEnvDetialId) {
    eng::GameObject& go = scrEnv.gameObject();
    // The shadow hangs under the common shadows group rather than under the object, so it does not
    // inherit the object's transform; position and scale are copied here by hand.
    eng::GameObject* sh = WorldScene::NewObject("goShadow_Env_" + std::to_string(scrEnv.ccvEnvId),
                                                WorldScene::GenoShadows());
    sh->transform().setPosition(go.transform().position());
    scrEnv.theLowPoly.goShadow = sh;

    eng::GameObject* qd = WorldMaterials::AssignMaterialToQuad(
        eng::shaders::kSprite, 20, 20, 1.0f, 1.0f,
        Lib_ImagePaths::Get_ImagePath_By_Shadow_EnvType(prmEnvTypeId, prmEnvDetialId));
    qd->transform().setLocalScale(go.transform().localScale() *
                                  Get_EnvShadow_Scale_By_Type(prmEnvTypeId, prmEnvDetialId));
    qd->setParent(sh, false);
    qd->transform().setLocalPosition(glm::vec3(0.0f, Lib_Tools::ccvY_Shadow, 0.0f));
    // A quad stands upright by default; the turn of 90 degrees about x lays it flat.
    WorldScene::SetWorldEuler(qd, glm::vec3(90.0f, 0.0f, 0.0f));
}

void PrsCore_Envs::timerCheck_OneSec() {
    const glm::vec3 cam = AppCore::getCamPosition();
    for (auto& [id, weak] : dictEnvs) {
        MbvEnv* env = weak.get();
        // Entries whose object is gone stay in the map and are passed over, as are those whose
        // calcType is not 1.
        if (!env || env->theLowPoly.calcType != 1) continue;
        const glm::vec3 pos = env->gameObject().transform().position();
        env->theLowPoly.CalcLowPoly(glm::distance(cam, pos), pos, cam);
    }
}

void PrsCore_Envs::Collision_Ammo_To_Env(eng::GameObject* goAmmo, eng::GameObject* prmCollider) {
    (void)prmCollider;
    if (!goAmmo) return;
    // The explosion comes first because it takes its place from the ammunition, which the next
    // call disposes of.
    WorldRequests::GenExplosion(EffectType::Explosion_Standard, goAmmo->transform().position(),
                                glm::quat(1, 0, 0, 0), glm::vec3(0.2f), nullptr);
    WorldRequests::DestroyAmmo(goAmmo);
}

}  // namespace ih
