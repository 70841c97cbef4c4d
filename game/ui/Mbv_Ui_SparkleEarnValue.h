#pragma once
// A small label with icon and number that pops up at a widget and glides a short way, showing
// an amount just earned, then removes itself.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_SparkleEarnValue : public eng::Component {
  public:
    // Builds the label at the current local position. Only an ammunition sparkle takes the
    // speed given; every other kind moves at 100 units per second.
    void InitComp(int prmSparkleEarnValueType, int prmDetailType, int prmValue, float prmTargetX,
                  float prmTargetY, float prmSpdMove);
    // Each frame: a tenth of a second's pause, then the glide along one axis.
    void update() override;
    void Step(float prmDt);
    void DestroyYourSelf();

    eng::Weak<eng::Image> imgIcon;
    eng::Weak<eng::Text> txtValue;
    int ccvSparkleEarnValueType = 0;
    int ccvDetailType = 0;
    int ccvValue = 0;
    float ccvTargetX = 0.0f, ccvTargetY = 0.0f;
    float ccvCurX = 0.0f, ccvCurY = 0.0f;
    glm::vec3 vecPosStart{0.0f};
    bool isInited = false;
    bool isMoving = false;
    float timeInit = 0.0f;
    float spdInitToMove = 100.0f;
    float spdMove = 100.0f;
};

}  // namespace ih
