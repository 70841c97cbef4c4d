#pragma once
// The area camera rig ("goCamera", with the camera itself on the child "Main Camera"). Turns
// the fire keys and the controller's buttons into fire actions, flies by the player's helm
// (MbvCore_ScnArea::thePlayerHelm) while no vehicle is focused, follows the focused vehicle,
// keeps the ground's far ring under the camera and feeds the minimaps' camera icon. It hears
// of the area's start and of the player's vehicle through the area's observers.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/AreaEvents.h"

namespace ih {

class MbvCamera_ScnArea : public eng::Component, public AreaObserver {
  public:
    // Where the rig rides on the vehicle it follows, in the vehicle's own frame.
    static constexpr glm::vec3 kVehicleMount{0.0f, 2.0f, -2.8f};

    // Finds the camera and the light.
    void InitComp();
    // The area starts: InitComp, and the camera object becomes AppCore::theCamera.
    void OnAreaStarting() override;
    void OnPlayerFocused(eng::GameObject& goUnit) override { FocusToVehicle(&goUnit); }
    void OnPlayerFreed() override { FocusToFree(); }
    // The scene object of the camera itself ("Main Camera", the rig when it has none).
    eng::GameObject* CameraObject();

    void update() override;
    void Check_KeyDown();
    void Check_CamRefObjects();
    void Check_CamIcon();
    void Check_Helm();

    // Follows this vehicle from kVehicleMount, behind it, turned as it is.
    void FocusToVehicle(eng::GameObject* goUnit);
    // Free again, at world position (0, 2, -2.6).
    void FocusToFree();

    eng::Weak<eng::GameObject> theCamera;
    eng::Weak<eng::GameObject> theLight;
    // Set the first time the rig follows a vehicle or is set free, and never cleared: the
    // ground's sector window runs from then on (told to the area core as isCamRigPlaced).
    bool isFocused = false;
    glm::vec3 vecCamIconPos{0.0f};
    glm::vec3 vecTemp{0.0f};

  private:
    void FireKey_PlayerFire(int prmFireIndex);
    void FireKey_PlayerHold(int prmFireIndex);
    // isFocused, here and in the area core.
    void PlacedInArea();

    eng::Weak<eng::GameObject> goFocused;
    // The controller's B closed a panel and is still held: it fires nothing until let go.
    bool isPadBackHeld = false;
};

}  // namespace ih
