#pragma once

#include <cstdint>

#include "game/core/ServiceBase.h"

namespace ih {

// The AI clock, run first in every per-second dispatch: once the game second has started it
// runs the races' pass every game second.
class PrsCore_Ai : public ServiceBase {
  public:
    PrsCore_Ai() : ServiceBase("PrsCore_Ai") {}
    void ResetComp(int prmSceneType) override;
    void timerCheck_Ai();

    int64_t tmcCheckVehiclesMain = 0;
    int64_t tmcCheckRaceMain = 0;
    bool ccvIsEnable = false;
};

}  // namespace ih
