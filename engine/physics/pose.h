#pragma once
// World placement of a scene object as position, rotation and scale, computed in one walk up
// the parent chain. The physics layer compares these exactly to notice moved objects.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

class GameObject;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    bool operator==(const Pose& o) const {
        return position == o.position && rotation == o.rotation && scale == o.scale;
    }
    bool operator!=(const Pose& o) const { return !(*this == o); }
    glm::vec3 transformPoint(const glm::vec3& p) const { return position + rotation * (scale * p); }
};

Pose worldPose(const GameObject& obj);

}  // namespace eng
