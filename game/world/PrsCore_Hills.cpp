/*
 * Places four scaled hill meshes around the map when an area scene is reset; other scene types get
 * none. ResetComp creates the parent object first and then calls Gen_Hill once per position.
 * Gen_Hill takes its size factor and collider box from GetDefValues_By_EnvType and multiplies the
 * caller's scale by that factor, so neither number alone is the final size.
 */
#include "game/world/PrsCore_Hills.h"

#include <string>

#include "engine/render/material.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldTemplates.h"

namespace ih {

void PrsCore_Hills::ResetComp(int prmSceneType) {
    if (prmSceneType != SceneType::AREA) return;
    goHills = WorldScene::NewObject("goHills", WorldScene::GenoRealm());
    const glm::quat none(1, 0, 0, 0);
    const glm::vec3 scale(300.0f, 250.0f, 300.0f);
    // The y of -1 is used as given, because Gen_Hill replaces only a y of exactly 0.
    for (const glm::vec3& pos : {glm::vec3(0, -1, 4000), glm::vec3(0, -1, -4500),
                                 glm::vec3(4000, -1, 0), glm::vec3(-4000, -1, 0)})
        Gen_Hill(EnvType::HILL, 1, pos, none, scale, false);
}

void PrsCore_Hills::GetDefValues_By_EnvType(int prmEnvType, int prmEnvDetialId, glm::vec3& vecScale,
                                            glm::vec3& vecColSize, glm::vec3& vecColCenter) {
    if (prmEnvType == EnvType::HILL && prmEnvDetialId == 1) {
        vecScale = glm::vec3(2.0f, 0.9f, 2.0f);
        vecColSize = glm::vec3(10.2f, 3.0f, 10.2f);
        vecColCenter = glm::vec3(0.0f, 1.5f, 0.0f);
        return;
    }
    // Other pairs fall back to a unit scale and a unit box, so the three outputs are filled on
    // both paths.
    vecScale = glm::vec3(1.0f);
    vecColSize = glm::vec3(1.0f);
    vecColCenter = glm::vec3(0.0f);
}

eng::GameObject* PrsCore_Hills::Gen_Hill(int prmEnvType, int prmEnvDetialId,
                                         const glm::vec3& prmPos, const glm::quat& prmRot,
                                         const glm::vec3& prmScale, bool prmIsAddCollider) {
    const int id = ++ccvLast_HillId;
    eng::GameObject* go = WorldScene::NewObject("goHill_" + std::to_string(id), goHills.get());
    glm::vec3 pos = prmPos;
    if (pos.y == 0.0f) pos.y = Lib_Tools::ccvY_Hill;  // just below the ground, never level with it
    go->transform().setPosition(pos);

    const std::string path =
        Lib_MeshPaths::Get_MeshPath_By_EnvType(prmEnvType, prmEnvDetialId, LowPolyLevel::POLY70);
    // The mesh hangs under go with a local position of zero, so the scale and rotation set on go
    // below apply to it as well.
    if (eng::GameObject* mesh =
            WorldTemplates::InstantiateTemplate(path, pos, glm::quat(1, 0, 0, 0), go))
        mesh->transform().setLocalPosition(glm::vec3(0.0f));

    glm::vec3 factor, colSize, colCenter;
    GetDefValues_By_EnvType(prmEnvType, prmEnvDetialId, factor, colSize, colCenter);
    if (prmIsAddCollider) WorldPhysics::AddBoxCollider(go, colCenter, colSize, true);
    WorldMaterials::SetMaterial(go, "", eng::shaders::kUnlit, glm::vec2(1.0f), "");

    // The factor works per axis: the hills from ResetComp ask for 300, 250, 300 and get 600, 225,
    // 600.
    go->transform().setLocalScale(prmScale * factor);
    go->transform().setRotation(prmRot);
    return go;
}

}  // namespace ih
