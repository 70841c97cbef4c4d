#include "game/units/UnitLook.h"

#include "engine/scene/scene.h"

namespace ih {

namespace {

void emit(const char* kind, eng::GameObject* go, const std::string& name, const glm::vec4& color,
          const std::string& value) {
    if (UnitLook::onStep) UnitLook::onStep(UnitLookStep{kind, name, color, value, go});
}

}  // namespace

void UnitLook::SetMainColor(eng::GameObject* go, const std::string& prmMaterialName,
                            const glm::vec4& prmColor) {
    emit("albedo", go, prmMaterialName, prmColor, "");
}

void UnitLook::SetShader(eng::GameObject* go, const std::string& prmMaterialName,
                         const std::string& prmShader) {
    emit("shader", go, prmMaterialName, glm::vec4(0.0f), prmShader);
}

void UnitLook::SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                  const std::string& prmImagePath) {
    emit("roadsign", go, prmMaterialName, glm::vec4(0.0f), prmImagePath);
}

void UnitLook::SetRaceEmblem(eng::GameObject* go, int prmRaceId) {
    emit("race", go, "Sym_Background_Race_02", glm::vec4(0.0f), std::to_string(prmRaceId));
}

void UnitLook::SetRenderQueue(eng::GameObject* go, int prmRenderQueue) {
    emit("renderqueue", go, "", glm::vec4(0.0f), std::to_string(prmRenderQueue));
}

eng::GameObject* UnitLook::MakeShadowSquare(eng::Scene& prmScene, const std::string& prmImagePath) {
    eng::GameObject* quad = prmScene.createObject("qdEmpty");
    emit("quad", quad, "", glm::vec4(0.0f), prmImagePath);
    return quad;
}

}  // namespace ih
