#pragma once
// The red edge of the screen that flashes when the player's car is hit: a full-screen picture,
// red at the rim and clear in the middle, that fades out in under half a second of game time.
// It never catches the pointer. Made on the first hit; at each hit it becomes the first child of
// the area canvas, so that every panel is drawn over it, or the last while the big map is open.

#include "engine/scene/component.h"

namespace ih {

class Mbv_Ui_HitEdge : public eng::Component {
  public:
    static constexpr float kFadeSeconds = 0.45f;
    static constexpr const char* kName = "imgHitEdge";
    static constexpr const char* kBigMapName = "pnlMiniMap_Big";

    // Shows the edge in the current area (nothing outside one).
    static void Flash();

    void update() override;
    float ccvStrength = 0.0f;  // 1 just after a hit, 0 when faded
};

}  // namespace ih
