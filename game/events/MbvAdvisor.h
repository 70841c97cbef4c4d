#pragma once
// One mission advisor: an arrow that rides with the player's vehicle at a fixed height and
// points horizontally at its target, with a short advice text that turns to the camera.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace eng {
class TextMesh;
}  // namespace eng

namespace ih {

class MbvAdvisor : public eng::Component {
  public:
    // Stores id, type and target; the arrow looks at (target x, ccvY, target z).
    void InitComp(int prmAdvisorId, int prmAdvisorTypeId, const glm::vec3& prmVecTarget);
    // While the player has a live vehicle: ride with it, point at the target, show the text
    // to the camera. Without one the advisor stays where it was.
    void update() override;
    // Destroys the arrow model and the arrow.
    void Destroy_Advisor();
    // Points the arrow at another place (the goal's arrow follows the nearest deciding unit).
    void Set_Target(const glm::vec3& prmVecTarget);

    int ccvAdvisorId = 0;
    int ccvAdvisorTypeId = AdvisorType::NONE;
    glm::vec3 vecTarget{0.0f};
    eng::Weak<eng::GameObject> goArrow;
    eng::Weak<eng::GameObject> goArrowMesh;
    eng::Weak<eng::TextMesh> txtAdvise;
    glm::vec3 vecTempPos{0.0f};
    glm::vec3 vecTempLook{0.0f};
    // Above the car's roof (about 1.15 high), so that the arrow is not hidden in its body.
    float ccvY = 1.6f;
};

}  // namespace ih
