#pragma once
// One picture on a minimap that stands for something of the world: a unit's icon, a road or
// wall picture, or a mission line's range circle with its info text (the countdown of a
// paused line).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace eng {
class Text;
}

namespace ih {

class MbvUnit;
class MbvRoad;
class MbvWall;
struct DisPropMissionLine;

class Mbv_Ui_MiniMapItem : public eng::Component {
  public:
    // Stores what the item stands for and, for a unit, its id.
    void InitComp(int prmMiniMapItemType, MbvUnit* _scrUnit, MbvRoad* _scrRoad,
                  std::shared_ptr<DisPropMissionLine> prmDisPropMissionLine, MbvWall* _scrWall);
    // The info text "txtInfo" at (prmPadX, prmPadY), hidden.
    void InitInfo(float prmPadX, float prmPadY);
    void ShowInfo(const std::string& prmText);
    void HideInfo();

    int ccvMiniMapItemType = MiniMapItemType::NONE;
    glm::vec3 vecRot{0.0f};
    int ccvUnitId = 0;
    eng::Weak<MbvUnit> scrUnit;
    eng::Weak<MbvRoad> scrRoad;
    eng::Weak<MbvWall> scrWall;
    std::shared_ptr<DisPropMissionLine> theDisPropMissionLine;
    eng::Weak<eng::Text> txtInfo;
    // The red diamond of a unit that decides the fight, kept upright as the icon turns.
    eng::Weak<eng::GameObject> goGoalMark;
};

}  // namespace ih
