#pragma once
// Core of the field scene, which no code opens; kept so the scene types stay complete.

#include "game/core/MbvBaseScene.h"

namespace ih {

class MbvCore_ScnField : public MbvBaseScene {
  public:
    bool CheckCore() override;
    void update() override { FrameWork(); }
};

}  // namespace ih
