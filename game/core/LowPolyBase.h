#pragma once
// Level-of-detail record owned by one unit, road sign or piece of scenery: shows exactly one of
// up to three mesh variants (70, 40, 10) by the object's distance to the area camera, turns the
// lowest variant toward the camera when asked, and shows the object's shadow only near it. The
// owner calls CalcLowPoly once per game second.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class LowPolyBase {
  public:
    void InitComp(bool prmIsCheck, const std::vector<float>& prmArrCamThres,
                  const std::vector<float>& prmArrCamThresShadow);
    void CalcLowPoly(float prmDistToCam, const glm::vec3& prmPosObject, const glm::vec3& prmPosCam);
    void SetPolyLevel(int prmLowPolyLevel);
    void LookAtCam(const glm::vec3& prmPosObject, const glm::vec3& prmPosCam);
    void CalcShadow(float prmDistToCam);
    void CalcLowPoly_C2(float prmDistToCam);
    void CalcLowPoly_C3(float prmDistToCam);

    eng::Weak<eng::GameObject> goPoly70, goPoly40, goPoly10;
    eng::Weak<eng::GameObject> goShadow;
    int ccvLowPolyLevel = LowPolyLevel::NONE;
    bool isLevelSetted = false;
    bool isLevelChanged = false;
    std::vector<float> arrCamThres{20.0f, 40.0f};
    std::vector<float> arrCamThresShadow{40.0f};
    bool isCheck = false;
    bool isLookAt = false;
    glm::vec3 posLook{0.0f};
    // 1: the owner's per-second pass measures the distance and calls CalcLowPoly.
    int calcType = 1;

  private:
    eng::GameObject* variant(int prmLowPolyLevel) const;
};

}  // namespace ih
