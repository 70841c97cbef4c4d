#pragma once
// What a world object asks to be drawn with: the mesh (a resource path, a resource child, or a
// built-in shape), the shader, the main texture and its tiling, the placeholder texture of a
// flat quad, the render queue and the colours given to named materials. The world builders
// write it through WorldKit, beside the engine's mesh renderers it sets up.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>

#include "engine/scene/component.h"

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
};

}  // namespace ih
