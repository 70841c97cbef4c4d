#pragma once
// Core of the area scene: the start-up that resets every service, and the per-frame clock
// that drives the per-second dispatch.

#include "game/core/MbvBaseScene.h"

namespace ih {

class MbvUi_ScnArea;
class MbvCamera_ScnArea;
class HelmVals;

class MbvCore_ScnArea : public MbvBaseScene {
  public:
    void start() override;
    void update() override { FrameWork(); }

    bool CheckCore() override;
    // Steps 1 to 15 of the dispatch that belong to the area.
    void timerCheck_Scene();
    void DestroyCurrentSceneObjects();
    // The helm the camera rig publishes for the player's vehicle; none without a rig.
    const HelmVals* PlayerHelm() const;
    // The camera rig follows the player's vehicle.
    bool isCamRigFocused() const;

    eng::Weak<MbvUi_ScnArea> theUi;
    eng::Weak<MbvCamera_ScnArea> theCamera;

  protected:
    void DispatchScene() override { timerCheck_Scene(); }
};

}  // namespace ih
