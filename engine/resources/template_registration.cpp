/*
 * Connects the scene layer's template hook to the resource cache: one callback builds a copy under
 * the given parent, the other answers whether a path exists by actually loading it, which also
 * caches it.
 */
#include "engine/resources/template_registration.h"

#include "engine/resources/resources.h"
#include "engine/scene/template_hook.h"

namespace eng {

void installResourceTemplates() {
    setTemplateInstantiator(
        [](Scene& scene, const std::string& path, GameObject* parent) {
            InstantiateOptions opts;
            opts.parent = parent;
            return resources().instantiate(path, scene, opts);
        },
        [](const std::string& path) { return resources().objectTemplate(path) != nullptr; });
}

}  // namespace eng
