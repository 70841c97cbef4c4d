/*
 * Bridges the world builders to the engine and the game services: a request usually makes the
 * engine part and stores the asked values in a record component on the same object. WorldVisual
 * records are created by the object-making calls, which fill in the mesh name; the later material,
 * colour and render queue calls update just the records whose mesh name is set. Services are
 * looked up through AppCore on each call, and many calls do without them when they are absent.
 * Apart from AppCore, state shared between calls is kept in three function-local statics: the
 * fallback texture library, the registered child poses and the explosion list.
 */
#include "game/world/WorldKit.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/rules/Lib_Texture.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/ui/MiniMaps.h"
#include "game/units/MbvAmmo.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Explosion.h"
#include "game/world/WorldBody.h"
#include "game/world/WorldCollider.h"
#include "game/world/WorldLine.h"
#include "game/world/WorldText.h"
#include "game/world/WorldVisual.h"

namespace ih {

namespace {

// The library is looked up on every call, so one that AppCore gets later is used from then on;
// until then a local instance, built on the first call, keeps material calls working.
Lib_Texture& textures() {
    static Lib_Texture fallback;
    return AppCore::theLib_Texture ? *AppCore::theLib_Texture : fallback;
}

// ---- Stand-in resources ----

using ChildKey = std::pair<std::string, std::string>;
// Local position and rotation of a resource child; the defaults, zero and identity, are what an
// unknown child gets.
struct ChildPose {
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
};

// Registered poses, keyed by resource path and child name together, so that the same child name in
// two resources stays two entries. The map lives for the whole run and keeps its entries until
// ClearStandInChildPoses.
std::map<ChildKey, ChildPose>& standInPoses() {
    static std::map<ChildKey, ChildPose> poses;
    return poses;
}

// The pointer leads into the shared map and is good until the poses are cleared; childPose copies
// the value at once.
const ChildPose* standInPose(const std::string& prmPath, const std::string& prmChild) {
    auto& poses = standInPoses();
    auto it = poses.find({prmPath, prmChild});
    return it == poses.end() ? nullptr : &it->second;
}

// The named node of the resource at the path. isLoaded tells whether the resource itself
// exists, so that a missing child of a loaded resource can be told from no resource at all.
const eng::TemplateNode* templateNode(const std::string& prmPath, const std::string& prmChild,
                                      bool* isLoaded = nullptr) {
    // An empty path never reaches the resource loader and counts as not loaded.
    std::shared_ptr<const eng::ObjectTemplate> t =
        prmPath.empty() ? nullptr : eng::resources().objectTemplate(prmPath);
    if (isLoaded) *isLoaded = static_cast<bool>(t);
    return t ? t->findNode(prmChild) : nullptr;
}

// Where a child sits: a stand-in pose when one is set, else the resource's node, else zero.
ChildPose childPose(const std::string& prmPath, const std::string& prmChild) {
    // A registered pose is tested first, so it wins even when the resource has a node of that
    // name.
    if (const ChildPose* p = standInPose(prmPath, prmChild)) return *p;
    if (const eng::TemplateNode* n = templateNode(prmPath, prmChild))
        return ChildPose{n->position, n->rotation};
    return ChildPose{};
}

// The switch has no default: Left, and a value outside the enum, both end at the final return.
eng::HorizontalAlign engineAlignment(WorldTextAlignment a) {
    switch (a) {
        case WorldTextAlignment::Center:
            return eng::HorizontalAlign::Center;
        case WorldTextAlignment::Right:
            return eng::HorizontalAlign::Right;
        case WorldTextAlignment::Left:
            break;
    }
    return eng::HorizontalAlign::Left;
}

// The drawn text follows its record.
void syncText(WorldText& t) {
    // The mesh is held weakly, so it may be gone while the record lives on; then the record keeps
    // its new values and nothing is drawn.
    eng::TextMesh* mesh = t.theMesh.get();
    if (!mesh) return;
    // An empty font name passes a null font to the mesh instead of asking the resources for one.
    mesh->setFont(t.font.empty() ? nullptr : eng::resources().font(t.font));
    mesh->setFontSize(t.fontSize);
    mesh->setColor(t.color);
    mesh->setAlignment(engineAlignment(t.alignment));
    mesh->setAnchor(t.textAnchor);
    mesh->setText(t.text);
}

// Runs fn on the visual records found from go through its child objects. A null go does nothing,
// so the material calls need no check of their own before updating records.
template <class Fn>
void forEachVisual(eng::GameObject* go, Fn fn) {
    if (!go) return;
    std::vector<WorldVisual*> all;
    go->getComponentsInChildren(all);
    for (WorldVisual* v : all) fn(*v);
}

// Reuses the record already on the object, so repeated requests update one WorldVisual instead of
// piling up several. The object is used without a check and must not be null.
WorldVisual* visualOf(eng::GameObject* go) {
    WorldVisual* v = go->getComponent<WorldVisual>();
    return v ? v : go->addComponent<WorldVisual>();
}

}  // namespace

// ---- The scene ----

eng::Scene& WorldKit::Scene() {
    // The area core's own scene comes first, so new objects land beside the area even when another
    // scene is the current one.
    if (MbvCore_ScnArea* core = AppCore::crArea.get()) return core->gameObject().scene();
    return eng::currentScene();
}

bool WorldKit::IsAreaScene() {
    return AppCore::ccvSceneType == SceneType::AREA;
}

eng::GameObject* WorldKit::GenoRealm() {
    // Null when there is no area core or the group object is gone, so callers must check the
    // result.
    MbvCore_ScnArea* core = AppCore::crArea.get();
    return core ? core->genoRealm.get() : nullptr;
}

eng::GameObject* WorldKit::GenoShadows() {
    MbvCore_ScnArea* core = AppCore::crArea.get();
    return core ? core->genoShadows.get() : nullptr;
}

District* WorldKit::CurrentDistrict() {
    // Null both without an area service and while that service holds no district.
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    return area ? area->theDistrict.get() : nullptr;
}

bool WorldKit::IsCamRigFocused() {
    // A missing area core or camera rig counts as not focused.
    MbvCore_ScnArea* core = AppCore::crArea.get();
    MbvCamera_ScnArea* rig = core ? core->theCamera.get() : nullptr;
    return rig && rig->isFocused;
}

eng::GameObject* WorldKit::NewObject(const std::string& prmName, eng::GameObject* prmParent) {
    return Scene().createObject(prmName, prmParent);
}

// The angles are absolute here and relative to the parent in SetLocalEuler. Under a parent turned
// 90 degrees about y, a y angle of 90 leaves the object facing 90 with this method and 180 with
// the local one.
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
        // The general object makes the copy when it exists, and may return null; that is why the
        // record below is written only after a check.
        go = gen->Instantiate_By_TemplatePath(prmPath, prmPos, prmRot, prmParent);
    } else {
        // The object is named after the last part of the path: "a/b/tree" gives "tree". Without a
        // slash rfind returns npos, and npos + 1 wraps to 0, so the whole path becomes the name.
        go = Scene().createObject(prmPath.substr(prmPath.rfind('/') + 1), prmParent);
        go->transform().setPositionAndRotation(prmPos, prmRot);
    }
    // The mesh name also marks the object as one that has something to draw; SetMaterial and its
    // siblings skip records where it is empty.
    if (go) visualOf(go)->mesh = prmPath;
    return go;
}

eng::GameObject* WorldKit::InstantiateTemplateChild(const std::string& prmPath,
                                                    const std::string& prmChild,
                                                    eng::GameObject* prmParent) {
    if (prmPath.empty() || prmChild.empty()) return nullptr;
    bool isLoaded = false;
    // Both the node and the loaded flag are needed, since a null node alone does not tell a
    // missing child from a missing resource.
    const eng::TemplateNode* node = templateNode(prmPath, prmChild, &isLoaded);
    // A loaded resource without that child gives nothing; with no resource at all an empty
    // stand-in keeps the object tree whole (headless runs without assets).
    if (isLoaded && !node) return nullptr;
    eng::GameObject* go = nullptr;
    if (node) {
        eng::InstantiateOptions opt;
        opt.parent = prmParent;
        go = eng::ObjectTemplate::instantiateNode(*node, Scene(), opt);
    } else {
        go = Scene().createObject(prmChild, prmParent);
    }
    // The pose is set after the copy is made because a registered pose has to replace the one from
    // the node. It is local, so the child keeps its offset relative to prmParent.
    const ChildPose pose = childPose(prmPath, prmChild);
    go->transform().setLocalPosition(pose.pos);
    go->transform().setLocalRotation(pose.rot);
    // Path and child are joined with a colon, as in "a/b/car:Door", so records of different
    // children of one resource can be told apart.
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
    // Setting the same path and child again overwrites the earlier pose. Objects already
    // instantiated keep theirs, because the pose is read at creation.
    standInPoses()[{prmPath, prmChild}] = ChildPose{prmPos, prmRot};
}

void WorldKit::ClearStandInChildPoses() {
    standInPoses().clear();
}

// ---- Primitives and materials ----

eng::GameObject* WorldKit::AssignMaterialToQuad(const std::string& prmShaderType, int prmWidth,
                                                int prmHeight, float prmScaleX, float prmScaleY,
                                                const std::string& prmPath) {
    // The quad comes without a parent, so the caller has to attach and place it. The record stores
    // the path as given, even when it is empty, and the blank texture's size beside it.
    eng::GameObject* go = textures().AssignMaterialToQuad(prmShaderType, prmWidth, prmHeight,
                                                          prmScaleX, prmScaleY, prmPath);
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
    go->addComponent<eng::MeshRenderer>(eng::Mesh::cube(),
                                        std::make_shared<eng::Material>("Default-Material"));
    visualOf(go)->mesh = "cube";
    // Center 0 and size 1 in local units make the collider match the faces of the unit cube mesh.
    AddBoxCollider(go, glm::vec3(0.0f), glm::vec3(1.0f), true);
    return go;
}

// Switches off the record and the renderer without deleting them, so the recorded mesh and
// materials can still be read. Only components on go itself are touched, not those on its
// children.
void WorldKit::RemoveRenderer(eng::GameObject* go) {
    if (!go) return;
    if (WorldVisual* v = go->getComponent<WorldVisual>()) v->setEnabled(false);
    if (auto* r = go->getComponent<eng::MeshRenderer>()) r->setEnabled(false);
}

void WorldKit::SetMaterial(eng::GameObject* go, const std::string& prmTexturePath,
                           const std::string& prmShader, const glm::vec2& prmTiling,
                           const std::string& prmMaterialName) {
    // An empty path hands the library a null texture, and the records below then keep the texture
    // they had.
    textures().Set_Material(
        go, prmTexturePath.empty() ? nullptr : eng::resources().texture(prmTexturePath), prmShader,
        prmTiling, prmMaterialName, false);
    forEachVisual(go, [&](WorldVisual& v) {
        if (v.mesh.empty()) return;
        if (!prmTexturePath.empty()) {
            // Without a material name the texture is the record's general one; with a name it is
            // filed under that name, so several materials of one mesh can hold different pictures.
            if (prmMaterialName.empty())
                v.texture = prmTexturePath;
            else
                v.materialTextures[prmMaterialName] = prmTexturePath;
        }
        // An empty shader leaves the recorded one alone, but the tiling is overwritten on every
        // call. A call with no texture, shader "sprite" and tiling (2, 1) changes just the shader
        // and the tiling, so pass the current tiling to keep it.
        if (!prmShader.empty()) v.shader = prmShader;
        v.tiling = prmTiling;
    });
}

void WorldKit::SetRenderQueue(eng::GameObject* go, int prmRenderQueue) {
    textures().Set_Texture_RenderQueue(go, prmRenderQueue);
    // Mirrors the queue into the records, leaving out those that carry no mesh name.
    forEachVisual(go, [&](WorldVisual& v) {
        if (!v.mesh.empty()) v.renderQueue = prmRenderQueue;
    });
}

void WorldKit::SetMaterialColor(eng::GameObject* go, const std::string& prmMaterialName,
                                const glm::vec4& prmColor) {
    textures().Set_Material_Albeo(go, prmMaterialName, prmColor, false);
    forEachVisual(go, [&](WorldVisual& v) {
        // Colours are kept per material name, so a second call for the same name replaces the
        // first and other names stay.
        if (!v.mesh.empty()) v.materialColors[prmMaterialName] = prmColor;
    });
}

void WorldKit::SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                  const std::string& prmTexturePath) {
    textures().set_RoadSign_Texture(go, prmMaterialName, prmTexturePath, false);
    forEachVisual(go, [&](WorldVisual& v) {
        if (v.mesh.empty()) return;
        // Unlike SetMaterial, the path is stored without an empty check, and the near-white colour
        // replaces any colour recorded earlier for that material.
        v.materialTextures[prmMaterialName] = prmTexturePath;
        v.materialColors[prmMaterialName] = glm::vec4(0.99f, 0.99f, 0.99f, 1.0f);
    });
}

// ---- Physics ----

WorldCollider* WorldKit::AddBoxCollider(eng::GameObject* go, const glm::vec3& prmCenter,
                                        const glm::vec3& prmSize, bool prmIsEnabled) {
    if (!go) return nullptr;
    // Record and physics box get the same center, size and enabled state here, once. Nothing ties
    // them together afterwards, so a later change has to be made on both, with theBox leading from
    // the record to the box.
    auto* col = go->addComponent<WorldCollider>();
    col->center = prmCenter;
    col->size = prmSize;
    col->setEnabled(prmIsEnabled);
    auto* box = go->addComponent<eng::BoxCollider>();
    box->setCenter(prmCenter);
    box->setSize(prmSize);
    box->setEnabled(prmIsEnabled);
    col->theBox = box;
    return col;
}

void WorldKit::AddFrozenBody(eng::GameObject* go, float prmMass) {
    if (!go) return;
    auto* body = go->addComponent<WorldBody>();
    body->mass = prmMass;
    body->isFrozen = true;
    auto* rb = go->addComponent<eng::Rigidbody>();
    rb->setMass(prmMass);
    // The freeze, not the mass, is what holds the body in place; the mass is set on both the
    // record and the engine body so that they agree.
    rb->setConstraints(eng::kFreezeAll);
    body->theBody = rb;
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
    auto* lr = go->addComponent<eng::LineRenderer>();
    lr->setPositions(prmPositions);
    lr->widthMultiplier = prmWidth;
    lr->startColor = prmStartColor;
    lr->endColor = prmEndColor;
    // The record keeps the shader name as asked, possibly empty, while the material falls back to
    // the sprite shader.
    lr->material = std::make_shared<eng::Material>(
        "mtLine", prmShader.empty() ? std::string(kShaderSprite) : prmShader);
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
    // The mesh has to be attached to the record before syncText, which returns early without one,
    // and the other fields must be filled by then because it copies them all.
    txt->theMesh = go->addComponent<eng::TextMesh>();
    syncText(*txt);
    return txt;
}

void WorldKit::SetText(WorldText* prmText, const std::string& prmValue) {
    if (!prmText) return;
    prmText->text = prmValue;
    // The whole style is applied again, not just the text, so anything set directly on the mesh
    // gives way to the record's values.
    syncText(*prmText);
}

// ---- Other services ----

void WorldKit::GenExplosion(int prmEffectType, const glm::vec3& prmPos, const glm::quat& prmRot,
                            const glm::vec3& prmScale, eng::GameObject* prmParent) {
    // Recorded before the service is checked, so the request shows up in the list even when no
    // explosion service exists. Rotation and parent are not part of the record.
    Explosions().push_back(ExplosionRequest{prmEffectType, prmPos, prmScale});
    if (AppCore::thePC_Explosion)
        AppCore::thePC_Explosion->Gen_Explosion(prmEffectType, prmPos, prmRot, prmScale, prmParent);
}

void WorldKit::DestroyAmmo(eng::GameObject* goAmmo) {
    if (!goAmmo) return;
    // A projectile leaves its trail behind to fade out.
    if (MbvAmmo* ammo = goAmmo->getComponent<MbvAmmo>(); ammo && AppCore::thePC_Ammos) {
        AppCore::thePC_Ammos->Destroy_Ammo(ammo);
        // Returning here leaves the removal to the ammunition service; the plain destroy below is
        // for objects without an MbvAmmo component, or when that service is absent.
        return;
    }
    goAmmo->scene().destroy(goAmmo);
}

void WorldKit::MiniMaps_MergeWalls() {
    MiniMaps::Each([](Mbv_Ui_MiniMap& m) { m.MergeWalls(); });
}

void WorldKit::MiniMaps_MergeRoads() {
    MiniMaps::Each([](Mbv_Ui_MiniMap& m) { m.MergeRoads(); });
}

// Hands out the list itself, not a copy, so a caller can empty it between runs; nothing here
// clears it.
std::vector<WorldKit::ExplosionRequest>& WorldKit::Explosions() {
    static std::vector<ExplosionRequest> list;
    return list;
}

// ---- Resource paths ----

std::string WorldKit::MeshPath_RoadType(int prmRoadType) {
    // The path methods from here on only forward their ids to the path libraries, so any rule for
    // an unknown id belongs there.
    return Lib_MeshPaths::Get_MeshPath_By_RoadType(prmRoadType);
}

std::string WorldKit::MeshPath_WallType(int prmWallType) {
    return Lib_MeshPaths::Get_MeshPath_By_WallTypeId(prmWallType);
}

std::string WorldKit::MeshPath_RoadLightType(int prmRoadLightType, int prmLowPolyLevel) {
    return Lib_MeshPaths::Get_MeshPath_By_RoadLightType(prmRoadLightType, prmLowPolyLevel);
}

std::string WorldKit::MeshPath_RoadSignType(int prmRoadSignType, int prmLowPolyLevel) {
    return Lib_MeshPaths::Get_MeshPath_By_RoadSignType(prmRoadSignType, prmLowPolyLevel);
}

std::string WorldKit::MeshPath_BillBoard(int prmBillBoardKind, int prmLowPolyLevel) {
    return Lib_MeshPaths::Get_MeshPath_By_BillBoard(prmBillBoardKind, prmLowPolyLevel);
}

std::string WorldKit::MeshPath_EnvType(int prmEnvType, int prmEnvDetail, int prmLowPolyLevel) {
    return Lib_MeshPaths::Get_MeshPath_By_EnvType(prmEnvType, prmEnvDetail, prmLowPolyLevel);
}

std::string WorldKit::TemplatePath_EnvType(int prmEnvType, int prmEnvDetail) {
    // Takes no low-poly level, unlike MeshPath_EnvType: one template path serves a type and detail
    // pair.
    return Lib_TemplatePaths::Get_TemplatePath_By_EnvType(prmEnvType, prmEnvDetail);
}

std::string WorldKit::ImagePath_StainId(int prmStainId) {
    return Lib_ImagePaths::Get_ImagePath_By_StainId(prmStainId);
}

std::string WorldKit::ImagePath_Shadow_EnvType(int prmEnvType, int prmEnvDetail) {
    return Lib_ImagePaths::Get_ImagePath_By_Shadow_EnvType(prmEnvType, prmEnvDetail);
}

std::string WorldKit::ImagePath_Shadow_RoadLightType(int prmRoadLightType) {
    return Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadLightType(prmRoadLightType);
}

std::string WorldKit::ImagePath_Shadow_RoadSignType(int prmRoadSignType) {
    return Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadSignType(prmRoadSignType);
}

std::string WorldKit::ImagePath_Shadow_BillBoardKind(int prmBillBoardKind) {
    return Lib_ImagePaths::Get_ImagePath_By_Shadow_BillBoardKind(prmBillBoardKind);
}

std::string WorldKit::ImagePath_Shadow_WallType(int prmWallType) {
    return Lib_ImagePaths::Get_ImagePath_By_Shadow_WallType(prmWallType);
}

std::string WorldKit::ImagePath_Sprite_EnvType(int prmEnvType, int prmEnvDetail) {
    return Lib_ImagePaths::Get_ImagePath_By_Sprite_EnvType(prmEnvType, prmEnvDetail);
}

std::string WorldKit::ImagePath_RoadSignText(int prmRoadSignKindId) {
    // Keyed by the sign kind, while the sign's mesh and shadow go by sign type; both are plain
    // ints, so the compiler will not catch a mix-up.
    return Lib_ImagePaths::Get_ImagePath_By_RoadSignText_SignKindId(prmRoadSignKindId);
}

std::string WorldKit::ImagePath_BillBoardText(int prmBillBoardTypeId) {
    // Here the key is the billboard type id, whereas the billboard's mesh and shadow paths take
    // the kind.
    return Lib_ImagePaths::Get_ImagePath_By_BillBoardText_BillBoardTypeId(prmBillBoardTypeId);
}

}  // namespace ih
