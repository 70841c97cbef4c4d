#pragma once
// Scenes registered by name. A load requested during a frame happens at the end of that frame
// and replaces every object of the old scene.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene.h"

namespace eng {

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    void registerScene(const std::string& name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Deferred to the end of the frame. Returns false (and logs) for an unknown name.
    bool loadScene(const std::string& name);
    // Replaces the current scene now (start-up and tests).
    bool loadSceneNow(const std::string& name);
    // End of frame: performs the requested load, if any. True when a scene was loaded.
    bool processPendingLoad();
    bool hasPendingLoad() const { return pending_.has_value(); }

    Scene& current() { return *current_; }
    int loadCount() const { return loadCount_; }
    // Drops every registration and starts over with an empty scene.
    void reset();

  private:
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> current_;
    std::optional<std::string> pending_;
    int loadCount_ = 0;
};

SceneManager& sceneManager();
// Shorthand for sceneManager().current().
Scene& currentScene();

}  // namespace eng
