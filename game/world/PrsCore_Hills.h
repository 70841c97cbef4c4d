#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// Service object; its behaviour arrives with its subsystem. Until then it takes its place in
// the start-up order and the per-second dispatch and does nothing.
class PrsCore_Hills : public ServiceBase {
  public:
    PrsCore_Hills() : ServiceBase("PrsCore_Hills") {}
};

}  // namespace ih
