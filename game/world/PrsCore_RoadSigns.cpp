/*
 * Builds signs from the district's records and refreshes their level of detail once a second.
 * ResetComp clears the previous state, makes the parent object and generates one sign per record;
 * Gen_RoadSign can also be called directly and returns the new component. GenPoly_RoadSign hangs
 * three complete versions of post and head under goChest and hands them to theLowPoly. From then
 * on timerCheck_OneSec passes the camera distance of each eligible sign in dictRoadSigns to
 * theLowPoly, which works on those versions.
 */
#include "game/world/PrsCore_RoadSigns.h"

#include <array>
#include <glm/geometric.hpp>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/world/MbvRoadSign.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldShadow.h"
#include "game/world/WorldTemplates.h"

namespace ih {

namespace {

constexpr float kSignScale = 0.15f;
constexpr float kMassStill = 1000000.0f;
constexpr float kHeadZ = 0.116f;
const char* const kFrontMaterial = "mtrl_RoadSign_Front (Instance)";

// Head models by level 10, 40, 70. Head shapes without a model of their own show the circle.
std::array<std::string, 3> headNames(int prmRoadSignHeadType) {
    // HEAD_RECT2 is the one type that selects code 006; the other types share 001.
    const std::string code = prmRoadSignHeadType == RoadSignHeadType::HEAD_RECT2 ? "006" : "001";
    const std::string base = "plySign_Head_" + code + "_Lp";
    // For HEAD_RECT2 this gives plySign_Head_006_Lp10, _Lp40 and _Lp70. The order must match
    // levelNames in GenPoly_RoadSign, which pairs the two arrays by index.
    return {base + "10", base + "40", base + "70"};
}

}  // namespace

void PrsCore_RoadSigns::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    ccvLast_RoadSignId = 0;
    dictRoadSigns.clear();
    // The parent must be in place before the records are read, since Gen_RoadSign attaches area
    // signs to it.
    goRoadSigns = WorldScene::NewObject("goRoadSigns", WorldScene::GenoRealm());
    Gen_By_DisPropRoadSigns();
}

void PrsCore_RoadSigns::Gen_By_DisPropRoadSigns() {
    const District* d = WorldScene::CurrentDistrict();
    if (!d) return;
    for (const auto& r : d->lstDisPropRoadSigns)
        if (r)
            Gen_RoadSign(r->ccvRoadSignTypeId, r->ccvRoadSignKindId, r->ccvRoadSignHeadType,
                         r->vecPos, r->ccvRotY, r->ccvRotZHead, r->ccvScaleValue, r->ccvPosY);
}

MbvRoadSign* PrsCore_RoadSigns::Gen_RoadSign(int prmRoadSignTypeId, int prmRoadSignKindId,
                                             int prmRoadSignHeadType, const glm::vec3& prmPos,
                                             float prmRotY, float prmRotZHead, float prmScaleValue,
                                             float prmPosY) {
    const int id = ++ccvLast_RoadSignId;
    eng::GameObject* go =
        WorldScene::NewObject("goRoadSign_" + std::to_string(id),
                              WorldScene::IsAreaScene() ? goRoadSigns.get() : nullptr);
    go->transform().setPosition(prmPos);
    auto* sign = go->addComponent<MbvRoadSign>();
    sign->InitComp(id, prmRoadSignTypeId, prmRoadSignKindId, prmRoadSignHeadType, prmRotY,
                   prmRotZHead, prmScaleValue);

    eng::GameObject* body = WorldScene::NewObject("goBody", go);
    // The lift is in the root's own space and shrinks with the root's scale: a prmPosY of 2 on a
    // sign of scale value 1 raises the body by 0.3. The collider sits on the root, so it is not
    // lifted along.
    body->transform().setLocalPosition(glm::vec3(0.0f, prmPosY, 0.0f));
    sign->goBody = body;
    sign->goChest = WorldScene::NewObject("goChest", body);

    // This step reads goChest and ccvRotZHead from the component, so it has to follow InitComp and
    // the assignments above.
    GenPoly_RoadSign(*sign, prmRoadSignTypeId, prmRoadSignKindId, prmRoadSignHeadType);

    // A scale value of 1 gives a root scale of 0.15, and a value of 2 gives 0.3.
    go->transform().setLocalScale(glm::vec3(prmScaleValue * kSignScale));
    WorldScene::SetWorldEuler(go, glm::vec3(0.0f, prmRotY, 0.0f));
    // The centre lies at half the height of 9, so the box begins at the root's origin and rises
    // from there.
    sign->colMain = WorldPhysics::AddBoxCollider(go, glm::vec3(0.0f, 4.5f, 0.0f),
                                                 glm::vec3(0.2f, 9.0f, 0.2f), true);
    sign->rbUnit = WorldPhysics::AddFrozenBody(go, kMassStill);

    Gen_Shadow(*sign, prmRoadSignTypeId, glm::vec3(0.0f, 0.05f, 0.08f),
               Get_SignShadow_Scale_By_HeadType(prmRoadSignHeadType));
    dictRoadSigns[id] = sign;
    return sign;
}

void PrsCore_RoadSigns::GenPoly_RoadSign(MbvRoadSign& scrRoadSign, int prmRoadSignTypeId,
                                         int prmRoadSignKindId, int prmRoadSignHeadType) {
    const std::string path =
        Lib_MeshPaths::Get_MeshPath_By_RoadSignType(prmRoadSignTypeId, LowPolyLevel::POLY70);
    // With no path for the type, nothing is built: the level objects stay unset and isCheck is not
    // switched on here, while the caller still adds collider, body and shadow.
    if (path.empty()) return;
    const std::array<std::string, 3> heads = headNames(prmRoadSignHeadType);
    // Every level's head sits at the height of the level-10 head.
    const float headY = WorldTemplates::TemplateChildPosition(path, heads[0]).y;
    const std::string picture =
        Lib_ImagePaths::Get_ImagePath_By_RoadSignText_SignKindId(prmRoadSignKindId);

    const std::array<const char*, 3> levelNames{"goPoly_All10", "goPoly_All40", "goPoly_All70"};
    std::array<eng::GameObject*, 3> levels{};
    // Each pass builds one whole level, so a level can be shown or hidden through a single object.
    // The post is the same template child in all three; the heads differ by level.
    for (size_t i = 0; i < levels.size(); ++i) {
        eng::GameObject* level = WorldScene::NewObject(levelNames[i], scrRoadSign.goChest.get());
        if (eng::GameObject* post =
                WorldTemplates::InstantiateTemplateChild(path, "plySign_Post", level))
            post->setName("goPost");
        // A head that the template lacks is skipped, and the level then has just its post.
        if (eng::GameObject* head =
                WorldTemplates::InstantiateTemplateChild(path, heads[i], level)) {
            head->setName("goHead");
            // headY comes from the template because this line overwrites the head's own position;
            // kHeadZ moves the head along z, away from the post's axis.
            head->transform().setLocalPosition(glm::vec3(0.0f, headY, kHeadZ));
            WorldScene::SetLocalEuler(head, glm::vec3(0.0f, 0.0f, scrRoadSign.ccvRotZHead));
        }
        // The picture is set through the level object, so the head has to be attached to it by
        // now.
        WorldMaterials::SetRoadSignTexture(level, kFrontMaterial, picture);
        levels[i] = level;
    }
    scrRoadSign.theLowPoly.goPoly10 = levels[0];
    scrRoadSign.theLowPoly.goPoly40 = levels[1];
    scrRoadSign.theLowPoly.goPoly70 = levels[2];
    // Set last, once the three levels are in place.
    scrRoadSign.theLowPoly.isCheck = true;
}

void PrsCore_RoadSigns::Gen_Shadow(MbvRoadSign& scrRoadSign, int prmRoadSignTypeId,
                                   const glm::vec3& prmPos, const glm::vec3& prmScale) {
    scrRoadSign.theLowPoly.goShadow = WorldShadow::Gen(
        "goShadow_RoadSign_" + std::to_string(scrRoadSign.ccvRoadSignId), scrRoadSign.gameObject(),
        Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadSignType(prmRoadSignTypeId), prmPos, prmScale);
}

// The result is uniform and goes straight to Gen_Shadow as the shadow's scale. Types other than
// these two get 1, including rectangular ones apart from HEAD_RECT2.
glm::vec3 PrsCore_RoadSigns::Get_SignShadow_Scale_By_HeadType(int prmRoadSignHeadType) {
    if (prmRoadSignHeadType == RoadSignHeadType::HEAD_RECT2) return glm::vec3(1.8f);
    if (prmRoadSignHeadType == RoadSignHeadType::HEAD_CIRCLE) return glm::vec3(1.3f);
    return glm::vec3(1.0f);
}

void PrsCore_RoadSigns::timerCheck_OneSec() {
    const glm::vec3 cam = AppCore::getCamPosition();
    // The map holds weak references, so an entry can outlive its sign; such entries are passed
    // over, not erased.
    for (auto& [id, weak] : dictRoadSigns) {
        MbvRoadSign* sign = weak.get();
        // A hidden sign (an energy match's sign out of turn) keeps its shadow hidden too.
        if (!sign || sign->theLowPoly.calcType != 1 || !sign->gameObject().activeSelf()) continue;
        const glm::vec3 pos = sign->gameObject().transform().position();
        // The distance is measured in all three axes, so camera height counts too: a camera 30
        // above and 40 beside a sign is 50 away.
        sign->theLowPoly.CalcLowPoly(glm::distance(cam, pos), pos, cam);
    }
}

}  // namespace ih
