// Object templates written as JSON (the schema is in object_template.h).

#include <nlohmann/json.hpp>

#include "engine/platform/bounded_file.h"
#include "engine/platform/log.h"
#include "engine/resources/component_json.h"
#include "engine/resources/json_values.h"
#include "engine/resources/resources.h"
#include "engine/scene/euler.h"

namespace eng {

namespace {

// Deepest level whose "children" are still read, with the root at 0: a node at depth 64 is kept
// but its own children are dropped. This bounds the recursion of parseNode, so a deeply nested
// file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// The json:: readers fall back on a malformed value, but value() throws when the key holds the
// wrong type or j is not an object. That exception ends in loadJsonTemplateFromText and costs the
// whole template, not just this material.
std::shared_ptr<Material> parseMaterial(const nlohmann::json& j) {
    auto m = std::make_shared<Material>(j.value("name", std::string("Default-Material")),
                                        j.value("shader", std::string(shaders::kLit)));
    m->setColor(json::vec4Or(j, "color", glm::vec4(1.0f)));
    m->setMainTextureScale(json::vec2Or(j, "tiling", glm::vec2(1.0f)));
    m->setMainTextureOffset(json::vec2Or(j, "offset", glm::vec2(0.0f)));
    // Without the key the material keeps the queue it was constructed with. A key with an unusable
    // value, such as 2000.5, passes -1, while 2000.0 counts as 2000.
    if (j.contains("renderQueue")) m->setRenderQueue(json::intOr(j, "renderQueue", -1));
    const std::string tex = j.value("texture", std::string());
    if (!tex.empty()) {
        if (auto t = resources().texture(tex)) {
            // The texture is the cached object for its path, so the filter set here applies to
            // every holder of it.
            if (j.value("filter", std::string()) == "point") t->setFilter(FilterMode::Point);
            m->setMainTexture(std::move(t));
        }
    }
    return m;
}

// Fills n in place and uses its present name and tag as defaults, so a root without "name" keeps
// the one taken from its path. An entry that is not an object leaves n with its defaults.
void parseNode(const nlohmann::json& j, TemplateNode& n, int depth) {
    if (!j.is_object()) return;
    n.name = j.value("name", n.name);
    n.tag = j.value("tag", n.tag);
    n.active = j.value("active", true);
    n.position = json::vec3Or(j, "position", glm::vec3(0.0f));
    n.scale = json::vec3Or(j, "scale", glm::vec3(1.0f));
    if (j.contains("rotation")) {
        const auto& r = j["rotation"];
        if (json::numbers(r, 4)) {
            // The JSON order is x, y, z, w but the glm constructor takes w first, so [0, 0, 0, 1]
            // becomes the identity. Normalising lets the file hold a quaternion that is not of
            // unit length.
            n.rotation = glm::normalize(glm::quat(r[3].get<float>(), r[0].get<float>(),
                                                  r[1].get<float>(), r[2].get<float>()));
        } else {
            n.rotation = quatFromEuler(json::vec3Of(r, glm::vec3(0.0f)));
        }
    }
    const std::string model = j.value("model", std::string());
    // Only the nodes below the model's root are copied; the root's own mesh and transform are not
    // taken. Meshes and materials stay shared through their pointers. The file's own "children"
    // are appended after these.
    if (!model.empty())
        if (auto t = resources().objectTemplate(model)) n.children = t->root().children;

    if (j.contains("components") && j["components"].is_array()) {
        for (const auto& c : j["components"]) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", std::string());
            if (type == "MeshRenderer") {
                // An unknown mesh gives null, and build() then adds no renderer for this node.
                n.mesh = resources().mesh(c.value("mesh", std::string()));
                n.isStatic = c.value("static", false);
                if (c.contains("materials") && c["materials"].is_array())
                    for (const auto& m : c["materials"]) n.materials.push_back(parseMaterial(m));
                if (n.materials.empty()) n.materials.push_back(std::make_shared<Material>());
            } else if (!type.empty()) {
                // The entry is stored whole and unchecked; its factory reads it at each
                // instantiation, and all copies share the one object.
                n.components.push_back(
                    {type, std::make_shared<const ComponentJson>(ComponentJson{c})});
            }
        }
    }
    if (j.contains("children") && j["children"].is_array()) {
        if (depth >= kMaxDepth) {
            log::warning("template nested deeper than " + std::to_string(kMaxDepth) +
                         " levels; the rest is left out");
            return;
        }
        for (const auto& c : j["children"]) {
            // The reference to back() stays valid during the call, because the recursion only
            // grows the child's own vector.
            n.children.emplace_back();
            parseNode(c, n.children.back(), depth + 1);
        }
    }
}

}  // namespace

std::shared_ptr<const ObjectTemplate> loadJsonTemplate(const std::string& file,
                                                       const std::string& path) {
    std::string text;
    const FileReadResult read = readFileBounded(file, file_limits::kTemplate, text);
    if (!read.ok()) {
        log::warning("template " + read.error);
        return nullptr;
    }
    return loadJsonTemplateFromText(text, file, path);
}

std::shared_ptr<const ObjectTemplate> loadJsonTemplateFromText(std::string_view text,
                                                               const std::string& file,
                                                               const std::string& path) {
    // With exceptions turned off, a syntax error gives a discarded value, which is tested below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::warning("template is not a JSON object: " + file);
        return nullptr;
    }
    TemplateNode root;
    const size_t slash = path.find_last_of('/');
    // "Units/Car_01a" gives "Car_01a"; a path without a slash is used whole.
    root.name = slash == std::string::npos ? path : path.substr(slash + 1);
    try {
        parseNode(j, root, 0);
    } catch (const nlohmann::json::exception& e) {
        log::warning("template " + file + ": " + e.what());
        return nullptr;
    }
    return std::make_shared<ObjectTemplate>(path, std::move(root));
}

}  // namespace eng
