#pragma once
// A portal: a building the player's vehicle can teleport between once it is active. The
// portal service builds, activates and teleports; the record keeps the state the save writes.

#include <glm/vec3.hpp>

#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class MbvBuilding;

struct DisPropPortal {
    int ccvPortalId = 0;
    int ccvUnitKindDetailId = UnitKindDetail::NONE;
    glm::vec3 vecPos{0.0f};
    bool isDeployed = false;
    float ccvRotY = 0.0f;
    bool isActive = false;
    eng::Weak<MbvBuilding> scrBuilding;

    explicit DisPropPortal(int prmPortalId) : ccvPortalId(prmPortalId) {}

    // Gives the portal its place on the map; returns the record itself.
    DisPropPortal& DeployOnMap(const glm::vec3& prmPos, int prmUnitKindDetailId, float prmRotY) {
        vecPos = prmPos;
        ccvUnitKindDetailId = prmUnitKindDetailId;
        ccvRotY = prmRotY;
        isDeployed = true;
        return *this;
    }
    // The player has reached the portal: it can be teleported to from now on, and its
    // building's light comes on.
    void ActivateOnMap();
    // The building's light shows whether the portal is active.
    void RefreshBuildingLight();
    // The portal's building, standing exactly at the portal's place.
    void GenBuiding();
};

}  // namespace ih
