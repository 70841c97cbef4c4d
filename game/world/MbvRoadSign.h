#pragma once
// One road sign: a post and a head with the sign's picture in three levels of detail, a thin
// collider, a frozen body, a shadow, and optionally a 3D text (the energy match signs).

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/render/font.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "engine/ui/ui_draw_list.h"
#include "game/core/LowPolyBase.h"
#include "game/rules/GameEnums.h"

namespace eng {
class BoxCollider;
class Rigidbody;
class TextMesh;
}  // namespace eng

namespace ih {

class MbvRoadSign : public eng::Component {
  public:
    void InitComp(int prmRoadSignId, int prmRoadSignTypeId, int prmRoadSignKindId,
                  int prmRoadSignHeadType, float prmRotY, float prmRotZHead, float prmScaleValue);
    // The child "goText" at the local position and scale, turned to face the sign's front.
    void AddText(const glm::vec3& prmPos, const glm::vec3& prmScale, const glm::vec4& prmColor,
                 const std::string& prmFont, int prmFontSize, eng::HorizontalAlign prmTextAlignment,
                 eng::TextAlign prmTextAnchor, const std::string& prmText);
    void SetText(const std::string& prmText);

    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goText;
    LowPolyBase theLowPoly;
    eng::Weak<eng::Rigidbody> rbUnit;
    eng::Weak<eng::BoxCollider> colMain;
    eng::Weak<eng::TextMesh> txtMesh;
    int ccvRoadSignId = 0;
    int ccvRoadSignTypeId = RoadSignType::NONE;
    int ccvRoadSignKindId = RoadSignKind::NONE;
    int ccvRoadSignHeadType = RoadSignHeadType::NONE;
    float ccvRotY = 0.0f;
    float ccvRotZHead = 0.0f;
    float ccvScaleValue = 1.0f;
};

}  // namespace ih
