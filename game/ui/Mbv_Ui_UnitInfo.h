#pragma once
// The profile card of a unit: icon, name, health bar, health and shield values. The interface
// root makes two, one for the player's vehicle and one for the last enemy the player hit.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace ih {

class MbvUnit;
class Mbv_Ui_UnitValue;

class Mbv_Ui_UnitInfo : public eng::Component {
  public:
    // Builds the card, hidden.
    void InitComp(float prmWidth, float prmHeight);
    // Shows the card for that unit (a new unit takes its icon and name first).
    void ShowComp(eng::GameObject* goUnit);
    void HideComp();
    // Bar width, health and shield numbers from the unit shown.
    void RefreshRatioHealth();
    // A unit that cannot be damaged shows a short card without bar and values.
    void OrginizeByDemegeable();
    static glm::vec2 Get_UnitPos_By_UnitKindDetail(int prmUnitKindDetail);
    static glm::vec2 Get_UnitSize_By_UnitKindDetail(int prmUnitKindDetail);

    eng::Weak<MbvUnit> scrUnit;
    eng::Weak<eng::Image> imgUnitIcon;
    eng::Weak<eng::GameObject> pnlIcon;
    eng::Weak<eng::GameObject> imgPercentBack;
    eng::Weak<eng::GameObject> pnlRatioHealth;
    eng::Weak<eng::GameObject> pnlProfileBack;
    eng::Weak<eng::Text> txtUnitName;
    eng::Weak<eng::Text> txtHealth;
    eng::Weak<Mbv_Ui_UnitValue> scr_Ui_UnitValue_Health;
    eng::Weak<Mbv_Ui_UnitValue> scr_Ui_UnitValue_HealthMax;
    float ccvWidth = 0.0f;
    float ccvHeight = 0.0f;
    float ccvRatioHeight = 19.0f;
    float ccvRatioWidthMax = 76.0f;
    float ccvRatioWidthCur = 76.0f;
    float ccvIconWidth = 70.0f;
    glm::vec2 vecSizeDelta_ProfileBack{0.0f};

  private:
    int ccvShownUnitId = 0;
};

}  // namespace ih
