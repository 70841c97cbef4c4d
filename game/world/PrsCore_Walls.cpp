/*
 * Builds the district's walls from their records, asks the minimap to merge them and lets
 * ammunition explode on them. Gen_Wall assembles the root, mesh, collider and frozen body, scales
 * the root and then calls Gen_Shadow. The shadow lives under a separate parent and copies the
 * wall's position and rotation once, so the wall must be placed first. Sizes come from two helpers
 * that work on the record: the collider's is in the root's own space, the shadow's already
 * includes the scale value.
 */
#include "game/world/PrsCore_Walls.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/world/MbvWall.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldRequests.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldTemplates.h"

namespace ih {

namespace {
constexpr float kMassStill = 1000000.0f;
}  // namespace

void PrsCore_Walls::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    ccvLast_WallId = 0;
    dictWalls.clear();
    goWalls = WorldScene::NewObject("goWalls", WorldScene::GenoRealm());
    Gen_By_DisPropWalls();
    // Requested after the walls are generated, so that they exist when the merge is asked for.
    WorldRequests::MiniMaps_MergeWalls();
}

void PrsCore_Walls::Gen_By_DisPropWalls() {
    const District* d = WorldScene::CurrentDistrict();
    if (!d) return;
    for (const auto& rec : d->lstDisPropWalls)
        if (rec) Gen_Wall(*rec);
}

// The result is the suffix of a template child, so a width of 40 leads to plyBody_w040. A width
// without a case of its own, such as 5, uses the 005 piece.
std::string PrsCore_Walls::Get_PolyName_By_WallWidth(int prmWallWidth) {
    switch (prmWallWidth) {
        case 10:
            return "010";
        case 20:
            return "020";
        case 40:
            return "040";
        case 80:
            return "080";
        default:
            return "005";
    }
}

glm::vec3 PrsCore_Walls::Get_ColliderSize(const DisPropWall& prmDisPropWall) {
    if (prmDisPropWall.ccvWallTypeId != WallType::WALL_01) return glm::vec3(1.45f, 2.8f, 1.45f);
    // The length grows in whole steps of 5, since the integer division drops any remainder: a
    // width of 20 gives 4 steps and a length of 25.4, and 23 gives the same.
    const float steps = static_cast<float>(prmDisPropWall.ccvWidth / 5);
    return glm::vec3(steps * 6.35f, 1.27f, 1.27f);
}

// Unlike the collider, the shadow does not inherit the wall's scale, so the scale value is
// multiplied in here.
glm::vec3 PrsCore_Walls::Get_ShadowQuadScale(const DisPropWall& prmDisPropWall) {
    if (prmDisPropWall.ccvWallTypeId != WallType::WALL_01) return glm::vec3(4.0f);
    const float s = prmDisPropWall.ccvScaleValue;
    const int w = prmDisPropWall.ccvWidth;
    // Widths 80 and 40 have fixed lengths; others are computed. A width of 20 at scale 1.5 gives 4
    // * 10.2 * 1.5 = 61.2, with 14.5 * 1.5 = 21.75 across the wall.
    const float length = w == 80 ? 172.0f : w == 40 ? 87.0f : static_cast<float>(w / 5) * 10.2f * s;
    return glm::vec3(length, 14.5f * s, s);
}

MbvWall* PrsCore_Walls::Gen_Wall(const DisPropWall& prmDisPropWall) {
    const int id = ++ccvLast_WallId;
    const std::string path =
        Lib_MeshPaths::Get_MeshPath_By_WallTypeId(prmDisPropWall.ccvWallTypeId);

    eng::GameObject* go = WorldScene::NewObject(
        "goWall" + std::to_string(id), WorldScene::IsAreaScene() ? goWalls.get() : nullptr);
    auto* wall = go->addComponent<MbvWall>();
    wall->InitComp(id, prmDisPropWall);

    eng::GameObject* body = WorldScene::NewObject("goBody", go);
    wall->goBody = body;
    eng::GameObject* poly = nullptr;
    // A WALL_01 template holds one child per width, so a single child is taken; other types use
    // the whole template.
    if (prmDisPropWall.ccvWallTypeId == WallType::WALL_01) {
        poly = WorldTemplates::InstantiateTemplateChild(
            path, "plyBody_w" + Get_PolyName_By_WallWidth(prmDisPropWall.ccvWidth), body);
    } else {
        poly =
            WorldTemplates::InstantiateTemplate(path, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), body);
    }
    // The turn of -90 about x is on the mesh alone, so the root's rotation stays a plain heading
    // that the shadow can copy.
    if (poly) {
        poly->transform().setLocalPosition(glm::vec3(0.0f));
        WorldScene::SetLocalEuler(poly, glm::vec3(-90.0f, 0.0f, 0.0f));
    }
    wall->goPoly = poly;

    go->transform().setPosition(prmDisPropWall.vecPos);
    WorldScene::SetWorldEuler(go, glm::vec3(0.0f, prmDisPropWall.ccvRotY, 0.0f));

    const glm::vec3 size = Get_ColliderSize(prmDisPropWall);
    // Half the height as centre puts the underside of the box at the root's origin: 0.635 for a
    // WALL_01 box 1.27 high, 1.4 for the others.
    wall->colMain = WorldPhysics::AddBoxCollider(go, glm::vec3(0.0f, size.y / 2.0f, 0.0f), size,
                                                 prmDisPropWall.isColliderEnable);
    wall->rbUnit = WorldPhysics::AddFrozenBody(go, kMassStill);

    const float s = prmDisPropWall.ccvScaleValue;
    // The size from Get_ColliderSize leaves out this scale, which is set on the root that holds
    // the collider.
    go->transform().setLocalScale(glm::vec3(s));
    const float steps = static_cast<float>(prmDisPropWall.ccvWidth / 5);
    Gen_Shadow(*wall, glm::vec3(0.0f), glm::vec3(steps * 10.2f, 14.5f, 1.0f));

    WorldMaterials::SetMaterialColor(go, "mtrl_MainA (Instance)",
                                     glm::vec4(0.95f, 0.95f, 0.95f, 1.0f));
    dictWalls[id] = wall;
    return wall;
}

void PrsCore_Walls::Gen_Shadow(MbvWall& scrWall, const glm::vec3& prmPos,
                               const glm::vec3& prmScale) {
    (void)prmScale;  // the quad's scale comes from the record (the shadow is not under the wall)
    eng::GameObject& wallGo = scrWall.gameObject();
    eng::GameObject* sh = WorldScene::NewObject(
        "goShadow_Wall_" + std::to_string(scrWall.ccvWallId), WorldScene::GenoShadows());
    // Position is read here and rotation further down, both as they are now; a wall moved later
    // would not take its shadow along.
    sh->transform().setPosition(wallGo.transform().position());

    eng::GameObject* qd = WorldMaterials::AssignMaterialToQuad(
        eng::shaders::kSprite, 20, 20, 1.0f, 1.0f,
        Lib_ImagePaths::Get_ImagePath_By_Shadow_WallType(scrWall.theDisPropWall.ccvWallTypeId));
    qd->setParent(sh, false);
    qd->transform().setLocalPosition(glm::vec3(prmPos.x, Lib_Tools::ccvY_Shadow, prmPos.z));
    // This lays the upright quad flat, so the y of its scale runs across the wall on the ground.
    WorldScene::SetLocalEuler(qd, glm::vec3(90.0f, 0.0f, 0.0f));
    qd->transform().setLocalScale(Get_ShadowQuadScale(scrWall.theDisPropWall));

    // The heading goes on the parent, which turns the flat quad as a whole and leaves its own 90
    // degree tilt intact.
    sh->transform().setRotation(wallGo.transform().rotation());
    scrWall.goShadow = sh;
}

void PrsCore_Walls::Collision_Ammo_To_Wall(eng::GameObject* goAmmo, eng::GameObject* prmCollider) {
    (void)prmCollider;
    if (!goAmmo) return;
    // The ammunition's position is needed here, so its destruction has to come afterwards.
    WorldRequests::GenExplosion(EffectType::Explosion_Standard, goAmmo->transform().position(),
                                glm::quat(1, 0, 0, 0), glm::vec3(0.2f), nullptr);
    WorldRequests::DestroyAmmo(goAmmo);
}

}  // namespace ih
