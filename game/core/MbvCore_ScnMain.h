#pragma once
// Core of the main scene: starts the services once and opens the district the store names.

#include "game/core/MbvBaseScene.h"

namespace ih {

class MbvCore_ScnMain : public MbvBaseScene {
  public:
    bool CheckCore() override;
    void LoadNextScene();
};

}  // namespace ih
