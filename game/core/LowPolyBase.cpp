/*
 * Swaps an object's mesh variants, facing and shadow by its distance from the camera. CalcLowPoly
 * picks the two-level or three-level rule from the number of thresholds, and that rule asks
 * SetPolyLevel for a variant. isLevelChanged records that a switch was wanted and isLevelSetted
 * that the mesh existed; together they trigger the fallback to POLY70. Turning and shadow come
 * last, once the visible mesh is settled.
 */
#include "game/core/LowPolyBase.h"

#include <cmath>

namespace ih {

void LowPolyBase::InitComp(bool prmIsCheck, const std::vector<float>& prmArrCamThres,
                           const std::vector<float>& prmArrCamThresShadow) {
    isCheck = prmIsCheck;
    arrCamThres = prmArrCamThres;
    arrCamThresShadow = prmArrCamThresShadow;
}

eng::GameObject* LowPolyBase::variant(int prmLowPolyLevel) const {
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

void LowPolyBase::CalcLowPoly(float prmDistToCam, const glm::vec3& prmPosObject,
                              const glm::vec3& prmPosCam) {
    if (!isCheck) return;
    // An empty threshold list leaves the variants as built (nothing to compare against).
    if (arrCamThres.size() == 1)
        CalcLowPoly_C2(prmDistToCam);
    else if (arrCamThres.size() >= 2)
        CalcLowPoly_C3(prmDistToCam);
    // The wanted variant is missing: show the full one rather than nothing.
    if (isLevelChanged && !isLevelSetted) SetPolyLevel(LowPolyLevel::POLY70);
    if (isLookAt) LookAtCam(prmPosObject, prmPosCam);
    CalcShadow(prmDistToCam);
}

void LowPolyBase::CalcLowPoly_C2(float prmDistToCam) {
    isLevelSetted = false;
    isLevelChanged = false;
    const float t0 = arrCamThres[0];
    // With a threshold of 30, a distance of 31 asks for POLY10 and exactly 30 asks for POLY70.
    // Nothing happens while the level already matches.
    if (ccvLowPolyLevel != LowPolyLevel::POLY10 && prmDistToCam > t0) {
        SetPolyLevel(LowPolyLevel::POLY10);
        isLevelChanged = true;
    }
    if (!isLevelSetted && ccvLowPolyLevel != LowPolyLevel::POLY70 && prmDistToCam <= t0) {
        SetPolyLevel(LowPolyLevel::POLY70);
        isLevelChanged = true;
    }
}

void LowPolyBase::CalcLowPoly_C3(float prmDistToCam) {
    isLevelSetted = false;
    isLevelChanged = false;
    const float t0 = arrCamThres[0];
    const float t1 = arrCamThres[1];
    // With thresholds 20 and 40, a distance of 45 gives POLY10, 30 gives POLY40 and 20 gives
    // POLY70. The list must rise, or the middle band is empty.
    if (ccvLowPolyLevel != LowPolyLevel::POLY10 && prmDistToCam > t1) {
        SetPolyLevel(LowPolyLevel::POLY10);
        isLevelChanged = true;
    } else if (ccvLowPolyLevel != LowPolyLevel::POLY40 && prmDistToCam > t0 && prmDistToCam <= t1) {
        SetPolyLevel(LowPolyLevel::POLY40);
        isLevelChanged = true;
    }
    if (!isLevelSetted && ccvLowPolyLevel != LowPolyLevel::POLY70 && prmDistToCam <= t0) {
        SetPolyLevel(LowPolyLevel::POLY70);
        isLevelChanged = true;
    }
}

void LowPolyBase::SetPolyLevel(int prmLowPolyLevel) {
    // A missing variant leaves ccvLowPolyLevel alone, so the loop below keeps the current mesh
    // visible until the caller falls back.
    if (eng::GameObject* go = variant(prmLowPolyLevel)) {
        ccvLowPolyLevel = prmLowPolyLevel;
        isLevelSetted = true;
        go->setActive(true);
    }
    for (int level : {LowPolyLevel::POLY70, LowPolyLevel::POLY40, LowPolyLevel::POLY10}) {
        eng::GameObject* go = variant(level);
        if (go && go->activeSelf() && level != ccvLowPolyLevel) go->setActive(false);
    }
}

void LowPolyBase::LookAtCam(const glm::vec3& prmPosObject, const glm::vec3& prmPosCam) {
    // posLook is refreshed even when the POLY10 mesh is hidden, but the turn below applies to that
    // mesh alone.
    posLook = glm::vec3(prmPosCam.x, prmPosObject.y, prmPosCam.z);
    eng::GameObject* go = goPoly10.get();
    if (!go || !go->activeSelf()) return;
    // Level with the object: a turn about the vertical axis only.
    const glm::vec3 target(posLook.x, go->transform().position().y, posLook.z);
    go->transform().lookAt(target);
}

void LowPolyBase::CalcShadow(float prmDistToCam) {
    eng::GameObject* go = goShadow.get();
    if (!go || arrCamThresShadow.empty()) return;
    // The limit itself counts as near. setActive is called only on a change of state.
    const float s0 = arrCamThresShadow[0];
    if (prmDistToCam > s0 && go->activeSelf())
        go->setActive(false);
    else if (prmDistToCam <= s0 && !go->activeSelf())
        go->setActive(true);
}

}  // namespace ih
