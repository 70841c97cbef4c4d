#pragma once
// The player's helm: the one input object between the hands and the player's vehicle. The keys
// W, S, A and D, a controller's left stick, the on-screen helm's drag and the computer driver
// all move it; the focused vehicle reads Vals() at every physics step, the on-screen helm draws
// its ball at Ball() and the free camera flies by FrameDeflection(). One lives with each area
// (MbvCore_ScnArea::thePlayerHelm), whose core calls Frame() once a frame.
//
// The deflection is in helm units, -100..100 on each axis (steering right, throttle up). While
// anything holds the helm away from the centre the values follow it; once let go they settle
// back to the centre by ccvStopVal a frame.

#include <glm/vec2.hpp>

#include "engine/input/key_code.h"
#include "game/core/HelmVals.h"

namespace eng {
class Input;
}

namespace ih {

class PlayerHelm {
  public:
    static constexpr float kDragLimit = 100.0f;
    // Helm units per second while a key is held.
    static constexpr float kKeySpeed = 120.0f;

    PlayerHelm();

    // Once a frame: the held and released keys, the controller's stick, then the settling of a
    // helm let go.
    void Frame(const eng::Input& prmInput, float prmDt);

    // A key of the helm (W, S, A, D) held for prmDt seconds: its axis moves on.
    void KeyHeld(eng::Key prmKey, float prmDt);
    // A key of the helm let go: its axis is 0 again and the helm is let go for this frame.
    void KeyUp(eng::Key prmKey);
    // A stick (-1..1 per axis, as a controller's or the computer driver's) stands in for the
    // keys; StickReleased when it comes back to the centre.
    void Stick(glm::vec2 prmStick);
    void StickReleased();
    // The on-screen helm: a drag begins, the ball is dragged prmDif interface units from its
    // centre (a key or stick held wins over it), the drag ends.
    void BeginDrag();
    void Drag(glm::vec2 prmDif);
    void EndDrag();

    // What the vehicle reads.
    const HelmVals& Vals() const { return theVals; }
    // The deflection this frame's input left, before a released helm settled.
    glm::vec2 FrameDeflection() const { return vecFrame; }
    // Where the on-screen ball stands (0, 0 when let go), within ±kDragLimit.
    glm::vec2 Ball() const { return vecBall; }
    // The deflection the keys or a stick give (before the limit).
    glm::vec2 Keys() const { return vecKeys; }
    bool HasKeyDeflection() const { return vecKeys != glm::vec2(0.0f); }
    // A drag of the on-screen helm is under way.
    bool isTouchDragging() const { return isDragging; }

  private:
    // The keys' deflection when they give one; else the drag's while one is under way, else
    // the centre.
    void ApplyKeys();
    void Apply(glm::vec2 prmDif);
    void Release();
    void Settle();

    HelmVals theVals;
    glm::vec2 vecKeys{0.0f};
    glm::vec2 vecDrag{0.0f};
    glm::vec2 vecBall{0.0f};
    glm::vec2 vecFrame{0.0f};
    bool isDragging = false;
    // The controller's stick is out of its dead zone.
    bool isPadStickActive = false;
};

}  // namespace ih
