/*
 * Keeps one current scene and swaps it for another made by a registered builder. current_ is set
 * from construction on, starting as an unnamed empty scene.
 */
#include "engine/scene/scene_manager.h"

#include "engine/platform/log.h"

namespace eng {

SceneManager::SceneManager() : current_(std::make_unique<Scene>("")) {}

void SceneManager::registerScene(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log::error("unknown scene: " + name);
        return false;
    }
    pending_ = name;
    return true;
}

bool SceneManager::loadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        log::error("unknown scene: " + name);
        return false;
    }
    // The old scene is still current while its onDestroy hooks run; the builder below already sees
    // the new one through currentScene().
    current_->destroyAll();
    current_ = std::make_unique<Scene>(name);
    ++loadCount_;
    it->second(*current_);
    return true;
}

bool SceneManager::processPendingLoad() {
    if (!pending_) return false;
    const std::string name = *pending_;
    // Cleared before loading, so that a load requested by a hook or the builder is kept for the
    // next call.
    pending_.reset();
    return loadSceneNow(name);
}

void SceneManager::reset() {
    current_->destroyAll();
    current_ = std::make_unique<Scene>("");
    builders_.clear();
    pending_.reset();
    loadCount_ = 0;
}

SceneManager& sceneManager() {
    static SceneManager instance;
    return instance;
}

Scene& currentScene() {
    return sceneManager().current();
}

}  // namespace eng
