#include "game/core/MbvGeneral.h"

#include <vector>

#include "engine/scene/scene.h"

namespace ih {

eng::GameObject* MbvGeneral::Instantiate_By_TemplatePath(const std::string& prmPath,
                                                         const glm::vec3& prmPos,
                                                         const glm::quat& prmRot,
                                                         eng::GameObject* prmParentT) {
    if (prmPath.empty()) return nullptr;
    const size_t slash = prmPath.rfind('/');
    const std::string name = slash == std::string::npos ? prmPath : prmPath.substr(slash + 1);
    eng::GameObject* go = gameObject().scene().createObject(name, prmParentT);
    go->transform().setPosition(prmPos);
    go->transform().setRotation(prmRot);
    return go;
}

void MbvGeneral::DestroyObject(eng::GameObject* prmObj) {
    if (prmObj) prmObj->scene().destroy(prmObj);
}

void MbvGeneral::DestroyObject_By_Name(eng::GameObject* prmTransform, std::string_view prmName) {
    eng::GameObject* target =
        prmTransform ? prmTransform->findChild(prmName) : gameObject().scene().find(prmName);
    if (target) DestroyObject(target);
}

void MbvGeneral::DestryoAllChidren(eng::GameObject* prmParent) {
    if (!prmParent) return;
    std::vector<eng::GameObject*> doomed;
    std::vector<eng::GameObject*> stack{prmParent};
    while (!stack.empty()) {
        eng::GameObject* cur = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < cur->childCount(); ++i) {
            eng::GameObject* c = cur->child(i);
            if (c->name() != prmParent->name()) doomed.push_back(c);
            stack.push_back(c);
        }
    }
    for (eng::GameObject* g : doomed) g->scene().destroy(g);
}

eng::GameObject* MbvGeneral::Find_Object_By_Name(eng::GameObject* prmParent,
                                                 std::string_view prmName) {
    if (!prmParent) return nullptr;
    if (prmParent->name() == prmName) return prmParent;
    return prmParent->findInChildren(prmName);
}

}  // namespace ih
