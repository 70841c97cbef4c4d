#pragma once
// Base of the scene cores: owns the tick generator that makes the game second and runs the
// per-second dispatch. The game second and the scene kind themselves are AppCore's
// (AppCore::getSecond(), AppCore::ccvSceneType), kept there alone.

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/TimeOrganizer.h"

namespace ih {

class MbvBaseScene : public eng::Component {
  public:
    void start() override;

    // The scene's own start-up; false when the scene was abandoned.
    virtual bool CheckCore() = 0;
    // The per-second dispatch (tickSecond) and the clock step (calcSecond).
    void tickSecond();
    void calcSecond();
    void CreateSceneObjectsTree();

    int64_t ccvSceneSecond = 0;
    float ccvFpsTime = 0.0f;
    int ccvFpsCount = 0;
    TimeOrganizer torg{false};
    eng::Weak<eng::GameObject> genoAll, genoRealm, genoUnits, genoShadows, genoEffects, genoAmmos,
        genoAdvisors;

  protected:
    // Per-frame work of the cores that dispatch (the area's).
    void FrameWork();
    // Scene-specific part of the dispatch; the area core runs its checks here.
    virtual void DispatchScene() {}
};

}  // namespace ih
