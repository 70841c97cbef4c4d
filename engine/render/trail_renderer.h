#pragma once
// A ribbon left behind a moving object: the object's world position is recorded each frame (a
// new point once it has moved `minVertexDistance`), each point lives `time` seconds of game
// time, and the ribbon narrows and fades from the start values at the object to the end values
// at the oldest point. Once the object stops (a trail left behind by its projectile) the ribbon
// shrinks away; `finished()` tells when nothing is left. Storage is reserved up front.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/render_registry.h"
#include "engine/scene/component.h"

namespace eng {

class TrailRenderer : public Component {
  public:
    static constexpr size_t kMaxPoints = 64;
    struct Point {
        glm::vec3 position;
        double born;  // game time
    };

    TrailRenderer();
    ~TrailRenderer() override;

    float time = 0.5f;
    float startWidth = 0.1f, endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;
    // At most one new point per this much game time: the head follows the object in between,
    // so a fast projectile's ribbon does not cost a segment every frame.
    float minVertexTime = 1.0f / 30.0f;
    bool additive = false;
    // While off, no new points are recorded (the ribbon still fades out).
    bool emitting = true;

    void start() override;
    void lateUpdate() override;

    // Oldest first. Points past their time are already gone.
    const std::vector<Point>& points() const { return points_; }
    bool finished() const { return points_.size() < 2 && started_; }
    // How far along its life a point is, 0 (new) to 1.
    float ageOf(const Point& p, double now) const;
    void clear() { points_.clear(); }

  private:
    friend class RenderList<TrailRenderer>;
    std::vector<Point> points_;
    bool started_ = false;
    size_t registryIndex_ = 0;
};

}  // namespace eng
