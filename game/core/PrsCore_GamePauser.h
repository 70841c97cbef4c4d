#pragma once
// Stops the game while any pausing dialog is open: time scale 0 while a name is registered.

#include <set>
#include <string>

#include "game/core/ServiceBase.h"

namespace ih {

class PrsCore_GamePauser : public ServiceBase {
  public:
    PrsCore_GamePauser() : ServiceBase("PrsCore_GamePauser") {}

    void ResetComp(int prmSceneType) override;
    void AddPauser(const std::string& prmPauserName);
    void RemovePauser(const std::string& prmPauserName);
    bool IsGamePaused() const;
    void CheckGamePaused();

  private:
    std::set<std::string> dictGamePausers;
};

}  // namespace ih
