#pragma once
// A line through world points with a colour gradient (the district border outline).

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ih {

class WorldLine : public eng::Component {
  public:
    std::vector<glm::vec3> positions;
    float widthMultiplier = 1.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    std::string shader;
};

}  // namespace ih
