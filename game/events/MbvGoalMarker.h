#pragma once
// The marker above an enemy unit that decides the fight: a slowly turning red diamond high over
// the unit, drawn over walls, trees and hills so that it is seen from anywhere in the district.
// It follows its unit and goes when the unit does.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvUnit;

class MbvGoalMarker : public eng::Component {
  public:
    void InitComp(MbvUnit* prmUnit);
    // Above the unit, turning; destroyed once the unit is gone.
    void update() override;

    eng::Weak<MbvUnit> scrUnit;
    eng::Weak<eng::GameObject> goDiamond;
    int ccvUnitId = 0;
    float ccvSpin = 0.0f;

    // World units above the unit's root, the diamond's size, and its turn in degrees a second.
    static constexpr float kHeight = 7.0f;
    static constexpr float kSize = 1.6f;
    static constexpr float kSpinSpeed = 90.0f;
    // Never smaller on screen than this size at one unit of distance (about 1.1 degrees), and
    // never drawn further from the camera than kDrawDistance (inside the fog's start).
    static constexpr float kMinAngle = 0.02f;
    static constexpr float kDrawDistance = 100.0f;
};

}  // namespace ih
