#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// Service object; its behaviour arrives with its subsystem. Until then it takes its place in
// the start-up order and the per-second dispatch and does nothing.
class PrsCore_Sounds : public ServiceBase {
  public:
    PrsCore_Sounds() : ServiceBase("PrsCore_Sounds") {}

    // Pauses (true) or resumes the engine sound of the player's vehicle, when there is one.
    void SetPlayerEnginePaused(bool prmPaused) { (void)prmPaused; }
};

}  // namespace ih
