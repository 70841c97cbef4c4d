/*
 * Merges keys, stick and on-screen drag into one deflection and lets it drift back to the centre
 * once released. Input methods store their source in vecKeys or vecDrag, and Apply passes the
 * winning one to theVals and the ball. The flag theVals.isDragging_Helm says that something holds
 * the helm; Settle acts only while it is false.
 */
#include "game/core/PlayerHelm.h"

#include <algorithm>

#include "engine/input/input.h"

namespace ih {

namespace {

constexpr eng::Key kHelmKeys[] = {eng::Key::W, eng::Key::S, eng::Key::D, eng::Key::A};

// Each axis is limited on its own, so a full diagonal of (100, 100) is allowed.
glm::vec2 limited(glm::vec2 prmDif) {
    constexpr float l = PlayerHelm::kDragLimit;
    return {std::clamp(prmDif.x, -l, l), std::clamp(prmDif.y, -l, l)};
}

}  // namespace

PlayerHelm::PlayerHelm() {
    theVals.ccvStopVal = 0.7f;
}

void PlayerHelm::Frame(const eng::Input& in, float prmDt) {
    for (eng::Key k : kHelmKeys)
        if (in.getKey(k)) KeyHeld(k, prmDt);
    for (eng::Key k : kHelmKeys)
        if (in.getKeyUp(k)) KeyUp(k);
    const glm::vec2 stick = in.gamepadStick();
    if (stick != glm::vec2(0.0f)) {
        Stick(stick);
        // Remembering an active stick makes the release run once; a resting controller would
        // otherwise clear keys and drag every frame.
        isPadStickActive = true;
    } else if (isPadStickActive) {
        StickReleased();
        isPadStickActive = false;
    }
    // Taken before Settle, which may already shrink the values in this same frame.
    vecFrame = {theVals.ccvDifX, theVals.ccvDifY};
    Settle();
}

void PlayerHelm::KeyHeld(eng::Key prmKey, float prmDt) {
    const float step = kKeySpeed * prmDt;
    if (prmKey == eng::Key::A) vecKeys.x -= step;
    if (prmKey == eng::Key::D) vecKeys.x += step;
    if (prmKey == eng::Key::S) vecKeys.y -= step;
    if (prmKey == eng::Key::W) vecKeys.y += step;
    ApplyKeys();
}

void PlayerHelm::KeyUp(eng::Key prmKey) {
    if (prmKey == eng::Key::A || prmKey == eng::Key::D) {
        vecKeys.x = 0.0f;
    } else if (prmKey == eng::Key::S || prmKey == eng::Key::W) {
        vecKeys.y = 0.0f;
    } else {
        return;
    }
    // The other axis keeps its key deflection, and a key still held there takes the helm again in
    // the next frame.
    Release();
}

void PlayerHelm::Stick(glm::vec2 prmStick) {
    vecKeys = prmStick * kDragLimit;
    ApplyKeys();
}

void PlayerHelm::StickReleased() {
    vecKeys = glm::vec2(0.0f);
    Release();
}

void PlayerHelm::BeginDrag() {
    isDragging = true;
    vecDrag = glm::vec2(0.0f);
}

void PlayerHelm::Drag(glm::vec2 prmDif) {
    if (HasKeyDeflection()) {
        ApplyKeys();
        return;
    }
    vecDrag = limited(prmDif);
    Apply(vecDrag);
}

void PlayerHelm::EndDrag() {
    Release();
}

void PlayerHelm::ApplyKeys() {
    // Keys that cancel out (A and D together) leave the helm where a drag holds it, else at
    // the centre.
    if (HasKeyDeflection())
        Apply(limited(vecKeys));
    else
        Apply(isDragging ? vecDrag : glm::vec2(0.0f));
}

void PlayerHelm::Apply(glm::vec2 prmDif) {
    vecBall = prmDif;
    if (prmDif != glm::vec2(0.0f)) {
        theVals.ccvDifX = prmDif.x;
        theVals.ccvDifY = prmDif.y;
        theVals.isDragging_Helm = true;
    } else {
        theVals.isDragging_Helm = false;
    }
}

// The deflection in theVals stays as it is, so that Settle can bring it down gradually instead of
// the helm jumping to the centre.
void PlayerHelm::Release() {
    isDragging = false;
    vecBall = glm::vec2(0.0f);
    theVals.isDragging_Helm = false;
}

void PlayerHelm::Settle() {
    HelmVals& h = theVals;
    if (h.isDragging_Helm) return;
    const float s = h.ccvStopVal;
    // With s 0.7 a value of 3 goes to 2.3, 1.6 and then 0, since 0.9 is below 2s. The zero also
    // enters the second step, which lifts it to 0.7 and clears it again.
    auto decay = [s](float v) {
        if (v > s) {
            v -= s;
            if (v < 2.0f * s) v = 0.0f;
        }
        if (v < s) {
            v += s;
            if (v > -2.0f * s) v = 0.0f;
        }
        // A value of exactly s would pass both steps and never settle.
        if (v == s) v = 0.0f;
        return v;
    };
    h.ccvDifY = decay(h.ccvDifY);
    h.ccvDifX = decay(h.ccvDifX);
}

}  // namespace ih
