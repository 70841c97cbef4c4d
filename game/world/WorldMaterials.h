#pragma once
// The drawn side of world objects: flat quads and cubes, and the textures, shaders, tiling,
// drawing order and colours of the materials below an object (through its mesh renderers'
// own copies, named "<material> (Instance)").

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/game_object.h"

namespace ih {

class WorldMaterials {
  public:
    WorldMaterials() = delete;

    // A flat quad at the origin with no parent: a blank prmWidth x prmHeight texture with point
    // filtering and the shader, then the texture at the path with that tiling (the blank one
    // stays when the path is empty).
    static eng::GameObject* AssignMaterialToQuad(const std::string& prmShaderType, int prmWidth,
                                                 int prmHeight, float prmScaleX, float prmScaleY,
                                                 const std::string& prmPath);
    // A unit cube with its box collider, named "Cube", under the parent.
    static eng::GameObject* MakeCube(eng::GameObject* prmParent);
    // Drops the visible mesh of an object (its collider stays).
    static void RemoveRenderer(eng::GameObject* go);
    // Every textured material below go: the texture (when given), the shader (when given), and
    // the tiling.
    static void SetMaterial(eng::GameObject* go, const std::string& prmTexturePath,
                            const std::string& prmShader, const glm::vec2& prmTiling,
                            const std::string& prmMaterialName);
    static void SetRenderQueue(eng::GameObject* go, int prmRenderQueue);
    // Main colour of the materials of that name below go.
    static void SetMaterialColor(eng::GameObject* go, const std::string& prmMaterialName,
                                 const glm::vec4& prmColor);
    // Sign faces: the sprite shader, the picture and a near-white colour on the named materials.
    static void SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                   const std::string& prmTexturePath);
};

}  // namespace ih
