#pragma once
// The area camera rig ("goCamera", with the camera itself on the child "Main Camera"). Turns
// the keyboard and the controller into helm and fire actions, publishes the helm state the
// player's vehicle reads, moves itself while no vehicle is focused, follows the focused
// vehicle, keeps the ground's far ring under the camera and feeds the minimaps' camera icon.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/HelmVals.h"

namespace ih {

class Mbv_Ui_Helm;

class MbvCamera_ScnArea : public eng::Component {
  public:
    // Where the rig rides on the vehicle it follows, in the vehicle's own frame.
    static constexpr glm::vec3 kVehicleMount{0.0f, 2.0f, -2.8f};

    // Finds the camera and the light; the release decay becomes 0.7.
    void InitComp();
    // The scene object of the camera itself ("Main Camera", the rig when it has none).
    eng::GameObject* CameraObject();

    void update() override;
    void Check_KeyDown();
    void Check_CamRefObjects();
    void Check_CamIcon();
    void Check_Helm();

    // Called by the helm on every ball move.
    void Helm_Ball_Dragged(float prmDifX, float prmDifY);
    // Follows this vehicle from kVehicleMount, behind it, turned as it is.
    void FocusToVehicle(eng::GameObject* goUnit);
    // Free again, at world position (0, 2, -2.6).
    void FocusToFree();

    eng::Weak<eng::GameObject> theCamera;
    eng::Weak<eng::GameObject> theLight;
    HelmVals theHelmVals;
    // Set the first time the rig follows a vehicle or is set free, and never cleared: the
    // ground's sector window runs from then on.
    bool isFocused = false;
    glm::vec3 vecCamIconPos{0.0f};
    glm::vec3 vecTemp{0.0f};

  private:
    Mbv_Ui_Helm* Helm() const;
    void FireKey_PlayerFire(int prmFireIndex);
    void FireKey_PlayerHold(int prmFireIndex);

    eng::Weak<eng::GameObject> goFocused;
    bool isStickActive = false;
    // The controller's B closed a panel and is still held: it fires nothing until let go.
    bool isPadBackHeld = false;
};

}  // namespace ih
