#pragma once
// A perspective camera looking along its object's +z with +y up and +x to the right (the
// left-handed game convention). Cameras draw in the order of their depth, lowest first.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/render_registry.h"
#include "engine/scene/component.h"

namespace eng {

enum class ClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Part of the target drawn into: x, y, width, height in 0..1 (origin lower left).
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

    // World to eye space of the GL convention (looking down -z): z is mirrored here.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // The far distance actually used when the quality level limits the draw distance.
    glm::mat4 projectionMatrix(float aspect, float farLimit) const;
    // World point to viewport coordinates: x, y in 0..1 from the lower left, z the distance
    // along the view direction (negative behind the camera).
    glm::vec3 worldToViewportPoint(const glm::vec3& p, float aspect) const;

    // The camera tagged "MainCamera" that is active, else the first active one; null if none.
    static Camera* main();

  private:
    friend class RenderList<Camera>;
    size_t registryIndex_ = 0;
};

class Light : public Component {
  public:
    Light();
    ~Light() override;

    // A directional light shining along its object's +z.
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;

    glm::vec3 direction() const;

  private:
    friend class RenderList<Light>;
    size_t registryIndex_ = 0;
};

// Scene-wide look: ambient light and distance fog.
struct RenderSettings {
    glm::vec3 ambient{0.42f, 0.44f, 0.50f};
    bool fog = true;
    glm::vec3 fogColor{0.62f, 0.72f, 0.82f};
    float fogStart = 120.0f;
    float fogEnd = 600.0f;
};

RenderSettings& renderSettings();

}  // namespace eng
