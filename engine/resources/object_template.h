#pragma once
// A loaded object tree that can be copied into a scene any number of times. Built from a JSON
// template or from a glTF model (then every node keeps its name, local transform, mesh and
// material names; the root is named after the file).
//
// The JSON template schema (every key optional):
//   {
//     "name": "qdEmpty", "tag": "Untagged", "active": true,
//     "position": [x, y, z],
//     "rotation": [x, y, z]          Euler degrees, or [x, y, z, w] a quaternion,
//     "scale": [x, y, z],
//     "model": "Meshes/..."          a glTF resource whose tree becomes this node's children,
//     "components": [
//       { "type": "MeshRenderer",
//         "mesh": "Cube" | "Quad" | "builtin:cube" | "builtin:quad" | "<glTF path>"
//                 | "<glTF path>#<mesh name>",
//         "static": false,
//         "materials": [ { "name": "mtrl_MainA", "shader": "lit" | "unlit" | "sprite",
//                          "color": [r, g, b, a], "texture": "Images/...",
//                          "tiling": [x, y], "offset": [x, y], "filter": "point" | "bilinear",
//                          "renderQueue": 2000 } ] },
//       { "type": "BoxCollider", "center": [0, 0, 0], "size": [1, 1, 1], "isTrigger": false },
//       { "type": "MeshCollider" }, ...
//     ],
//     "children": [ { ...the same schema... } ]
//   }
// Component types other than "MeshRenderer" are built through the component registry.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

class GameObject;
class Scene;
struct ComponentJson;

struct TemplateComponent {
    std::string type;
    std::shared_ptr<const ComponentJson> json;  // the template's JSON object
};

struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // A mesh renderer, when mesh is set.
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool isStatic = false;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

struct InstantiateOptions {
    GameObject* parent = nullptr;
    // World placement of the copy; without them the template's own local values stand.
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    // Component types left out of the copy (e.g. "MeshCollider").
    std::vector<std::string> skipComponents;
};

class ObjectTemplate {
  public:
    ObjectTemplate(std::string path, TemplateNode root)
        : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const TemplateNode& root() const { return root_; }
    // Creates the copy in `scene`; the materials stay shared with the template until a
    // renderer's materials() asks for its own.
    GameObject* instantiate(Scene& scene, const InstantiateOptions& options = {}) const;
    // The first node of that name met depth first from the root (the root included); null
    // when there is none.
    const TemplateNode* findNode(std::string_view name) const;
    // A copy of one node of this template and everything below it, made as instantiate()
    // makes the whole tree: the node's own local values stand unless the options place it.
    static GameObject* instantiateNode(const TemplateNode& node, Scene& scene,
                                       const InstantiateOptions& options = {});

  private:
    std::string path_;
    TemplateNode root_;
};

}  // namespace eng
