#pragma once
// A part of the world that shows something in the player's language (a sign's words, a
// billboard's picture): it is written again on every object holding a follower when the player
// switches the language, so the world changes with the interface, not only at the next
// district.

#include <functional>

#include "engine/scene/component.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace ih {

class MbvLangFollower : public eng::Component {
  public:
    using Apply = std::function<void(eng::GameObject&)>;

    // Applies the language's version to the object now and again on every switch.
    static void Follow(eng::GameObject& prmObj, Apply prmApply);
    // Applies it on every follower of the scene, shown or hidden.
    static void RefreshAll(const eng::Scene& prmScene);

    Apply theApply;
};

}  // namespace ih
