#pragma once
// A polyline through world (or local) points, drawn as a flat ribbon turned towards the camera,
// with a colour gradient from the first point to the last.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_registry.h"
#include "engine/scene/component.h"

namespace eng {

class LineRenderer : public Component {
  public:
    LineRenderer();
    ~LineRenderer() override;

    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float widthMultiplier = 1.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    // Drawn with this material's shader and texture; null: an unlit white line.
    std::shared_ptr<Material> material;

    void setPositions(std::vector<glm::vec3> p) { positions = std::move(p); }
    size_t positionCount() const { return positions.size(); }

  private:
    friend class RenderList<LineRenderer>;
    size_t registryIndex_ = 0;
};

}  // namespace eng
