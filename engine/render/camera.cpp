/*
 * Computes view and projection matrices from a camera's transform and lens values, and picks the
 * main camera. Cameras and lights enter the render registry when constructed and leave it when
 * destroyed, which keeps dead pointers out of the list main() walks.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"

namespace eng {

Camera::Camera() {
    renderRegistry().cameras.add(this);
}
Camera::~Camera() {
    renderRegistry().cameras.remove(this);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 world =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The object's scale is left out of world. A point 5 units ahead has z = 5 in camera space,
    // and the mirror makes it -5 as GL expects.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return projectionMatrix(aspect, farClip);
}

glm::mat4 Camera::projectionMatrix(float aspect, float farLimit) const {
    const float n = std::max(nearClip, 1e-3f);
    // Keeps 0 < n < f whatever the fields hold: near 0.3 with a limit of 0.1 gives f = 0.301.
    const float f = std::max(std::min(farClip, farLimit), n + 1e-3f);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)),
                            std::max(aspect, 1e-4f), n, f);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& p, float aspect) const {
    const glm::vec4 eye = viewMatrix() * glm::vec4(p, 1.0f);
    const glm::vec4 clip = projectionMatrix(aspect) * eye;
    // Avoids dividing by zero for a point level with the eye.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : renderRegistry().cameras.items()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Light::Light() {
    renderRegistry().lights.add(this);
}
Light::~Light() {
    renderRegistry().lights.remove(this);
}

glm::vec3 Light::direction() const {
    return transform().forward();
}

RenderSettings& renderSettings() {
    static RenderSettings s;
    return s;
}

}  // namespace eng
