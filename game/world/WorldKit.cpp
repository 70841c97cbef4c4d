#include "game/world/WorldKit.h"

#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "engine/scene/euler.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/world/WorldBody.h"
#include "game/world/WorldCollider.h"
#include "game/world/WorldLine.h"
#include "game/world/WorldVisual.h"

namespace ih {

namespace {

// ---- The world's resource paths, in one table ----

enum class Cat {
    RoadMesh,
    WallMesh,
    RoadLightMesh,
    RoadSignMesh,
    BillBoardMesh,
    HillMesh,    // by detail
    TreeModel,   // by detail; meshes and templates alike
    StainImage,  // by stain id
    TreeShadow,  // by detail
    TreeSprite,  // by detail
    RoadLightShadow,
    RoadSignShadow,
    BillBoardShadow,
    WallShadow,
    RoadSignText,
};

struct PathRow {
    Cat cat;
    int key;
    std::string_view path;
};

constexpr std::array kPaths{
    PathRow{Cat::RoadMesh, RoadType::ROAD_01, "Meshes/Envs/Roads/Roads/Road_01/Road_01a"},
    PathRow{Cat::RoadMesh, RoadType::ROAD_CENTER_01,
            "Meshes/Envs/Roads/RoadCenters/RoadCenter_01/RoadCenter_01a"},
    PathRow{Cat::RoadMesh, RoadType::ROAD_CROSSWALK_01,
            "Meshes/Envs/Roads/CrossWalks/CrossWalk_01/CrossWalk_01a"},
    PathRow{Cat::WallMesh, WallType::WALL_01, "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_All"},
    PathRow{Cat::WallMesh, WallType::WALL_CORNER_01,
            "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a"},
    PathRow{Cat::RoadLightMesh, RoadLightType::ROADLIGHT_01,
            "Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a"},
    PathRow{Cat::RoadSignMesh, RoadSignType::ROADSIGN_01,
            "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a"},
    PathRow{Cat::BillBoardMesh, BillBoardKind::BILLBOARD_01,
            "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a"},
    PathRow{Cat::HillMesh, 1, "Meshes/Envs/Hills/Hill_01/Hill_01a"},
    // The palm, the pine and the willow.
    PathRow{Cat::TreeModel, 1, "IronHive/Trees/Tree_Palm_01"},
    PathRow{Cat::TreeModel, 2, "IronHive/Trees/Tree_Pine_01"},
    PathRow{Cat::TreeModel, 3, "IronHive/Trees/Tree_Willow_01"},
    PathRow{Cat::StainImage, 0, "Images/Envs/Ground/Sector/Ground_01a_q70"},
    PathRow{Cat::StainImage, 1, "Images/Envs/Ground/Sector/Stain_01a_q70"},
    PathRow{Cat::StainImage, 2, "Images/Envs/Ground/Sector/Stain_02a_q70"},
    PathRow{Cat::StainImage, 3, "Images/Envs/Ground/Sector/Stain_03a_q70"},
    PathRow{Cat::TreeShadow, 1, "Meshes/Envs/Trees/Tree_01/Shadow_Tree_01"},
    PathRow{Cat::TreeShadow, 2, "Meshes/Envs/Trees/Tree_02/Shadow_Tree_02"},
    PathRow{Cat::TreeShadow, 3, "Meshes/Envs/Trees/Tree_03/Shadow_Tree_03"},
    PathRow{Cat::TreeSprite, 2, "Meshes/Envs/Trees/Tree_02/Sprite_Tree_02"},
    PathRow{Cat::TreeSprite, 3, "Meshes/Envs/Trees/Tree_03/Sprite_Tree_03"},
    PathRow{Cat::RoadLightShadow, RoadLightType::ROADLIGHT_01,
            "Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a_Shadow_01"},
    PathRow{Cat::RoadSignShadow, RoadSignType::ROADSIGN_01,
            "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a_Shadow_01"},
    PathRow{Cat::BillBoardShadow, BillBoardKind::BILLBOARD_01,
            "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a_Shadow_01"},
    PathRow{Cat::WallShadow, WallType::WALL_01,
            "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_Shadow_01"},
    PathRow{Cat::WallShadow, WallType::WALL_CORNER_01,
            "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a_Shadow_01"},
    PathRow{Cat::RoadSignText, RoadSignKind::AHEAD_ONLY,
            "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01b"},
    PathRow{Cat::RoadSignText, RoadSignKind::MATCH_ENERGY_01,
            "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_02a"},
    PathRow{Cat::RoadSignText, RoadSignKind::MATCH_ENERGY_02,
            "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_02b"},
};
constexpr std::string_view kRoadSignTextDefault =
    "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01a";
constexpr std::string_view kBillBoardText =
    "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_";

std::string find(Cat cat, int key) {
    for (const PathRow& r : kPaths)
        if (r.cat == cat && r.key == key) return std::string(r.path);
    return {};
}

std::string atLevel70(Cat cat, int key, int prmLowPolyLevel) {
    return prmLowPolyLevel == LowPolyLevel::POLY70 ? find(cat, key) : std::string();
}

// ---- Stand-in resources ----

using ChildKey = std::pair<std::string, std::string>;
struct ChildPose {
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
};

std::map<ChildKey, ChildPose>& standInPoses() {
    static std::map<ChildKey, ChildPose> poses;
    return poses;
}

ChildPose childPose(const std::string& prmPath, const std::string& prmChild) {
    auto& poses = standInPoses();
    auto it = poses.find({prmPath, prmChild});
    return it == poses.end() ? ChildPose{} : it->second;
}

template <class Fn>
void forEachVisual(eng::GameObject* go, Fn fn) {
    if (!go) return;
    std::vector<WorldVisual*> all;
    go->getComponentsInChildren(all);
    for (WorldVisual* v : all) fn(*v);
}

WorldVisual* visualOf(eng::GameObject* go) {
    WorldVisual* v = go->getComponent<WorldVisual>();
    return v ? v : go->addComponent<WorldVisual>();
}

}  // namespace

// ---- The scene ----

eng::Scene& WorldKit::Scene() {
    if (MbvCore_ScnArea* core = AppCore::crArea.get()) return core->gameObject().scene();
    return eng::currentScene();
}

bool WorldKit::IsAreaScene() {
    return AppCore::ccvSceneType == SceneType::AREA;
}

eng::GameObject* WorldKit::GenoRealm() {
    MbvCore_ScnArea* core = AppCore::crArea.get();
    return core ? core->genoRealm.get() : nullptr;
}

eng::GameObject* WorldKit::GenoShadows() {
    MbvCore_ScnArea* core = AppCore::crArea.get();
    return core ? core->genoShadows.get() : nullptr;
}

District* WorldKit::CurrentDistrict() {
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    return area ? area->theDistrict.get() : nullptr;
}

bool WorldKit::IsCamRigFocused() {
    return static_cast<bool>(AppCore::theCamera);
}

eng::GameObject* WorldKit::NewObject(const std::string& prmName, eng::GameObject* prmParent) {
    return Scene().createObject(prmName, prmParent);
}

void WorldKit::SetWorldEuler(eng::GameObject* go, const glm::vec3& prmDegrees) {
    if (go) go->transform().setRotation(eng::quatFromEuler(prmDegrees));
}

void WorldKit::SetLocalEuler(eng::GameObject* go, const glm::vec3& prmDegrees) {
    if (go) go->transform().setLocalRotation(eng::quatFromEuler(prmDegrees));
}

// ---- Resources ----

eng::GameObject* WorldKit::InstantiateTemplate(const std::string& prmPath, const glm::vec3& prmPos,
                                               const glm::quat& prmRot,
                                               eng::GameObject* prmParent) {
    if (prmPath.empty()) return nullptr;
    eng::GameObject* go = nullptr;
    if (MbvGeneral* gen = AppCore::scrGeneral.get()) {
        go = gen->Instantiate_By_TemplatePath(prmPath, prmPos, prmRot, prmParent);
    } else {
        go = Scene().createObject(prmPath.substr(prmPath.rfind('/') + 1), prmParent);
        go->transform().setPositionAndRotation(prmPos, prmRot);
    }
    if (go) visualOf(go)->mesh = prmPath;
    return go;
}

eng::GameObject* WorldKit::InstantiateTemplateChild(const std::string& prmPath,
                                                    const std::string& prmChild,
                                                    eng::GameObject* prmParent) {
    if (prmPath.empty() || prmChild.empty()) return nullptr;
    eng::GameObject* go = Scene().createObject(prmChild, prmParent);
    const ChildPose pose = childPose(prmPath, prmChild);
    go->transform().setLocalPosition(pose.pos);
    go->transform().setLocalRotation(pose.rot);
    visualOf(go)->mesh = prmPath + ":" + prmChild;
    return go;
}

glm::vec3 WorldKit::TemplateChildPosition(const std::string& prmPath, const std::string& prmChild) {
    return childPose(prmPath, prmChild).pos;
}

glm::quat WorldKit::TemplateChildRotation(const std::string& prmPath, const std::string& prmChild) {
    return childPose(prmPath, prmChild).rot;
}

void WorldKit::SetStandInChildPose(const std::string& prmPath, const std::string& prmChild,
                                   const glm::vec3& prmPos, const glm::quat& prmRot) {
    standInPoses()[{prmPath, prmChild}] = ChildPose{prmPos, prmRot};
}

void WorldKit::ClearStandInChildPoses() {
    standInPoses().clear();
}

// ---- Primitives and materials ----

eng::GameObject* WorldKit::AssignMaterialToQuad(const std::string& prmShaderType, int prmWidth,
                                                int prmHeight, float prmScaleX, float prmScaleY,
                                                const std::string& prmPath) {
    eng::GameObject* go = Scene().createObject("qdEmpty", nullptr);
    WorldVisual* v = visualOf(go);
    v->mesh = "quad";
    v->shader = prmShaderType;
    v->placeholderWidth = prmWidth;
    v->placeholderHeight = prmHeight;
    v->isPointFilter = true;
    v->texture = prmPath;
    v->tiling = glm::vec2(prmScaleX, prmScaleY);
    return go;
}

eng::GameObject* WorldKit::MakeCube(eng::GameObject* prmParent) {
    eng::GameObject* go = Scene().createObject("Cube", prmParent);
    visualOf(go)->mesh = "cube";
    AddBoxCollider(go, glm::vec3(0.0f), glm::vec3(1.0f), true);
    return go;
}

void WorldKit::RemoveRenderer(eng::GameObject* go) {
    if (!go) return;
    if (WorldVisual* v = go->getComponent<WorldVisual>()) v->setEnabled(false);
}

void WorldKit::SetMaterial(eng::GameObject* go, const std::string& prmTexturePath,
                           const std::string& prmShader, const glm::vec2& prmTiling,
                           const std::string& prmMaterialName) {
    forEachVisual(go, [&](WorldVisual& v) {
        if (v.mesh.empty()) return;
        if (!prmTexturePath.empty()) {
            if (prmMaterialName.empty())
                v.texture = prmTexturePath;
            else
                v.materialTextures[prmMaterialName] = prmTexturePath;
        }
        if (!prmShader.empty()) v.shader = prmShader;
        v.tiling = prmTiling;
    });
}

void WorldKit::SetRenderQueue(eng::GameObject* go, int prmRenderQueue) {
    forEachVisual(go, [&](WorldVisual& v) {
        if (!v.mesh.empty()) v.renderQueue = prmRenderQueue;
    });
}

void WorldKit::SetMaterialColor(eng::GameObject* go, const std::string& prmMaterialName,
                                const glm::vec4& prmColor) {
    forEachVisual(go, [&](WorldVisual& v) {
        if (!v.mesh.empty()) v.materialColors[prmMaterialName] = prmColor;
    });
}

void WorldKit::SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                  const std::string& prmTexturePath) {
    forEachVisual(go, [&](WorldVisual& v) {
        if (v.mesh.empty()) return;
        v.materialTextures[prmMaterialName] = prmTexturePath;
        v.materialColors[prmMaterialName] = glm::vec4(0.99f, 0.99f, 0.99f, 1.0f);
    });
}

// ---- Physics ----

WorldCollider* WorldKit::AddBoxCollider(eng::GameObject* go, const glm::vec3& prmCenter,
                                        const glm::vec3& prmSize, bool prmIsEnabled) {
    if (!go) return nullptr;
    auto* col = go->addComponent<WorldCollider>();
    col->center = prmCenter;
    col->size = prmSize;
    col->setEnabled(prmIsEnabled);
    return col;
}

void WorldKit::AddFrozenBody(eng::GameObject* go, float prmMass) {
    if (!go) return;
    auto* body = go->addComponent<WorldBody>();
    body->mass = prmMass;
    body->isFrozen = true;
}

// ---- Lines and texts ----

void WorldKit::AddLine(eng::GameObject* go, const std::vector<glm::vec3>& prmPositions,
                       float prmWidth, const glm::vec4& prmStartColor, const glm::vec4& prmEndColor,
                       const std::string& prmShader) {
    if (!go) return;
    auto* line = go->addComponent<WorldLine>();
    line->positions = prmPositions;
    line->widthMultiplier = prmWidth;
    line->startColor = prmStartColor;
    line->endColor = prmEndColor;
    line->shader = prmShader;
}

WorldText* WorldKit::AddText(eng::GameObject* go, const std::string& prmFont, int prmFontSize,
                             const glm::vec4& prmColor, WorldTextAlignment prmAlignment,
                             eng::TextAlign prmAnchor, const std::string& prmText) {
    if (!go) return nullptr;
    auto* txt = go->addComponent<WorldText>();
    txt->font = prmFont;
    txt->fontSize = prmFontSize;
    txt->color = prmColor;
    txt->alignment = prmAlignment;
    txt->textAnchor = prmAnchor;
    txt->text = prmText;
    return txt;
}

void WorldKit::SetText(WorldText* prmText, const std::string& prmValue) {
    if (prmText) prmText->text = prmValue;
}

// ---- Other services ----

void WorldKit::GenExplosion(int prmEffectType, const glm::vec3& prmPos, const glm::quat& prmRot,
                            const glm::vec3& prmScale, eng::GameObject* prmParent) {
    (void)prmRot;
    (void)prmParent;
    Explosions().push_back(ExplosionRequest{prmEffectType, prmPos, prmScale});
}

void WorldKit::DestroyAmmo(eng::GameObject* goAmmo) {
    if (goAmmo) goAmmo->scene().destroy(goAmmo);
}

void WorldKit::MiniMaps_MergeWalls() {}

void WorldKit::MiniMaps_MergeRoads() {}

std::vector<WorldKit::ExplosionRequest>& WorldKit::Explosions() {
    static std::vector<ExplosionRequest> list;
    return list;
}

// ---- Resource paths ----

std::string WorldKit::MeshPath_RoadType(int prmRoadType) {
    return find(Cat::RoadMesh, prmRoadType);
}

std::string WorldKit::MeshPath_WallType(int prmWallType) {
    return find(Cat::WallMesh, prmWallType);
}

std::string WorldKit::MeshPath_RoadLightType(int prmRoadLightType, int prmLowPolyLevel) {
    return atLevel70(Cat::RoadLightMesh, prmRoadLightType, prmLowPolyLevel);
}

std::string WorldKit::MeshPath_RoadSignType(int prmRoadSignType, int prmLowPolyLevel) {
    return atLevel70(Cat::RoadSignMesh, prmRoadSignType, prmLowPolyLevel);
}

std::string WorldKit::MeshPath_BillBoard(int prmBillBoardKind, int prmLowPolyLevel) {
    return atLevel70(Cat::BillBoardMesh, prmBillBoardKind, prmLowPolyLevel);
}

std::string WorldKit::MeshPath_EnvType(int prmEnvType, int prmEnvDetail, int prmLowPolyLevel) {
    if (prmEnvType == EnvType::HILL) return atLevel70(Cat::HillMesh, prmEnvDetail, prmLowPolyLevel);
    if (prmEnvType == EnvType::TREE)
        return atLevel70(Cat::TreeModel, prmEnvDetail, prmLowPolyLevel);
    return {};
}

std::string WorldKit::TemplatePath_EnvType(int prmEnvType, int prmEnvDetail) {
    return prmEnvType == EnvType::TREE ? find(Cat::TreeModel, prmEnvDetail) : std::string();
}

std::string WorldKit::ImagePath_StainId(int prmStainId) {
    return find(Cat::StainImage, prmStainId);
}

std::string WorldKit::ImagePath_Shadow_EnvType(int prmEnvType, int prmEnvDetail) {
    return prmEnvType == EnvType::TREE ? find(Cat::TreeShadow, prmEnvDetail) : std::string();
}

std::string WorldKit::ImagePath_Shadow_RoadLightType(int prmRoadLightType) {
    return find(Cat::RoadLightShadow, prmRoadLightType);
}

std::string WorldKit::ImagePath_Shadow_RoadSignType(int prmRoadSignType) {
    return find(Cat::RoadSignShadow, prmRoadSignType);
}

std::string WorldKit::ImagePath_Shadow_BillBoardKind(int prmBillBoardKind) {
    return find(Cat::BillBoardShadow, prmBillBoardKind);
}

std::string WorldKit::ImagePath_Shadow_WallType(int prmWallType) {
    return find(Cat::WallShadow, prmWallType);
}

std::string WorldKit::ImagePath_Sprite_EnvType(int prmEnvType, int prmEnvDetail) {
    return prmEnvType == EnvType::TREE ? find(Cat::TreeSprite, prmEnvDetail) : std::string();
}

std::string WorldKit::ImagePath_RoadSignText(int prmRoadSignKindId) {
    std::string path = find(Cat::RoadSignText, prmRoadSignKindId);
    return path.empty() ? std::string(kRoadSignTextDefault) : path;
}

std::string WorldKit::ImagePath_BillBoardText(int prmBillBoardTypeId) {
    (void)prmBillBoardTypeId;
    const bool isTurkish = AppCore::theUser && AppCore::theUser->LangTypeId == LangType::TURKISH;
    return std::string(kBillBoardText) + (isTurkish ? "TR" : "EN");
}

}  // namespace ih
