#pragma once
// What a world object asks to be drawn with: the mesh (a resource path, a resource child, or a
// built-in shape), the shader, the main texture and its tiling, the placeholder texture of a
// flat quad, the render queue and the colours given to named materials. The world builders
// write it through WorldTemplates and WorldMaterials, beside the engine's mesh renderers it sets
// up.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace ih {

class WorldVisual : public eng::Component {
  public:
    std::string mesh;     // "quad", "cube", a resource path, or path + ":" + child name
    std::string shader;   // empty: the mesh's own
    std::string texture;  // main texture's resource path; empty: none (or the placeholder)
    glm::vec2 tiling{1.0f};
    int placeholderWidth = 0;  // blank texture of a quad, in pixels
    int placeholderHeight = 0;
    bool isPointFilter = false;
    int renderQueue = -1;  // -1: the shader's own
    glm::vec4 color{1.0f};
    // Main colours and textures given to materials by name ("mtrl_MainA (Instance)").
    std::map<std::string, glm::vec4> materialColors;
    std::map<std::string, std::string> materialTextures;

    // The record of go, added when it has none.
    static WorldVisual* Of(eng::GameObject* go) {
        WorldVisual* v = go->getComponent<WorldVisual>();
        return v ? v : go->addComponent<WorldVisual>();
    }
    // Every record below go that names a mesh.
    template <class Fn>
    static void ForEachMesh(eng::GameObject* go, Fn fn) {
        if (!go) return;
        std::vector<WorldVisual*> all;
        go->getComponentsInChildren(all);
        for (WorldVisual* v : all)
            if (!v->mesh.empty()) fn(*v);
    }
};

}  // namespace ih
