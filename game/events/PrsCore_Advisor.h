#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// Service object; its behaviour arrives with its subsystem. Until then it takes its place in
// the start-up order and the per-second dispatch and does nothing.
class PrsCore_Advisor : public ServiceBase {
  public:
    PrsCore_Advisor() : ServiceBase("PrsCore_Advisor") {}
};

}  // namespace ih
