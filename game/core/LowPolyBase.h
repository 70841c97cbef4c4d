/*
 * Holds the variants, thresholds and current level, and does the switching inline. CalcLowPoly
 * compares a distance with one or two thresholds, SetPolyLevel shows the chosen mesh and hides the
 * rest, and CalcShadow works from a limit of its own. The level is remembered between calls, so a
 * pass that wants the level already held leaves the meshes alone.
 */
#pragma once
// Level-of-detail record owned by one unit, road sign or piece of scenery: shows exactly one of
// up to three mesh variants (70, 40, 10) by the object's distance to the area camera, and shows
// the object's shadow only near it. The owner calls CalcLowPoly once per game second.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

// The mesh and shadow handles are weak, so this record does not keep the objects alive, and each
// use tests for null.
class LowPolyBase {
  public:
    void InitComp(bool prmIsCheck, const std::vector<float>& prmArrCamThres,
                  const std::vector<float>& prmArrCamThresShadow) {
        isCheck = prmIsCheck;
        arrCamThres = prmArrCamThres;
        arrCamThresShadow = prmArrCamThresShadow;
    }

    void CalcLowPoly(float prmDistToCam, const glm::vec3& prmPosObject,
                     const glm::vec3& prmPosCam) {
        (void)prmPosObject;
        (void)prmPosCam;
        // Without thresholds the shadow is left alone too, since CalcShadow is reached only past
        // this line.
        if (!isCheck || arrCamThres.empty()) return;
        isLevelSetted = false;
        isLevelChanged = false;
        const float t0 = arrCamThres[0];
        // Entries after the second are ignored. With the default {20, 40}, a distance of 20 gives
        // POLY70, 35 gives POLY40 and 50 gives POLY10.
        if (arrCamThres.size() >= 2) {
            const float t1 = arrCamThres[1];
            if (ccvLowPolyLevel != LowPolyLevel::POLY10 && prmDistToCam > t1) {
                SetPolyLevel(LowPolyLevel::POLY10);
                isLevelChanged = true;
            } else if (ccvLowPolyLevel != LowPolyLevel::POLY40 && prmDistToCam > t0 &&
                       prmDistToCam <= t1) {
                SetPolyLevel(LowPolyLevel::POLY40);
                isLevelChanged = true;
            }
        } else if (ccvLowPolyLevel != LowPolyLevel::POLY10 && prmDistToCam > t0) {
            SetPolyLevel(LowPolyLevel::POLY10);
            isLevelChanged = true;
        }
        if (!isLevelSetted && ccvLowPolyLevel != LowPolyLevel::POLY70 && prmDistToCam <= t0) {
            SetPolyLevel(LowPolyLevel::POLY70);
            isLevelChanged = true;
        }
        // The wanted mesh was missing, so the full one is asked for. The level then reads POLY70,
        // and a later far pass tries the missing mesh again.
        if (isLevelChanged && !isLevelSetted) SetPolyLevel(LowPolyLevel::POLY70);
        CalcShadow(prmDistToCam);
    }

    void SetPolyLevel(int prmLowPolyLevel) {
        if (eng::GameObject* go = variant(prmLowPolyLevel)) {
            ccvLowPolyLevel = prmLowPolyLevel;
            isLevelSetted = true;
            go->setActive(true);
        }
        // Each level needs its own object: one shared by two slots would be switched on above and
        // off again here.
        for (int level : {LowPolyLevel::POLY70, LowPolyLevel::POLY40, LowPolyLevel::POLY10})
            if (eng::GameObject* go = variant(level);
                go && go->activeSelf() && level != ccvLowPolyLevel)
                go->setActive(false);
    }

    void CalcShadow(float prmDistToCam) {
        eng::GameObject* s = goShadow.get();
        if (!s || arrCamThresShadow.empty()) return;
        const bool near = prmDistToCam <= arrCamThresShadow[0];
        if (s->activeSelf() != near) s->setActive(near);
    }

    eng::Weak<eng::GameObject> goPoly70, goPoly40, goPoly10;
    eng::Weak<eng::GameObject> goShadow;
    // NONE matches no variant, so the first pass asks for one at whatever distance.
    int ccvLowPolyLevel = LowPolyLevel::NONE;
    bool isLevelSetted = false;
    bool isLevelChanged = false;
    std::vector<float> arrCamThres{20.0f, 40.0f};
    std::vector<float> arrCamThresShadow{40.0f};
    // CalcLowPoly does nothing until InitComp turns this on.
    bool isCheck = false;
    bool isLookAt = false;
    glm::vec3 posLook{0.0f};
    // 1: the owner's per-second pass measures the distance and calls CalcLowPoly.
    int calcType = 1;

  private:
    eng::GameObject* variant(int prmLowPolyLevel) const {
        switch (prmLowPolyLevel) {
            case LowPolyLevel::POLY70:
                return goPoly70.get();
            case LowPolyLevel::POLY40:
                return goPoly40.get();
            case LowPolyLevel::POLY10:
                return goPoly10.get();
            default:
                return nullptr;
        }
    }
};

}  // namespace ih
