/*
 * Spins a gift in the world and gives it its contents and matching face. SetGift copies the values
 * out of the item, so the unit does not refer to it afterwards.
 */
#include "game/units/MbvGiftUnit.h"

#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/districts/GiftEventItem.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Texture.h"

namespace ih {

void MbvGiftUnit::update() {
    transform().rotate({0.0f, kSpdSpin * eng::time().deltaTime(), 0.0f});
    Behavior_Check_Shadow();
}

void MbvGiftUnit::SetGift(int prmDisPropGiftEventId, const GiftEventItem& prmItem) {
    ccvDisPropGiftEventId = prmDisPropGiftEventId;
    thePrice = prmItem.thePrice;
    ccvGiftVal_Health = prmItem.ccvGiftVal_Health;
    ccvGiftVal_HealthMax = prmItem.ccvGiftVal_HealthMax;
    ccvGiftAmmo_AmmoKind = prmItem.ccvGiftAmmo_AmmoKind;
    ccvGiftAmmo_Count = prmItem.ccvGiftAmmo_Count;
    // The face is chosen from the health value and ammunition kind, so both must be stored first.
    // Without the texture library the gift keeps its current material.
    if (AppCore::theLib_Texture)
        AppCore::theLib_Texture->Set_Material(
            &gameObject(),
            eng::resources().texture(Lib_ImagePaths::Get_ImagePath_By_GiftUnit_Face(
                ccvGiftVal_Health, ccvGiftAmmo_AmmoKind)),
            "", glm::vec2(1.0f), "mtrl_Main1 (Instance)", false);
}

}  // namespace ih
