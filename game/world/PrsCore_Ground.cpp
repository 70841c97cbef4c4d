/*
 * Lays the ground of an area scene: a fixed basement, pieces around it, and a window of square
 * textured sectors that follows the camera. ResetComp builds the parents and the fixed parts;
 * until it has run for an area scene, the timer does nothing. Afterwards a timer check starts a
 * pass once the camera has moved far enough, and the pass hides far sectors before filling the
 * empty cells around the camera. Hidden sectors stay in dictSectors, so a later cell with the same
 * stain can take one over.
 */
#include "game/world/PrsCore_Ground.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/world/MbvSector.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldScene.h"

namespace ih {

namespace {

constexpr float kMinCamMove = 2.0f;

int signOf(int v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Centre of sector k along one axis: 20k, moved half a unit outward (none for sector 0).
float sectorCentre(int k, int prmSectorWidth) {
    // With width 20, k = 2 gives 40.5 and k = -2 gives -40.5. The half unit widens only the step
    // between sector 0 and its neighbours; further out the centres are exactly one width apart.
    return static_cast<float>(prmSectorWidth * k) + 0.5f * static_cast<float>(signOf(k));
}

}  // namespace

void PrsCore_Ground::ResetComp(int prmSceneType) {
    if (prmSceneType != SceneType::AREA) return;
    dictSectors.clear();
    ccvLast_SectorId = 0;
    ccvVisFarDist = ccvRadius * ccvSectorWidth;
    ccvSectorHalf = ccvSectorWidth / 2;
    // A position this far off makes the first timer check exceed kMinCamMove, so sectors are laid
    // even if the camera never moves.
    vecPosLastCheck = glm::vec3(1e8f, 1e8f, 0.0f);

    goGround = WorldScene::NewObject("goGround", WorldScene::GenoRealm());
    goBasements = WorldScene::NewObject("goBasements", goGround.get());
    goSectors = WorldScene::NewObject("goSectors", goGround.get());
    AddBasement();
    AddBasementCorners();
}

void PrsCore_Ground::AddBasement() {
    eng::GameObject* go = WorldScene::NewObject("goBasement", goBasements.get());
    const float w = static_cast<float>(ccvBasementWidth);
    go->transform().setLocalPosition(glm::vec3(0.0f, Lib_Tools::ccvY_Basement, 0.0f));
    go->setTag("Ground");
    // The height is twice the basement's depth, so that the top face lies at y 0.
    const float h = 2.0f * std::fabs(Lib_Tools::ccvY_Basement);
    go->transform().setLocalScale(glm::vec3(w, h, w));
    WorldPhysics::AddBoxCollider(go, glm::vec3(0.0f), glm::vec3(w, h, w), true);
}

void PrsCore_Ground::AddBasementCorners() {
    goBasementCorners = WorldScene::NewObject("goBasementCorners", goBasements.get());
    goBasementCorners->transform().setLocalPosition(
        glm::vec3(0.0f, Lib_Tools::ccvY_BasementCorners, 0.0f));
    const float b = static_cast<float>(ccvBasementWidth);
    // The sides are offset by this on one axis, the corner pieces on both: a basement 1000 wide
    // gives 500 + 150 = 650.
    const float a = b / 2.0f + 150.0f;
    eng::GameObject* p = goBasementCorners.get();
    AddBasementCorner(p, "North", {0, 0, a}, {300, 1, b});
    AddBasementCorner(p, "South", {0, 0, -a}, {300, 1, b});
    AddBasementCorner(p, "East", {a, 0, 0}, {b, 1, 300});
    AddBasementCorner(p, "West", {-a, 0, 0}, {b, 1, 300});
    AddBasementCorner(p, "NorthEast", {a, 0, a}, {b, 1, b});
    AddBasementCorner(p, "NortWest", {-a, 0, a}, {b, 1, b});
    AddBasementCorner(p, "SouthEast", {a, 0, -a}, {b, 1, b});
    AddBasementCorner(p, "SouthWest", {-a, 0, -a}, {b, 1, b});
}

void PrsCore_Ground::AddBasementCorner(eng::GameObject* goParent, const std::string& prmCode,
                                       const glm::vec3& prmPos, const glm::vec3& prmScale) {
    eng::GameObject* go = WorldScene::NewObject("goBasementCorner_" + prmCode, goParent);
    go->transform().setLocalPosition(prmPos);
    go->transform().setLocalScale(prmScale);
    eng::GameObject* qd = WorldMaterials::AssignMaterialToQuad(
        eng::shaders::kUnlit, 100, 100, 10.0f, 10.0f, Lib_ImagePaths::Get_ImagePath_By_StainId(0));
    qd->setParent(go, false);
    qd->transform().setLocalPosition(glm::vec3(0.0f));
    WorldScene::SetWorldEuler(qd, glm::vec3(90.0f, 0.0f, 0.0f));
}

MbvSector* PrsCore_Ground::AddSector(int prmSectorX, int prmSectorZ, float prmPosX, float prmPosZ,
                                     int prmStainId, int prmRotY) {
    const int id = ++ccvLast_SectorId;
    eng::GameObject* go = WorldScene::NewObject("goSector_" + std::to_string(id), goSectors.get());
    auto* sector = go->addComponent<MbvSector>();
    sector->EnableComp(prmSectorX, prmSectorZ, ccvSectorWidth, prmPosX, prmPosZ, prmRotY);

    eng::GameObject* body = WorldScene::NewObject("goBody", go);
    sector->goBody = body;
    eng::GameObject* qd = WorldMaterials::AssignMaterialToQuad(
        eng::shaders::kUnlit, ccvSectorWidth, ccvSectorWidth, 1.0f, 1.0f,
        Lib_ImagePaths::Get_ImagePath_By_StainId(prmStainId));
    qd->setName("qdSector_" + std::to_string(id));
    qd->setParent(body, false);
    qd->transform().setLocalPosition(glm::vec3(0.0f));
    WorldScene::SetWorldEuler(qd, glm::vec3(90.0f, 0.0f, 0.0f));
    sector->qdSector = qd;

    // The scaling below reads the sector's width and height and needs qdSector, which is why it
    // comes after the quad is stored and the record is filled.
    sector->InitComp(id, prmSectorX, prmSectorZ, ccvSectorWidth, prmStainId);
    applyQuadScale(*sector);
    WorldMaterials::SetRenderQueue(qd, Lib_Tools::ccvRQ_Sector);
    dictSectors[id] = sector;
    return sector;
}

// The quad is turned 90 degrees about x to lie flat, so its local y, scaled by ccvHeight, runs
// along world z. Does nothing while the sector has no quad.
void PrsCore_Ground::applyQuadScale(MbvSector& prmSector) {
    if (eng::GameObject* qd = prmSector.qdSector.get())
        qd->transform().setLocalScale(glm::vec3(static_cast<float>(prmSector.ccvWidth),
                                                static_cast<float>(prmSector.ccvHeight), 1.0f));
}

void PrsCore_Ground::timerCheck_OneSec() {
    if (!goSectors) return;  // not reset for an area scene
    const glm::vec3 cam = AppCore::getCamPosition();
    vecCamDist = glm::distance(cam, vecPosLastCheck);
    // Returning before the position is stored lets slow movement add up: at 1.5 units per check in
    // one direction, the second check measures 3 and starts a pass.
    if (vecCamDist < kMinCamMove) return;
    vecPosLastCheck = cam;
    CheckVisuals_By_CamDist();
}

void PrsCore_Ground::CheckVisuals_By_CamDist() {
    if (!WorldScene::IsCamRigFocused()) return;
    // Runs before the fill, so that sectors hidden now can already be reused for cells in this
    // same pass.
    DisableFarSectors();

    const glm::vec3 cam = AppCore::getCamPosition();
    const int a = Convert_EachPos_To_SectorPos(cam.x);
    const int b = Convert_EachPos_To_SectorPos(cam.z);
    const District* district = WorldScene::CurrentDistrict();
    // The cells that show a sector, found once: a cell filled below is not visited again.
    std::vector<std::pair<int, int>> shown;
    for (const auto& [id, weak] : dictSectors)
        if (const MbvSector* s = weak.get(); s && s->ccvIsEnable)
            shown.emplace_back(s->ccvSectorX, s->ccvSectorZ);
    // binary_search needs this order: pairs compare by x, then by z.
    std::sort(shown.begin(), shown.end());
    for (int x = a - ccvRadius; x <= a + ccvRadius; ++x) {
        for (int z = b - ccvRadius; z <= b + ccvRadius; ++z) {
            if (std::binary_search(shown.begin(), shown.end(), std::make_pair(x, z))) continue;
            int stain = 0;
            int rotY = 0;
            // A cell without a tile, or a scene without a district, still gets ground: stain 0,
            // unrotated.
            if (const DisPropGround* tile = district ? district->GetDisPropGround(x, z) : nullptr) {
                stain = tile->ccvStainId;
                rotY = tile->ccvRotY;
            }
            const float px = sectorCentre(x, ccvSectorWidth);
            const float pz = sectorCentre(z, ccvSectorWidth);
            // The match must be by stain because reuse changes only place and size; the picture
            // stays the one AddSector gave the quad.
            if (MbvSector* reuse = Get_DisableSector_By_StainId(stain)) {
                reuse->EnableComp(x, z, ccvSectorWidth, px, pz, rotY);
                applyQuadScale(*reuse);
            } else {
                AddSector(x, z, px, pz, stain, rotY);
            }
        }
    }
}

void PrsCore_Ground::DisableFarSectors() {
    const glm::vec3 cam = AppCore::getCamPosition();
    for (auto& [id, weak] : dictSectors) {
        MbvSector* s = weak.get();
        if (!s || !s->ccvIsEnable) continue;
        // The distance is three-dimensional, so camera height counts: with a limit of 60, a sector
        // 30 below the camera is kept only up to about 52 units away horizontally. vecCamDist is
        // shared with the timer check and overwritten here.
        vecCamDist = glm::distance(cam, s->gameObject().transform().position());
        if (vecCamDist > static_cast<float>(ccvVisFarDist)) s->DisableComp();
    }
}

// Hidden sectors are skipped even when their stored cell matches, so null means that nothing is
// shown there.
MbvSector* PrsCore_Ground::Get_Sector_By_SectorPos(int prmSectorX, int prmSectorZ) const {
    for (const auto& [id, weak] : dictSectors) {
        MbvSector* s = weak.get();
        if (s && s->ccvIsEnable && s->ccvSectorX == prmSectorX && s->ccvSectorZ == prmSectorZ)
            return s;
    }
    return nullptr;
}

MbvSector* PrsCore_Ground::Get_DisableSector_By_StainId(int prmStainId) const {
    for (const auto& [id, weak] : dictSectors) {
        MbvSector* s = weak.get();
        if (s && !s->ccvIsEnable && s->ccvStainId == prmStainId) return s;
    }
    return nullptr;
}

// Sector 0 reaches 10 units either way and each further sector spans 20: 47 gives 37 / 20 + 1 =
// 2.85, hence 2, and -35 gives -2.25, hence -2. The 10 and 20 are fixed here, so they must agree
// with ccvSectorWidth.
int PrsCore_Ground::Convert_EachPos_To_SectorPos(float prmPos) {
    if (!std::isfinite(prmPos) || std::fabs(prmPos) <= 10.0f) return 0;
    const float sign = prmPos < 0.0f ? -1.0f : 1.0f;
    const float v = sign * (std::fabs(prmPos) - 10.0f) / 20.0f + sign;
    // Truncated toward zero; kept inside int so that a runaway camera cannot overflow it.
    return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
}

glm::vec2 PrsCore_Ground::Convert_ObjPos_To_SectorPos(float prmPosX, float prmPosZ) {
    return glm::vec2(static_cast<float>(Convert_EachPos_To_SectorPos(prmPosX)),
                     static_cast<float>(Convert_EachPos_To_SectorPos(prmPosZ)));
}

int PrsCore_Ground::Get_IterA(const std::string& prmTerrainCode, int prmIter1) {
    const int n = static_cast<int>(prmTerrainCode.size());
    if (n == 0) return 0;
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: with n = 4, -1 becomes 3, the last character, and 5 becomes 1.
    const int i = ((prmIter1 % n) + n) % n;
    const char c = prmTerrainCode[static_cast<size_t>(i)];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

}  // namespace ih
