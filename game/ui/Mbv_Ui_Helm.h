#pragma once
// The on-screen steering helm on the panel "pnlHelm": a ball the player drags with the left
// thumb inside a square of ±100 interface units. The drag moves the player's helm
// (MbvCore_ScnArea::thePlayerHelm), which the keys, a controller's stick and the computer
// driver move too; the ball shows where the helm stands.

#include <glm/vec2.hpp>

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
    // The ball follows the helm.
    void update() override;

    void OnBeginDragDelegate(const eng::PointerEventData& data);
    void OnDragDelegate();
    void OnEndDragDelegate();
    void RefreshBallPos();

    eng::Weak<eng::Image> imgBall;
    float ccvStartX = 0.0f, ccvStartY = 0.0f;
    glm::vec2 tPos{0.0f};

  private:
    // Screen pixels per interface unit of the canvas the helm is on.
    float CanvasScale() const;
};

}  // namespace ih
