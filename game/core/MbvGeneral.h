#pragma once
// Scene-object utilities on the current scene core: objects from templates by resource path,
// destruction, finding by name.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/MbvTemplate.h"

namespace ih {

class MbvGeneral : public eng::Component {
  public:
    // The template stored at the path, or an empty one. Until the resources layer registers
    // its instantiator (eng::setTemplateInstantiator), every non-empty path counts as stored.
    MbvTemplate Get_Template(const std::string& prmPath) const;
    // A copy of the template at the path, at the world position and rotation, under the
    // parent when one is given, else at the root; nullptr when the path holds nothing. Without
    // a registered instantiator the copy is an empty object named after the path's last part.
    eng::GameObject* Instantiate_By_TemplatePath(const std::string& prmPath,
                                                 const glm::vec3& prmPos, const glm::quat& prmRot,
                                                 eng::GameObject* prmParentT);
    eng::GameObject* Instantiate_By_TemplateObject(const MbvTemplate& prmTemplate,
                                                   const glm::vec3& prmPos, const glm::quat& prmRot,
                                                   eng::GameObject* prmParentT);
    void DestroyObject(eng::GameObject* prmObj);
    // The component stops acting at once (a collider stops colliding) and leaves its object
    // at the end of the frame; the object stays.
    void DestroyObject(eng::Component* prmComp);
    void DestroyObject_By_Name(eng::GameObject* prmTransform, std::string_view prmName);
    void DestryoAllChidren(eng::GameObject* prmParent);
    eng::GameObject* Find_Object_By_Name(eng::GameObject* prmParent, std::string_view prmName);

    // Starts the request and returns at once; its outcome is written to the log when it comes
    // back (delivered by this component's update).
    void SendRequestLog(const std::string& prmUri);
    static void GetRequest(const std::string& uri);
    void update() override;
};

}  // namespace ih
