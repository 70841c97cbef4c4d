#include "game/world/WorldTemplates.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "game/core/AppCore.h"
#include "game/core/MbvGeneral.h"
#include "game/world/WorldScene.h"

namespace ih {

namespace {

using ChildKey = std::pair<std::string, std::string>;
struct ChildPose {
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
};

std::map<ChildKey, ChildPose>& standInPoses() {
    static std::map<ChildKey, ChildPose> poses;
    return poses;
}

const ChildPose* standInPose(const std::string& prmPath, const std::string& prmChild) {
    auto& poses = standInPoses();
    auto it = poses.find({prmPath, prmChild});
    return it == poses.end() ? nullptr : &it->second;
}

// The named node of the resource at the path. isLoaded tells whether the resource itself
// exists, so that a missing child of a loaded resource can be told from no resource at all.
const eng::TemplateNode* templateNode(const std::string& prmPath, const std::string& prmChild,
                                      bool* isLoaded = nullptr) {
    std::shared_ptr<const eng::ObjectTemplate> t =
        prmPath.empty() ? nullptr : eng::resources().objectTemplate(prmPath);
    if (isLoaded) *isLoaded = static_cast<bool>(t);
    return t ? t->findNode(prmChild) : nullptr;
}

// Where a child sits: a stand-in pose when one is set, else the resource's node, else zero.
ChildPose childPose(const std::string& prmPath, const std::string& prmChild) {
    if (const ChildPose* p = standInPose(prmPath, prmChild)) return *p;
    if (const eng::TemplateNode* n = templateNode(prmPath, prmChild))
        return ChildPose{n->position, n->rotation};
    return ChildPose{};
}

}  // namespace

eng::GameObject* WorldTemplates::InstantiateTemplate(const std::string& prmPath,
                                                     const glm::vec3& prmPos,
                                                     const glm::quat& prmRot,
                                                     eng::GameObject* prmParent) {
    if (prmPath.empty()) return nullptr;
    eng::GameObject* go = nullptr;
    if (MbvGeneral* gen = AppCore::scrGeneral.get()) {
        go = gen->Instantiate_By_TemplatePath(prmPath, prmPos, prmRot, prmParent);
    } else {
        go = WorldScene::Scene().createObject(prmPath.substr(prmPath.rfind('/') + 1), prmParent);
        go->transform().setPositionAndRotation(prmPos, prmRot);
    }
    return go;
}

eng::GameObject* WorldTemplates::InstantiateTemplateChild(const std::string& prmPath,
                                                          const std::string& prmChild,
                                                          eng::GameObject* prmParent) {
    if (prmPath.empty() || prmChild.empty()) return nullptr;
    bool isLoaded = false;
    const eng::TemplateNode* node = templateNode(prmPath, prmChild, &isLoaded);
    // A loaded resource without that child gives nothing; with no resource at all an empty
    // stand-in keeps the object tree whole (headless runs without assets).
    if (isLoaded && !node) return nullptr;
    eng::GameObject* go = nullptr;
    if (node) {
        eng::InstantiateOptions opt;
        opt.parent = prmParent;
        go = eng::ObjectTemplate::instantiateNode(*node, WorldScene::Scene(), opt);
    } else {
        go = WorldScene::Scene().createObject(prmChild, prmParent);
    }
    const ChildPose pose = childPose(prmPath, prmChild);
    go->transform().setLocalPosition(pose.pos);
    go->transform().setLocalRotation(pose.rot);
    return go;
}

glm::vec3 WorldTemplates::TemplateChildPosition(const std::string& prmPath,
                                                const std::string& prmChild) {
    return childPose(prmPath, prmChild).pos;
}

glm::quat WorldTemplates::TemplateChildRotation(const std::string& prmPath,
                                                const std::string& prmChild) {
    return childPose(prmPath, prmChild).rot;
}

void WorldTemplates::SetStandInChildPose(const std::string& prmPath, const std::string& prmChild,
                                         const glm::vec3& prmPos, const glm::quat& prmRot) {
    standInPoses()[{prmPath, prmChild}] = ChildPose{prmPos, prmRot};
}

void WorldTemplates::ClearStandInChildPoses() {
    standInPoses().clear();
}

}  // namespace ih
