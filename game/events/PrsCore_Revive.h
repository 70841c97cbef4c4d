#pragma once
// Revive points: checkpoints along the player's way. Every 3 game seconds the player's vehicle
// is tested against the points after the current one; each reached point becomes current and
// the area is saved at once. Revival puts the vehicle back at the current point.

#include <cstdint>
#include <memory>

#include "game/core/ServiceBase.h"

namespace ih {

struct DisPropRevivePoint;

class PrsCore_Revive : public ServiceBase {
  public:
    PrsCore_Revive() : ServiceBase("PrsCore_Revive") {}

    // Every area checks from its own clock on.
    void ResetComp(int prmSceneType) override;
    void timerCheck_OneSec() override;
    // The point at the user's current revive-point index in the current district; nullptr when
    // the district has none there (the test districts have none).
    std::shared_ptr<DisPropRevivePoint> FindRevivePoint() const;

    // Game second of the last check; 0 at every area start.
    int64_t tmcLastCheck = 0;
};

}  // namespace ih
