#pragma once
// The person playing: race, interface language, the driven vehicle, strength, revive point.

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvVehicle;
class Race;

class User {
  public:
    explicit User(int prmRaceId);

    void SetLanguageByAppLang();
    bool isFocused() const { return static_cast<bool>(scrVehicle); }
    void FocusToFree();

    int RaceId = 2;
    int LangTypeId = 0;  // LangType::ENGLISH
    int UnitId = 0;
    Race* myRace = nullptr;
    eng::Weak<MbvVehicle> scrVehicle;
    int ccvPlayerMoveMode = 1;  // PlayerMoveMode::FREE_MOVE
    int ccvPlayerStrength = 0;
    int ccvDisPropRevivePointIndex = 0;
};

}  // namespace ih
