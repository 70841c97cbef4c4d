/*
 * Builds an icon and a number on its own object, waits briefly, glides along one axis and then
 * destroys the object. InitComp must come first, with the object already in its starting place;
 * until it has finished, Step does nothing. Step keeps the distance travelled in ccvCurX or
 * ccvCurY and places the object at the start position plus that distance, so the targets are
 * offsets and not positions.
 */
#include "game/ui/Mbv_Ui_SparkleEarnValue.h"

#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
// The label waits until timeInit (frame time x spdInitToMove) passes this.
constexpr float kInitDelay = 10.0f;

// Moves cur toward target by at most step; true once it has arrived.
bool moveToward(float& cur, float target, float step) {
    const float left = target - cur;
    if (std::fabs(left) <= step) {
        cur = target;
        return true;
    }
    cur += left > 0.0f ? step : -step;
    return false;
}

}  // namespace

void Mbv_Ui_SparkleEarnValue::InitComp(int prmSparkleEarnValueType, int prmDetailType, int prmValue,
                                       float prmTargetX, float prmTargetY, float prmSpdMove) {
    ccvSparkleEarnValueType = prmSparkleEarnValueType;
    ccvDetailType = prmDetailType;
    ccvValue = prmValue;
    ccvTargetX = prmTargetX;
    ccvTargetY = prmTargetY;
    // Every later position is counted from here, so moving the object after this call has no
    // lasting effect once it glides.
    vecPosStart = transform().localPosition();
    const bool ammo = prmSparkleEarnValueType == SparkleEarnValueType::AMMO;
    spdMove = ammo ? prmSpdMove : 100.0f;

    std::string icon;
    glm::vec2 iconSize{30.0f, 30.0f};
    // The meaning of prmDetailType depends on the type: an ammunition kind for AMMO, a price kind
    // in the default case, and unused for the two fixed icons.
    switch (prmSparkleEarnValueType) {
        case SparkleEarnValueType::AMMO:
            icon = Lib_ImagePaths::Get_ImagePath_By_Ammo_Icon_01(prmDetailType);
            break;
        case SparkleEarnValueType::STRENGTH:
            icon = Lib_ImagePaths::Get_ImagePath_By_Bicon("Shield", "orange", "shield", "01");
            iconSize = {20.0f, 20.0f};
            break;
        case SparkleEarnValueType::MAINTENANCE:
            icon =
                Lib_ImagePaths::Get_ImagePath_By_Bicon("Maintenance", "green", "maintenance", "01");
            iconSize = {20.0f, 20.0f};
            break;
        default:
            icon = Lib_ImagePaths::Get_ImagePath_By_PriceKind(prmDetailType);
            break;
    }
    float textX = 42.0f;
    if (ammo && prmDetailType == AmmoKind::MISSILE_02) textX = 35.0f;
    if (ammo && prmDetailType == AmmoKind::MISSILE_01) textX = 30.0f;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::Image* img = ui->Gen_Image(&gameObject(), "imgIcon", {4, -2}, iconSize, glm::vec4(1.0f),
                                    kTopLeft, kTopLeft, kTopLeft, icon);
    eng::Text* txt =
        ui->Gen_Text(&gameObject(), "txtValue", {textX, -2}, {100.0f, ammo ? 40.0f : 30.0f},
                     glm::vec4(1.0f), kTopLeft, kTopLeft, kTopLeft, ui->fntTahomaBold,
                     ammo ? 25.0f : 20.0f, eng::TextAlign::MiddleLeft, "");
    Mbv_Ui_LangText::BindNumber(txt, prmValue);
    // A passing label never takes a press meant for the button beneath it.
    img->raycastTarget = false;
    txt->raycastTarget = false;
    if (auto* back = gameObject().getComponent<eng::Image>()) back->raycastTarget = false;
    imgIcon = img;
    txtValue = txt;
    // Set last, as it is what lets Step begin.
    isInited = true;
}

void Mbv_Ui_SparkleEarnValue::update() {
    Step(eng::time().deltaTime());
}

void Mbv_Ui_SparkleEarnValue::Step(float prmDt) {
    if (!isInited || gameObject().isDestroying()) return;
    if (!isMoving) {
        // At 0.016 s a frame this adds 1.6, so the seventh frame reaches 11.2 and passes the
        // delay. That call only sets the flag; the glide starts with the next one.
        timeInit += prmDt * spdInitToMove;
        if (timeInit > kInitDelay) isMoving = true;
        return;
    }
    const float step = prmDt * spdMove;
    // The vertical target wins if both are set; the horizontal one counts only when it is zero.
    // With both at zero the label is removed as soon as the wait ends.
    if (ccvTargetY != 0.0f) {
        const bool arrived = moveToward(ccvCurY, ccvTargetY, step);
        eng::RectTransform::of(gameObject())
            ->setLocalPosition(vecPosStart + glm::vec3(0.0f, ccvCurY, 0.0f));
        if (arrived) DestroyYourSelf();
    } else if (ccvTargetX != 0.0f) {
        const bool arrived = moveToward(ccvCurX, ccvTargetX, step);
        eng::RectTransform::of(gameObject())
            ->setLocalPosition(vecPosStart + glm::vec3(ccvCurX, 0.0f, 0.0f));
        if (arrived) DestroyYourSelf();
    } else {
        DestroyYourSelf();
    }
}

void Mbv_Ui_SparkleEarnValue::DestroyYourSelf() {
    // Cleared before the destroy call so that a further Step stops at its first check.
    isInited = false;
    gameObject().scene().destroy(&gameObject());
}

}  // namespace ih
