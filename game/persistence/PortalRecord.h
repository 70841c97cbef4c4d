#pragma once

#include <glm/vec3.hpp>

namespace ih {

// What the save keeps of one portal. Position and angle are saved as whole numbers.
struct PortalRecord {
    int ccvPortalId = 0;
    int ccvUnitKindDetailId = 0;
    glm::vec3 vecPos{0.0f};
    float ccvRotY = 0.0f;
    bool isDeployed = false;
    bool isActive = false;

    bool operator==(const PortalRecord&) const = default;
};

}  // namespace ih
