#pragma once
// The on-screen steering helm on the panel "pnlHelm": a ball the player drags with the left
// thumb (or moves with W, A, S, D, or the controller's left stick) inside a square of ±100
// interface units. Every move is reported to the camera rig, which publishes it as HelmVals.

#include <glm/vec2.hpp>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Image;
struct PointerEventData;
}  // namespace eng

namespace ih {

class Mbv_Ui_Helm : public eng::Component {
  public:
    // Creates the three images and registers the drag handlers on the panel's pointer-event
    // receiver.
    void InitComp();

    void ProcessBall_KeyPress(eng::Key prmKey);
    void ProcessBall_KeyUp(eng::Key prmKey);
    // The controller's left stick (-1..1 per axis) stands in for the keys while it is out of
    // its dead zone; ProcessBall_StickReleased when it comes back.
    void ProcessBall_Stick(glm::vec2 prmStick);
    void ProcessBall_StickReleased();

    void OnBeginDragDelegate(const eng::PointerEventData& data);
    void OnDragDelegate();
    void OnEndDragDelegate();
    void RefreshBallPos();

    eng::Weak<eng::Image> imgBall;
    float ccvStartX = 0.0f, ccvStartY = 0.0f;
    float ccvDifX = 0.0f, ccvDifY = 0.0f;
    float ccvDragLimit = 100.0f;
    bool ccvIsProcess = false;
    float ccvKeyX = 0.0f, ccvKeyY = 0.0f;
    glm::vec2 tPos{0.0f};

  private:
    // Screen pixels per interface unit of the canvas the helm is on.
    float CanvasScale() const;
};

}  // namespace ih
