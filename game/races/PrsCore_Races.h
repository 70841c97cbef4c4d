#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// Service object; its behaviour arrives with its subsystem. Until then it takes its place in
// the start-up order and the per-second dispatch and does nothing.
class PrsCore_Races : public ServiceBase {
  public:
    PrsCore_Races() : ServiceBase("PrsCore_Races") {}

    // The races' reset keeps the name the rest of the game uses for it.
    void Reset_Comp(int prmSceneType) { ResetComp(prmSceneType); }
};

}  // namespace ih
