#pragma once
// Applies textures, colours, shaders and drawing order to the materials of a scene object.
// Every operation walks every mesh renderer of the object and its descendants (inactive ones
// included) and every material of each renderer, through the renderer's own copies, whose
// names carry the suffix " (Instance)".

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "game/rules/MaterialRaceItem.h"

namespace ih {

class Lib_Texture {
  public:
    // A material matches when it has a main texture and prmMaterialName is empty or equals the
    // material's or the texture's name, or when it has no main texture and its name equals
    // prmMaterialName. A match gets prmTexture (when given), the shader named prmShader (when
    // not empty) and the tiling prmScale.
    void Set_Material(eng::GameObject* goSource, const std::shared_ptr<eng::Texture>& prmTexture,
                      const std::string& prmShader, const glm::vec2& prmScale,
                      const std::string& prmMaterialName, bool prmIsLog);
    // Every material named prmMaterialName: the sprite shader, the picture at prmTexturePath
    // and the main colour (0.99, 0.99, 0.99, 1).
    void set_RoadSign_Texture(eng::GameObject* goSource, const std::string& prmMaterialName,
                              const std::string& prmTexturePath, bool prmIsLog);
    // Every textured material whose texture name is a key gets the race's picture of that item.
    void Set_Race_Textures(eng::GameObject* goSource, int prmRaceId,
                           const std::map<std::string, MaterialRaceItem>& dictMaterialRaceItems);
    // The main colour of every material whose texture, or whose own name, is prmMaterialName.
    void Set_Material_Albeo(eng::GameObject* goSource, const std::string& prmMaterialName,
                            const glm::vec4& prmColor, bool prmIsLog);
    // Every textured material gets the render queue.
    void Set_Texture_RenderQueue(eng::GameObject* goSource, int prmRenderQueue);
    // Every material gets the sprite shader and one new prmWidth x prmHeight texture "mtFade"
    // of prmColor.
    void Set_Texture_Fade_Cube(eng::GameObject* goSource, int prmWidth, int prmHeight,
                               const glm::vec4& prmColor);
    // A copy of "Prefabs/General/qdEmpty" at the origin without its mesh collider, with a
    // blank prmWidth x prmHeight point-filtered texture and the shader prmShaderType, then the
    // picture at prmPath (when one loads) with tiling (prmScaleX, prmScaleY).
    eng::GameObject* AssignMaterialToQuad(const std::string& prmShaderType, int prmWidth,
                                          int prmHeight, float prmScaleX, float prmScaleY,
                                          const std::string& prmPath);
};

}  // namespace ih
