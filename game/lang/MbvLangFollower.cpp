/*
 * Keeps a function on a game object that writes its language-dependent look, runs it at once, and
 * runs the stored functions again when the scene is refreshed.
 */
#include "game/lang/MbvLangFollower.h"

#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace ih {

void MbvLangFollower::Follow(eng::GameObject& prmObj, Apply prmApply) {
    if (!prmApply) return;
    // An existing follower is reused, so a second call replaces the function of the first.
    MbvLangFollower* f = prmObj.getComponent<MbvLangFollower>();
    if (!f) f = prmObj.addComponent<MbvLangFollower>();
    f->theApply = std::move(prmApply);
    f->theApply(prmObj);
}

void MbvLangFollower::RefreshAll(const eng::Scene& prmScene) {
    // Gathered completely first, so no function runs while the object tree is being walked.
    std::vector<MbvLangFollower*> followers;
    for (size_t i = 0; i < prmScene.rootCount(); ++i)
        if (eng::GameObject* root = prmScene.root(i)) root->getComponentsInChildren(followers);
    for (MbvLangFollower* f : followers)
        if (f->theApply) f->theApply(f->gameObject());
}

}  // namespace ih
