/*
 * Records an object's path as a short list of points, oldest first. Each lateUpdate() drops
 * expired points from the front and then, while emitting, adds a point at the object's position or
 * moves the newest one there.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace eng {

TrailRenderer::TrailRenderer() {
    renderRegistry().trailRenderers.add(this);
}

TrailRenderer::~TrailRenderer() {
    renderRegistry().trailRenderers.remove(this);
}

void TrailRenderer::start() {
    points_.reserve(kMaxPoints);
    started_ = true;
}

float TrailRenderer::ageOf(const Point& p, double now) const {
    // Without a lifetime a point counts as fully aged, which also avoids dividing by zero.
    if (time <= 0.0f) return 1.0f;
    return std::clamp(static_cast<float>((now - p.born) / time), 0.0f, 1.0f);
}

void TrailRenderer::lateUpdate() {
    const double now = eng::time().time();
    size_t drop = 0;
    while (drop < points_.size() && now - points_[drop].born >= time) ++drop;
    if (drop > 0) points_.erase(points_.begin(), points_.begin() + static_cast<long>(drop));
    if (!emitting) return;
    const glm::vec3 p = transform().position();
    if (!points_.empty() && (glm::distance(points_.back().position, p) < minVertexDistance ||
                             (points_.size() >= 2 && now - points_.back().born < minVertexTime))) {
        // Too soon or too close for a new point: the head follows the object.
        if (points_.size() >= 2) points_.back().position = p;
        return;
    }
    if (points_.size() >= kMaxPoints) points_.erase(points_.begin());
    points_.push_back({p, now});
}

}  // namespace eng
