#pragma once

#include "game/core/ServiceBase.h"

namespace ih {

// The player record's service object. The record itself (User) lives in AppCore::theUser; this
// object only takes its place in the start-up order, and its InitComp does nothing.
class PrsCore_User : public ServiceBase {
  public:
    PrsCore_User() : ServiceBase("PrsCore_User") {}
};

}  // namespace ih
