#pragma once
// The aim guide: a faint line ahead of the player's car along the aim line of its laser, as
// far as the laser reaches, so that the player sees where the guns point. When the aim assist
// has an enemy in its cone the line turns orange and runs to that enemy, and a ring marks it:
// a shot fired now goes there. Hidden while the player has no car that can fire.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class LineRenderer;
}  // namespace eng

namespace ih {

class MbvUnit;

class MbvAimGuide : public eng::Component {
  public:
    void awake() override;
    // After the physics and the camera rig of the frame: the car and its target as drawn.
    void lateUpdate() override;

    // The enemy the guide marks this frame (the one the laser's next shot goes to).
    const MbvUnit* Get_MarkedUnit() const { return scrMarked.get(); }
    bool IsShown() const;

    eng::Weak<eng::LineRenderer> lrAim;
    eng::Weak<eng::LineRenderer> lrRing;
    eng::Weak<MbvUnit> scrMarked;
};

}  // namespace ih
