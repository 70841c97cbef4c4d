#include "game/core/User.h"

#include "engine/platform/device.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"

namespace ih {

User::User(int prmRaceId) : RaceId(prmRaceId) {
    SetLanguageByAppLang();
    if (AppCore::isDeveloperMode) LangTypeId = LangType::ENGLISH;
}

void User::SetLanguageByAppLang() {
    LangTypeId = eng::device().systemLanguage() == eng::SystemLanguage::Turkish ? LangType::TURKISH
                                                                                : LangType::ENGLISH;
}

void User::FocusToFree() {
    UnitId = 0;
    ccvPlayerMoveMode = PlayerMoveMode::FREE_MOVE;
    scrVehicle.reset();
}

}  // namespace ih
