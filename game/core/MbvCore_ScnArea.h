#pragma once
// Core of the area scene: the start-up that resets every service, the per-frame clock that
// drives the per-second dispatch, and the player's helm.

#include "game/core/MbvBaseScene.h"
#include "game/core/PlayerHelm.h"

namespace ih {

class MbvUi_ScnArea;
class MbvCamera_ScnArea;

class MbvCore_ScnArea : public MbvBaseScene {
  public:
    void start() override;
    // The clock and the per-second dispatch, then the player's helm reads this frame's input.
    void update() override;

    bool CheckCore() override;
    // Steps 1 to 15 of the dispatch that belong to the area.
    void timerCheck_Scene();
    void DestroyCurrentSceneObjects();
    // The camera rig follows the player's vehicle or has been set free (isCamRigPlaced).
    bool isCamRigFocused() const { return isCamRigPlaced; }

    // The player's helm in this area: keys, stick, the on-screen helm and the computer driver
    // move it, the player's vehicle reads it.
    PlayerHelm thePlayerHelm;
    // The helm of the area scene in force; nullptr in any other scene.
    static PlayerHelm* CurrentHelm();
    // Set by the camera rig the first time it follows a vehicle or is set free, never cleared:
    // the ground's sector window runs from then on.
    bool isCamRigPlaced = false;
    // The area's interface root and camera rig, as the scene's builder made them
    // (RegisterGameScenes): handles for the interface's own parts to find each other. The core
    // never calls them; it tells what happens through AreaEvents.
    eng::Weak<MbvUi_ScnArea> theUi;
    eng::Weak<MbvCamera_ScnArea> theCamera;

  protected:
    void DispatchScene() override { timerCheck_Scene(); }
};

}  // namespace ih
