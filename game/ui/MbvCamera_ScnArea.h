#pragma once
// The area camera rig ("goCamera"). Its movement and the helm arrive with the interface
// subsystem.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace ih {

class MbvCamera_ScnArea : public eng::Component {
  public:
    void InitComp() {}
    // The scene object of the camera itself.
    eng::GameObject* CameraObject() { return &gameObject(); }
};

}  // namespace ih
