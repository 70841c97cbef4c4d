#pragma once
// Pixel tests: an offscreen GL context (EGL surfaceless), a renderer and a small target. Tests
// skip only when no EGL device exists at all.

#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/platform/window_offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

// An interface rectangle at x, y (window pixels from the top left) of the given size.
inline eng::UiDrawCommand uiRect(float x, float y, float w, float h, const glm::vec4& color) {
    eng::UiDrawCommand c;
    c.corners[0] = {x, y + h};
    c.corners[1] = {x, y};
    c.corners[2] = {x + w, y};
    c.corners[3] = {x + w, y + h};
    c.color = color;
    return c;
}

class GlTest : public ::testing::Test {
  protected:
    static constexpr int kW = 160;
    static constexpr int kH = 120;

    static void SetUpTestSuite() {
        if (!eng::OffscreenContext::available()) return;
        context_ = new eng::OffscreenContext;
        std::string error;
        ASSERT_TRUE(context_->create(&error)) << error;
        renderer_ = new eng::Renderer;
        ASSERT_TRUE(renderer_->init(context_->isGles()));
        target_ = new eng::RenderTarget;
        ASSERT_TRUE(target_->ensure(kW, kH));
    }
    static void TearDownTestSuite() {
        delete target_;
        delete renderer_;
        delete context_;
        target_ = nullptr;
        renderer_ = nullptr;
        context_ = nullptr;
    }
    void SetUp() override {
        if (!context_) GTEST_SKIP() << "no EGL device";
        eng::quality().setLevelByName("Medium");  // full resolution, no multisampling
        eng::renderSettings().fog = false;
    }
    void TearDown() override { eng::renderSettings() = eng::RenderSettings{}; }

    // Draws the scene and reads it back (top row first).
    void render() {
        renderer_->renderScene(kW, kH, target_->framebuffer());
        eng::readFramebuffer(target_->framebuffer(), kW, kH, pixels_);
    }
    void renderUi(const eng::UiDrawList& list) {
        renderer_->drawUi(list, kW, kH, target_->framebuffer());
        eng::readFramebuffer(target_->framebuffer(), kW, kH, pixels_);
    }
    // Pixel at x from the left, y from the top, components 0..255.
    glm::ivec4 at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    // The pixel a world point lands on.
    glm::ivec4 atWorld(const eng::Camera& cam, const glm::vec3& p) const {
        const glm::vec3 v = cam.worldToViewportPoint(p, float(kW) / float(kH));
        return at(static_cast<int>(v.x * kW), static_cast<int>((1.0f - v.y) * kH));
    }

    static inline eng::OffscreenContext* context_ = nullptr;
    static inline eng::Renderer* renderer_ = nullptr;
    static inline eng::RenderTarget* target_ = nullptr;
    std::vector<uint8_t> pixels_;
};
