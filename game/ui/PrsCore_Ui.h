#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// Service object; its behaviour arrives with its subsystem. Until then it takes its place in
// the start-up order and the per-second dispatch and does nothing.
class PrsCore_Ui : public ServiceBase {
  public:
    PrsCore_Ui() : ServiceBase("PrsCore_Ui") {}
};

}  // namespace ih
