#pragma once
// World objects copied from resources: a whole resource, or one named child of it with the
// child's own pose, and where such a child sits. Runs without assets get empty stand-ins, so
// the object tree stays whole; tests may give those stand-ins a pose.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/game_object.h"

namespace ih {

class WorldTemplates {
  public:
    WorldTemplates() = delete;

    // A copy of the resource at the path, placed at the world position and rotation under the
    // parent; none for an empty path or a path that holds nothing.
    static eng::GameObject* InstantiateTemplate(const std::string& prmPath, const glm::vec3& prmPos,
                                                const glm::quat& prmRot,
                                                eng::GameObject* prmParent);
    // A copy of one named child (found depth first) of the resource at the path, under the
    // parent with the child's own local position and rotation in the resource; none when the
    // resource holds no such child. When the resource itself is missing (a run without
    // assets) an empty stand-in of that name keeps the object tree whole.
    static eng::GameObject* InstantiateTemplateChild(const std::string& prmPath,
                                                     const std::string& prmChild,
                                                     eng::GameObject* prmParent);
    // Where that child sits in its resource (zero and identity when unknown).
    static glm::vec3 TemplateChildPosition(const std::string& prmPath, const std::string& prmChild);
    static glm::quat TemplateChildRotation(const std::string& prmPath, const std::string& prmChild);
    // Stand-in poses of resource children; one set here wins over the resource's own (tests).
    static void SetStandInChildPose(const std::string& prmPath, const std::string& prmChild,
                                    const glm::vec3& prmPos, const glm::quat& prmRot);
    static void ClearStandInChildPoses();
};

}  // namespace ih
