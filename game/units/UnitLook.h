#pragma once
// The material steps of unit assembly: main colours, shaders, the car-service sign, the race
// emblem, and the flat shadow squares. Each step maps to one operation of the texture rules
// (Lib_Texture), named at each function; every step is also reported to the observer below,
// which tests use to check the steps of each model.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/game_object.h"

namespace ih {

struct UnitLookStep {
    std::string strKind;  // "albedo", "shader", "roadsign", "race", "renderqueue", "quad"
    std::string strMaterialName;
    glm::vec4 color{0.0f};
    std::string strValue;  // shader name, image path, or render queue as text
    eng::GameObject* goTarget = nullptr;
};

class UnitLook {
  public:
    // Lib_Texture::Set_Material_Albeo(go, name, colour, false).
    static void SetMainColor(eng::GameObject* go, const std::string& prmMaterialName,
                             const glm::vec4& prmColor);
    // Lib_Texture::Set_Material(go, no texture, shader, tiling (1, 1), name, false).
    static void SetShader(eng::GameObject* go, const std::string& prmMaterialName,
                          const std::string& prmShader);
    // Lib_Texture::set_RoadSign_Texture(go, name, path, false).
    static void SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                   const std::string& prmImagePath);
    // Lib_Texture::Set_Race_Textures(go, race, {"Sym_Background_Race_02": the two race
    // backgrounds}).
    static void SetRaceEmblem(eng::GameObject* go, int prmRaceId);
    // Lib_Texture::Set_Texture_RenderQueue(go, queue).
    static void SetRenderQueue(eng::GameObject* go, int prmRenderQueue);
    // The flat 1 x 1 square of a shadow with the sprite shader, a blank 20 x 20 point-filtered
    // texture and then the picture at the path: Lib_Texture::AssignMaterialToQuad("sprite", 20,
    // 20, 1, 1, path). Returns the square (a new object at the scene root).
    static eng::GameObject* MakeShadowSquare(eng::Scene& prmScene, const std::string& prmImagePath);

    static inline std::function<void(const UnitLookStep&)> onStep;

    static constexpr const char* kShaderSprite = "sprite";
    static constexpr const char* kShaderUnlit = "unlit";
};

}  // namespace ih
