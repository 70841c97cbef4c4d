/*
 * Turns the current district's billboard records into game objects. ResetComp restarts the ids,
 * makes the group object and walks the records; Gen_BillBoard builds a root with goBody and
 * goChest beneath it, hangs the mesh parts in the chest, then adds collider, frozen body and
 * shadow. The mesh and shadow steps read the record back from the MbvBillBoard component, so
 * InitComp runs on it before they do.
 */
#include "game/world/PrsCore_BillBoards.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/districts/District.h"
#include "game/lang/MbvLangFollower.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/world/MbvBillBoard.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldShadow.h"
#include "game/world/WorldTemplates.h"

namespace ih {

namespace {
constexpr float kMassStill = 1000000.0f;
}  // namespace

void PrsCore_BillBoards::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    ccvLast_BillBoardId = 0;
    dictBillBoards.clear();
    // The group has to exist before the records are walked, because Gen_BillBoard takes it as the
    // parent in an area scene.
    goBillBoards = WorldScene::NewObject("goBillBoards", WorldScene::GenoRealm());
    Gen_By_DisPropBillBoards();
}

void PrsCore_BillBoards::Gen_By_DisPropBillBoards() {
    const District* d = WorldScene::CurrentDistrict();
    // Without a district the group stays empty. Null records are skipped below and use up no id,
    // so the ids run on from 1 without gaps.
    if (!d) return;
    for (const auto& r : d->lstDisPropBillBoards)
        if (r) Gen_BillBoard(*r);
}

MbvBillBoard* PrsCore_BillBoards::Gen_BillBoard(const DisPropBillBoard& prmDisPropBillBoard) {
    const int id = ++ccvLast_BillBoardId;
    // Outside an area scene the root is made with a null parent, not under goBillBoards.
    eng::GameObject* go =
        WorldScene::NewObject("goBillBoard_" + std::to_string(id),
                              WorldScene::IsAreaScene() ? goBillBoards.get() : nullptr);
    go->transform().setPosition(prmDisPropBillBoard.vecPos);
    auto* bb = go->addComponent<MbvBillBoard>();
    bb->InitComp(id, prmDisPropBillBoard);

    eng::GameObject* body = WorldScene::NewObject("goBody", go);
    bb->goBody = body;
    bb->goChest = WorldScene::NewObject("goChest", body);
    GenPoly_BillBoard(*bb);

    // Scale and turn go on the root after the mesh parts are attached, so post, head and arrow
    // follow them together.
    go->transform().setLocalScale(glm::vec3(prmDisPropBillBoard.ccvScaleValue));
    WorldScene::SetWorldEuler(go, glm::vec3(0.0f, prmDisPropBillBoard.ccvRotY, 0.0f));
    // The size is local and grows with the root's scale: at ccvScaleValue 2 the box is 5 by 8 by
    // 0.5 units. A centre at half the height of 4 puts its bottom at the root's origin.
    bb->colMain = WorldPhysics::AddBoxCollider(go, glm::vec3(0.0f, 2.0f, 0.0f),
                                               glm::vec3(2.5f, 4.0f, 0.25f), true);
    bb->rbUnit = WorldPhysics::AddFrozenBody(go, kMassStill);

    Gen_Shadow(
        *bb, glm::vec3(0.0f, 0.05f, 0.0f),
        Get_BillBoardShadow_Scale_By_BillBoardKindId(prmDisPropBillBoard.ccvBillBoardKindId));
    dictBillBoards[id] = bb;
    return bb;
}

void PrsCore_BillBoards::GenPoly_BillBoard(MbvBillBoard& scrBillBoard) {
    const DisPropBillBoard& rec = scrBillBoard.theDisPropBillBoard;
    const std::string path =
        Lib_MeshPaths::Get_MeshPath_By_BillBoard(rec.ccvBillBoardKindId, LowPolyLevel::POLY70);
    eng::GameObject* chest = scrBillBoard.goChest.get();

    // Post, head and arrow are looked up separately, and one that comes back null is left out
    // while the others are still built.
    if (eng::GameObject* post =
            WorldTemplates::InstantiateTemplateChild(path, "ply_Sign_Post_A_001", chest)) {
        post->setName("goPost");
        post->transform().setLocalPosition(glm::vec3(0.0f));
        WorldMaterials::SetMaterialColor(post, "mtrl_Sign_Post (Instance)",
                                         glm::vec4(0.85f, 0.85f, 0.85f, 1.0f));
    }
    if (eng::GameObject* head =
            WorldTemplates::InstantiateTemplateChild(path, "ply_Sign_Head_A_001", chest)) {
        head->setName("goHead");
        head->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
        // The picture is in the player's language, and follows a switch at once.
        MbvLangFollower::Follow(*head, [type = rec.ccvBillBoardTypeId](eng::GameObject& prmHead) {
            // The type id was captured by value, so a later run on a language switch does not
            // depend on the local reference rec.
            WorldMaterials::SetRoadSignTexture(
                &prmHead, "mtrl_RoadSign_Front (Instance)",
                Lib_ImagePaths::Get_ImagePath_By_BillBoardText_BillBoardTypeId(type));
        });
    }
    // The arrow is always added, whatever the record's isShowArrow says.
    if (eng::GameObject* arrow =
            WorldTemplates::InstantiateTemplateChild(path, "plyArrow_A_001", chest)) {
        arrow->setName("goArrow");
        // The arrow's direction and place come ready made from the record; nothing here works them
        // out from a target.
        arrow->transform().setLocalRotation(rec.quaRotArrow);
        arrow->transform().setLocalScale(glm::vec3(0.6f));
        arrow->transform().setLocalPosition(rec.vecPosArrow);
        WorldMaterials::SetMaterialColor(arrow, "mtrl_Arrow (Instance)",
                                         glm::vec4(0.8f, 0.1f, 0.1f, 1.0f));
    }
}

void PrsCore_BillBoards::Gen_Shadow(MbvBillBoard& scrBillBoard, const glm::vec3& prmPos,
                                    const glm::vec3& prmScale) {
    scrBillBoard.goShadow =
        WorldShadow::Gen("goShadow_BillBoard_" + std::to_string(scrBillBoard.ccvBillBoardId),
                         scrBillBoard.gameObject(),
                         Lib_ImagePaths::Get_ImagePath_By_Shadow_BillBoardKind(
                             scrBillBoard.theDisPropBillBoard.ccvBillBoardKindId),
                         prmPos, prmScale);
}

glm::vec3 PrsCore_BillBoards::Get_BillBoardShadow_Scale_By_BillBoardKindId(int prmBillBoardKindId) {
    // A kind without its own line here gets a scale of 1 on each axis, so a new kind of another
    // size needs an entry.
    if (prmBillBoardKindId == BillBoardKind::BILLBOARD_01) return glm::vec3(6.3f, 5.3f, 1.0f);
    return glm::vec3(1.0f);
}

}  // namespace ih
