#pragma once
// The damage of a hit the player landed, floating over the unit hit: "-20" that rises a little
// and fades out in under a second of game time, following the unit on screen (hidden while it
// is behind the camera). Made by the area interface for every hit by the player's vehicle that
// takes health; it never catches the pointer and is drawn under every panel.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class MbvUnit;

class Mbv_Ui_HitValue : public eng::Component {
  public:
    static constexpr float kLifeSeconds = 0.8f;
    static constexpr float kRise = 40.0f;  // canvas units over the life
    static constexpr const char* kName = "txtHitValue";

    // A label for prmDamage over prmUnit, on the area canvas goCanvas.
    static Mbv_Ui_HitValue* Show(eng::GameObject& goCanvas, MbvUnit& prmUnit, int prmDamage);

    void update() override;
    // Places the label over its unit (or where the unit was) and fades it by its age.
    void Step(float prmDt);

    eng::Weak<eng::Text> txtValue;
    eng::Weak<eng::GameObject> goUnit;
    glm::vec3 vecWorldPos{0.0f};  // above the unit, last seen
    float ccvAge = 0.0f;
};

}  // namespace ih
