#pragma once
// The world builders' way into the area scene: the scene itself, its realm and shadow groups,
// the current district, whether the camera rig has been placed, and new empty objects turned
// by Euler angles.

#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace ih {

class District;

class WorldScene {
  public:
    WorldScene() = delete;

    // The area scene when its core exists, else the current scene.
    static eng::Scene& Scene();
    static bool IsAreaScene();
    static eng::GameObject* GenoRealm();
    static eng::GameObject* GenoShadows();
    static District* CurrentDistrict();
    // The area camera rig has been attached to a vehicle or set free at least once.
    static bool IsCamRigFocused();
    // An empty object at local position 0, no rotation, scale 1 under the parent.
    static eng::GameObject* NewObject(const std::string& prmName, eng::GameObject* prmParent);
    static void SetWorldEuler(eng::GameObject* go, const glm::vec3& prmDegrees);
    static void SetLocalEuler(eng::GameObject* go, const glm::vec3& prmDegrees);
};

}  // namespace ih
