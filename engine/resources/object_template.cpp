/*
 * Copies a parsed node tree into a scene as game objects. Both instantiate functions create the
 * top object under the requested parent, let build() fill it and its descendants recursively, and
 * apply any world placement last. The template is only read, so one tree can serve many copies.
 * Components other than the mesh renderer go through the registry, whose factories read the stored
 * JSON anew for each copy.
 */
#include "engine/resources/object_template.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/log.h"
#include "engine/platform/printable_text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/component_json.h"
#include "engine/resources/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace eng {

namespace {

// A type no factory knows is kept as data for a later layer; a misspelt or damaged type would
// otherwise vanish without a word, so each one is named once.
void warnUnknownType(const std::string& type) {
    // The set lives as long as the process, so a type is reported once per run, not once per
    // template.
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(type).second)
        log::warning("template component type \"" + printableExcerpt(type) +
                     "\" is not known; it is kept as data only");
}

// The object must already exist with its name and parent. Its own components are added before its
// children are created, so a factory cannot find the children yet.
void build(const TemplateNode& n, GameObject& o, const InstantiateOptions& opt) {
    o.setTag(n.tag);
    o.setActive(n.active);
    Transform& t = o.transform();
    t.setLocalPosition(n.position);
    t.setLocalRotation(n.rotation);
    t.setLocalScale(n.scale);
    if (n.mesh) {
        auto* r = o.addComponent<MeshRenderer>(n.mesh);
        r->setSharedMaterials(n.materials);
        r->setStatic(n.isStatic);
    }
    for (const TemplateComponent& c : n.components) {
        // Skipping applies at every depth, since opt is passed down unchanged. "MeshRenderer" is
        // not affected: the parser turns it into n.mesh instead of a components entry.
        if (std::find(opt.skipComponents.begin(), opt.skipComponents.end(), c.type) !=
            opt.skipComponents.end())
            continue;
        if (const ComponentFactory* f = componentRegistry().find(c.type)) {
            try {
                (*f)(o, *c.json);
            } catch (const nlohmann::json::exception& e) {
                // One bad component is logged and the rest of the tree is still built; whatever
                // the factory did before throwing stays.
                log::warning("template component " + c.type + " on " + o.name() + ": " + e.what());
            }
        } else {
            warnUnknownType(c.type);
            o.addComponent<ComponentData>(c.type, c.json->value.dump());
        }
    }
    for (const TemplateNode& c : n.children) {
        GameObject* child = o.scene().createObject(c.name, &o);
        build(c, *child, opt);
    }
}

const TemplateNode* findIn(const TemplateNode& n, std::string_view name) {
    if (n.name == name) return &n;
    for (const TemplateNode& c : n.children)
        if (const TemplateNode* hit = findIn(c, name)) return hit;
    return nullptr;
}

}  // namespace

GameObject* ObjectTemplate::instantiate(Scene& scene, const InstantiateOptions& opt) const {
    return instantiateNode(root_, scene, opt);
}

const TemplateNode* ObjectTemplate::findNode(std::string_view name) const {
    return findIn(root_, name);
}

GameObject* ObjectTemplate::instantiateNode(const TemplateNode& node, Scene& scene,
                                            const InstantiateOptions& opt) {
    GameObject* o = scene.createObject(node.name, opt.parent);
    build(node, *o, opt);
    // This must follow build(), which writes the node's local position and rotation and would
    // overwrite the placement.
    if (opt.position) o->transform().setPosition(*opt.position);
    if (opt.rotation) o->transform().setRotation(*opt.rotation);
    return o;
}

}  // namespace eng
