/*
 * Carries out the material steps of unit assembly by forwarding them to the shared texture rules.
 * The setters first send a UnitLookStep to the optional onStep observer and then call Lib_Texture,
 * so the observer runs before the change. MakeShadowSquare reports afterwards, because its quad
 * must exist before it can be the target.
 */
#include "game/units/UnitLook.h"

#include <map>

#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/rules/Lib_Texture.h"
#include "game/rules/MaterialRaceItem.h"

namespace ih {

namespace {

void emit(const char* kind, eng::GameObject* go, const std::string& name, const glm::vec4& color,
          const std::string& value) {
    if (UnitLook::onStep) UnitLook::onStep(UnitLookStep{kind, name, color, value, go});
}

Lib_Texture& tex() {
    // Constructed on the first call even when the core has a library. The pointer is tested on
    // every call, so a library set later takes over.
    static Lib_Texture fallback;  // a bare core in a test may have none
    return AppCore::theLib_Texture ? *AppCore::theLib_Texture : fallback;
}

}  // namespace

void UnitLook::SetMainColor(eng::GameObject* go, const std::string& prmMaterialName,
                            const glm::vec4& prmColor) {
    emit("albedo", go, prmMaterialName, prmColor, "");
    tex().Set_Material_Albeo(go, prmMaterialName, prmColor, false);
}

void UnitLook::SetShader(eng::GameObject* go, const std::string& prmMaterialName,
                         const std::string& prmShader) {
    emit("shader", go, prmMaterialName, glm::vec4(0.0f), prmShader);
    tex().Set_Material(go, nullptr, prmShader, glm::vec2(1.0f), prmMaterialName, false);
}

void UnitLook::SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                  const std::string& prmImagePath) {
    emit("roadsign", go, prmMaterialName, glm::vec4(0.0f), prmImagePath);
    tex().set_RoadSign_Texture(go, prmMaterialName, prmImagePath, false);
}

void UnitLook::SetRaceEmblem(eng::GameObject* go, int prmRaceId) {
    emit("race", go, "Sym_Background_Race_02", glm::vec4(0.0f), std::to_string(prmRaceId));
    // Static, so the map is built once and later calls differ only in target and race id.
    static const std::map<std::string, MaterialRaceItem> emblem = {
        {"Sym_Background_Race_02",
         MaterialRaceItem("Images/Symbols/BackGrounds/Sym_Background_Race_01",
                          "Images/Symbols/BackGrounds/Sym_Background_Race_02")}};
    tex().Set_Race_Textures(go, prmRaceId, emblem);
}

void UnitLook::SetRenderQueue(eng::GameObject* go, int prmRenderQueue) {
    emit("renderqueue", go, "", glm::vec4(0.0f), std::to_string(prmRenderQueue));
    tex().Set_Texture_RenderQueue(go, prmRenderQueue);
}

eng::GameObject* UnitLook::MakeShadowSquare(eng::Scene& prmScene, const std::string& prmImagePath) {
    eng::GameObject* quad =
        tex().AssignMaterialToQuad(UnitLook::kShaderSprite, 20, 20, 1.0f, 1.0f, prmImagePath);
    // Without a quad from the texture rules, the caller gets an empty object; prmScene is used
    // only for this case.
    if (!quad) quad = prmScene.createObject("qdEmpty");
    emit("quad", quad, "", glm::vec4(0.0f), prmImagePath);
    return quad;
}

}  // namespace ih
