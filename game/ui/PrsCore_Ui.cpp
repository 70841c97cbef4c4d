/*
 * Creates interface elements as scene objects and hands them back ready placed. The four factories
 * share one path: NewElement makes the object with its RectTransform, the factory adds and fills
 * its own components, and Place writes the geometry last. InitComp fills the two font paths, so it
 * has to run before a text is made with either font.
 */
#include "game/ui/PrsCore_Ui.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/FontPaths.h"

namespace ih {

namespace {

// Name and parent: a new element under goParent (in the current scene when there is none).
eng::GameObject* NewElement(eng::GameObject* goParent, const std::string& prmName) {
    // A child must live in its parent's scene, which need not be the current one; the current
    // scene serves only elements without a parent.
    eng::Scene& scene = goParent ? goParent->scene() : eng::currentScene();
    eng::GameObject* go = scene.createObject(prmName, goParent);
    // Added here for every element, because Place fetches this component and writes to it.
    go->addComponent<eng::RectTransform>();
    return go;
}

void Place(eng::GameObject* go, glm::vec2 pos, glm::vec2 size, glm::vec2 aMin, glm::vec2 aMax,
           glm::vec2 pivot) {
    // The object must already carry a RectTransform, since rt is used straight away; objects from
    // NewElement do.
    eng::RectTransform* rt = eng::RectTransform::of(*go);
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    rt->setAnchorMin(aMin);
    rt->setAnchorMax(aMax);
    rt->setPivot(pivot);
}

}  // namespace

void PrsCore_Ui::InitComp() {
    fntTahoma.ccvPath = FontPaths::kTahoma;
    fntTahomaBold.ccvPath = FontPaths::kTahomaBold;
}

eng::GameObject* PrsCore_Ui::Gen_Panel(eng::GameObject* goParent, const std::string& prmName,
                                       glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta,
                                       glm::vec4 prmColor, glm::vec2 prmAnchorMin,
                                       glm::vec2 prmAnchorMax, glm::vec2 prmPivot) {
    eng::GameObject* go = NewElement(goParent, prmName);
    // Even an invisible container gets an Image; its colour's alpha decides whether it can be
    // seen. Unlike the other factories this one returns the object, so callers can use it directly
    // as a parent.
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
    // Assigned even when the path is empty, whereas Gen_Button leaves the sprite untouched in that
    // case.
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
    // The path is read at this moment: a UiFont that has not been filled yet still holds an empty
    // string here.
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
    // Image and button sit on the same object, and the button is told which graphic is its own.
    // The image therefore has to be added before this call.
    btn->setTargetGraphic(img);
    img->color = prmColor;
    if (!prmSpritePath.empty()) img->sprite = prmSpritePath;
    Place(go, prmAncoredPosition, prmSizeDelta, prmAnchorMin, prmAnchorMax, prmPivot);
    return btn;
}

}  // namespace ih
