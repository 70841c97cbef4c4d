#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// The races' decisions, run first in every per-second dispatch. Its behaviour arrives with the
// races subsystem.
class PrsCore_Ai : public ServiceBase {
  public:
    PrsCore_Ai() : ServiceBase("PrsCore_Ai") {}
    void timerCheck_Ai() {}
};

}  // namespace ih
