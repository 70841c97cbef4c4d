#pragma once
// The energy capsule record every building owns. Only a capsule building (kind ENERGY) uses
// it: the capsule group lies buried under the base while its match waits, and rises out of the
// ground, with its column collider on, once the match starts. The match drives it through
// SetMatchStatus.

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class MbvBuilding;
class MatchEnergy;

class BhpEnergy {
  public:
    // Rise speed of the capsule group, world units per second.
    static constexpr float kSpdRise = 3.0f;

    // Stores the owner; a capsule building is buried at once.
    void InitComp(MbvBuilding* prmBuilding);
    // Every status change of the capsule's match, ENDED included (after the capsule is gone).
    // STARTTED raises the capsule; WAITING_FOR_READY and READY_TO_START bury it.
    void SetMatchStatus(int prmMatchStatus);
    // Each frame: the rise while it lasts; it stops on the first frame the group's world
    // height is 0 or more.
    void UpdateRise(float prmFrameTime);

    std::shared_ptr<MatchEnergy> theMatchEnergy;
    MbvBuilding* scrBuilding = nullptr;
    int ccvMatchType = MatchType::NONE;
    int ccvMatchStatus = MatchStatus::NONE;
    bool isProcessingToTop = false;
    float valUnderGround = -1.2f;
    eng::Weak<eng::GameObject> goTopAll;
    eng::Weak<eng::GameObject> goTop;
    eng::Weak<eng::GameObject> goBar;
    eng::Weak<eng::GameObject> goBottom;  // nothing makes one

  private:
    void BuryCapsule();
    void SetColumnCollider(bool prmIsEnabled);
};

}  // namespace ih
