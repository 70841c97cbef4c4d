#pragma once
// Scene-object utilities on the current scene core: objects from templates by resource path,
// destruction, finding by name.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace ih {

class MbvGeneral : public eng::Component {
  public:
    // A copy of the template at the path, at the world position and rotation, under the
    // parent when one is given. Until templates load from resources, every path gives an
    // empty object named after the path's last part.
    eng::GameObject* Instantiate_By_TemplatePath(const std::string& prmPath,
                                                 const glm::vec3& prmPos, const glm::quat& prmRot,
                                                 eng::GameObject* prmParentT);
    void DestroyObject(eng::GameObject* prmObj);
    void DestroyObject_By_Name(eng::GameObject* prmTransform, std::string_view prmName);
    void DestryoAllChidren(eng::GameObject* prmParent);
    eng::GameObject* Find_Object_By_Name(eng::GameObject* prmParent, std::string_view prmName);
};

}  // namespace ih
