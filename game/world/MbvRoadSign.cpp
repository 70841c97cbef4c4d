/*
 * Stores a road sign's ids, types, angles and scale, and gives it an optional 3D text. InitComp
 * only records values and builds nothing. AddText makes the text child and keeps its mesh in
 * txtMesh, which SetText then uses to change the wording, so AddText has to come first.
 */
#include "game/world/MbvRoadSign.h"

#include "engine/render/text_mesh.h"
#include "game/world/WorldLinesAndTexts.h"
#include "game/world/WorldScene.h"

namespace ih {

void MbvRoadSign::InitComp(int prmRoadSignId, int prmRoadSignTypeId, int prmRoadSignKindId,
                           int prmRoadSignHeadType, float prmRotY, float prmRotZHead,
                           float prmScaleValue) {
    ccvRoadSignId = prmRoadSignId;
    ccvRoadSignTypeId = prmRoadSignTypeId;
    ccvRoadSignKindId = prmRoadSignKindId;
    ccvRoadSignHeadType = prmRoadSignHeadType;
    ccvRotY = prmRotY;
    ccvRotZHead = prmRotZHead;
    ccvScaleValue = prmScaleValue;
}

void MbvRoadSign::AddText(const glm::vec3& prmPos, const glm::vec3& prmScale,
                          const glm::vec4& prmColor, const std::string& prmFont, int prmFontSize,
                          eng::HorizontalAlign prmTextAlignment, eng::TextAlign prmTextAnchor,
                          const std::string& prmText) {
    // goText is a weak handle, empty before the first call; a later call that finds the child
    // still alive moves and rescales it instead of making a second one.
    eng::GameObject* go = goText.get();
    if (!go) {
        go = WorldScene::NewObject("goText", &gameObject());
        goText = go;
    }
    go->transform().setLocalPosition(prmPos);
    go->transform().setLocalScale(prmScale);
    WorldScene::SetLocalEuler(go, glm::vec3(0.0f, 180.0f, 0.0f));
    txtMesh = WorldLinesAndTexts::AddText(go, prmFont, prmFontSize, prmColor, prmTextAlignment,
                                          prmTextAnchor, prmText);
}

void MbvRoadSign::SetText(const std::string& prmText) {
    WorldLinesAndTexts::SetText(txtMesh.get(), prmText);
}

}  // namespace ih
