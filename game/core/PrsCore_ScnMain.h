#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// Returns to the main scene, whose start-up opens the district the store names.
class PrsCore_ScnMain : public ServiceBase {
  public:
    PrsCore_ScnMain() : ServiceBase("PrsCore_ScnMain") {}
    void OpenMain();
};

}  // namespace ih
