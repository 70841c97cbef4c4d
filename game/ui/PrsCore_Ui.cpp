#include "game/ui/PrsCore_Ui.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/User.h"
#include "game/rules/FontPaths.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_PlayerPrice.h"
#include "game/ui/Mbv_Ui_UnitInfo.h"
#include "game/ui/Mbv_Ui_UnitValue.h"

namespace ih {

namespace {

// Name and parent: a new element under goParent (in the current scene when there is none).
eng::GameObject* NewElement(eng::GameObject* goParent, const std::string& prmName) {
    eng::Scene& scene = goParent ? goParent->scene() : eng::currentScene();
    eng::GameObject* go = scene.createObject(prmName, goParent);
    go->addComponent<eng::RectTransform>();
    return go;
}

void Place(eng::GameObject* go, glm::vec2 pos, glm::vec2 size, glm::vec2 aMin, glm::vec2 aMax,
           glm::vec2 pivot) {
    eng::RectTransform* rt = eng::RectTransform::of(*go);
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    rt->setAnchorMin(aMin);
    rt->setAnchorMax(aMax);
    rt->setPivot(pivot);
}

// The area interface of the current scene, if there is one.
MbvUi_ScnArea* areaUi() {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    return area ? area->theUi.get() : nullptr;
}

}  // namespace

void PrsCore_Ui::InitComp() {
    fntTahoma.ccvPath = FontPaths::kTahoma;
    fntTahomaBold.ccvPath = FontPaths::kTahomaBold;
    InstallUserHooks();
}

void PrsCore_Ui::InstallUserHooks() {
    UserHooks& h = User::theHooks;
    h.sparkleEarnedValues = [](const Price& prmPrice) {
        if (MbvUi_ScnArea* ui = areaUi())
            if (Mbv_Ui_PlayerPrice* p = ui->scr_Ui_PlayerPrice.get())
                p->SparkleEarnedValues(prmPrice);
    };
    h.addHealthSparkle = [](const HealthSparkle& s) {
        MbvUi_ScnArea* ui = areaUi();
        Mbv_Ui_UnitInfo* card = ui ? ui->scr_Ui_UnitInfo_My.get() : nullptr;
        if (!card) return;
        Mbv_Ui_UnitValue* line = s.ccvUnitValueType == UnitValueType::HEALTHMAX
                                     ? card->scr_Ui_UnitValue_HealthMax.get()
                                     : card->scr_Ui_UnitValue_Health.get();
        if (!line) return;
        ui->Add_SparkleEarnValue(&line->gameObject(), s.ccvScale, s.ccvSparkleEarnValueType, 0,
                                 s.ccvValue, s.vecPos, s.vecTarget.x, s.vecTarget.y, s.spdMove);
    };
}

eng::GameObject* PrsCore_Ui::Gen_Panel(eng::GameObject* goParent, const std::string& prmName,
                                       glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta,
                                       glm::vec4 prmColor, glm::vec2 prmAnchorMin,
                                       glm::vec2 prmAnchorMax, glm::vec2 prmPivot) {
    eng::GameObject* go = NewElement(goParent, prmName);
    auto* img = go->addComponent<eng::Image>();
    img->color = prmColor;
    Place(go, prmAncoredPosition, prmSizeDelta, prmAnchorMin, prmAnchorMax, prmPivot);
    return go;
}

eng::Image* PrsCore_Ui::Gen_Image(eng::GameObject* goParent, const std::string& prmName,
                                  glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta,
                                  glm::vec4 prmColor, glm::vec2 prmAnchorMin,
                                  glm::vec2 prmAnchorMax, glm::vec2 prmPivot,
                                  const std::string& prmSpritePath) {
    eng::GameObject* go = NewElement(goParent, prmName);
    auto* img = go->addComponent<eng::Image>();
    img->color = prmColor;
    img->sprite = prmSpritePath;
    Place(go, prmAncoredPosition, prmSizeDelta, prmAnchorMin, prmAnchorMax, prmPivot);
    return img;
}

eng::Text* PrsCore_Ui::Gen_Text(eng::GameObject* goParent, const std::string& prmName,
                                glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta,
                                glm::vec4 prmColor, glm::vec2 prmAnchorMin, glm::vec2 prmAnchorMax,
                                glm::vec2 prmPivot, const UiFont& prmFont, float prmFontSize,
                                eng::TextAlign prmTextAnchor, const std::string& prmTextLabel) {
    eng::GameObject* go = NewElement(goParent, prmName);
    auto* txt = go->addComponent<eng::Text>();
    txt->color = prmColor;
    txt->font = prmFont.ccvPath;
    txt->fontSize = prmFontSize;
    txt->alignment = prmTextAnchor;
    txt->text = prmTextLabel;
    Place(go, prmAncoredPosition, prmSizeDelta, prmAnchorMin, prmAnchorMax, prmPivot);
    return txt;
}

eng::Button* PrsCore_Ui::Gen_Button(eng::GameObject* goParent, const std::string& prmName,
                                    glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta,
                                    glm::vec4 prmColor, glm::vec2 prmAnchorMin,
                                    glm::vec2 prmAnchorMax, glm::vec2 prmPivot,
                                    const std::string& prmSpritePath) {
    eng::GameObject* go = NewElement(goParent, prmName);
    auto* img = go->addComponent<eng::Image>();
    auto* btn = go->addComponent<eng::Button>();
    btn->setTargetGraphic(img);
    img->color = prmColor;
    if (!prmSpritePath.empty()) img->sprite = prmSpritePath;
    Place(go, prmAncoredPosition, prmSizeDelta, prmAnchorMin, prmAnchorMax, prmPivot);
    return btn;
}

}  // namespace ih
