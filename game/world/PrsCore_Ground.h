#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// Service object; its behaviour arrives with its subsystem. Until then it takes its place in
// the start-up order and the per-second dispatch and does nothing.
class PrsCore_Ground : public ServiceBase {
  public:
    PrsCore_Ground() : ServiceBase("PrsCore_Ground") {}
};

}  // namespace ih
