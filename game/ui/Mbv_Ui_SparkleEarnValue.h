#pragma once
// A small label with icon and number that pops up at a widget and glides a short way, showing
// an amount just earned. Its look and motion arrive with the status panels.

#include "engine/scene/component.h"

namespace ih {

class Mbv_Ui_SparkleEarnValue : public eng::Component {
  public:
    void InitComp(int prmSparkleEarnValueType, int prmDetailType, int prmValue, float prmTargetX,
                  float prmTargetY, float prmSpdMove) {
        ccvSparkleEarnValueType = prmSparkleEarnValueType;
        ccvDetailType = prmDetailType;
        ccvValue = prmValue;
        ccvTargetX = prmTargetX;
        ccvTargetY = prmTargetY;
        spdMove = prmSpdMove;
    }
    int ccvSparkleEarnValueType = 0;
    int ccvDetailType = 0;
    int ccvValue = 0;
    float ccvTargetX = 0.0f, ccvTargetY = 0.0f;
    float spdMove = 100.0f;
};

}  // namespace ih
