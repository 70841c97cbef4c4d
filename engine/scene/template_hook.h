#pragma once
// Where object templates (data files named by resource path) become object trees. The
// resources layer registers the instantiator at start-up; until one is registered, the
// scene-object utilities fall back to an empty object named after the path's last part.

#include <functional>
#include <string>
#include <utility>

namespace eng {

class GameObject;
class Scene;

// Builds a copy of the template at `path` under `parent` (nullptr: the scene root) and returns
// its root object, or nullptr when the path holds no template.
using TemplateInstantiator =
    std::function<GameObject*(Scene& scene, const std::string& path, GameObject* parent)>;
// Whether a template is stored at the path (without building anything).
using TemplateLookup = std::function<bool(const std::string& path)>;

struct TemplateHooks {
    TemplateInstantiator instantiate;
    TemplateLookup exists;
};

inline TemplateHooks& templateHooks() {
    static TemplateHooks hooks;
    return hooks;
}

// Registers (or, with empty functions, removes) the template instantiator.
inline void setTemplateInstantiator(TemplateInstantiator instantiate, TemplateLookup exists = {}) {
    templateHooks() = TemplateHooks{std::move(instantiate), std::move(exists)};
}

}  // namespace eng
