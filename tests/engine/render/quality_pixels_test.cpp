// Quality levels and the GL ES path, on real pixels.

#include <utility>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

// A red cube straight ahead and a green one far down the same line of sight, off to the side.
struct TwoCubes {
    eng::Scene scene{"quality"};
    eng::Camera* camera;
    TwoCubes() {
        eng::GameObject* cam = scene.createObject("goCamera");
        cam->transform().setPosition({0, 0, -5});
        camera = cam->addComponent<eng::Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
        add({0, 0, 0}, {1, 0, 0, 1}, 1.0f);
        add({300, 0, 700}, {0, 1, 0, 1}, 120.0f);  // beyond the shortest draw distance
    }
    void add(const glm::vec3& p, const glm::vec4& c, float size) {
        eng::GameObject* o = scene.createObject("goCube");
        o->transform().setPosition(p);
        o->transform().setLocalScale(glm::vec3(size));
        auto m = std::make_shared<eng::Material>("mt", eng::shaders::kUnlit);
        m->setColor(c);
        o->addComponent<eng::MeshRenderer>(eng::Mesh::cube(), m);
    }
};

class QualityPixels : public GlTest {};

TEST_F(QualityPixels, EveryLevelDrawsTheSceneAndTheFarOnesSeeFarther) {
    TwoCubes s;
    for (int level = 0; level < eng::quality().levelCount(); ++level) {
        eng::quality().setLevel(level);
        render();
        const std::string name = eng::quality().current().name;
        EXPECT_EQ(at(kW / 2, kH / 2), glm::ivec4(255, 0, 0, 255)) << name;
        // The far cube spans 645..765 along the view: inside only from 800 on.
        const bool far = eng::quality().current().drawDistance > 700.0f;
        EXPECT_EQ(atWorld(*s.camera, {300, 0, 700}).g > 200, far) << name;
    }
}

TEST_F(QualityPixels, ASoftwareRendererDrawsAnUnevenScaleAtTheWindowsSize) {
    ASSERT_TRUE(eng::QualitySettings::isSoftwareRenderer(renderer_->deviceName()));
    TwoCubes s;
    render();
    const std::vector<uint8_t> medium = pixels_;
    eng::quality().setLevelByName("Low");  // 0.75: 120 x 90 would be scaled up with filtering
    ASSERT_NE(kW % static_cast<int>(kW * eng::quality().current().renderScale), 0);
    render();
    EXPECT_EQ(pixels_, medium) << "the cube's edges were blurred by a scale-up";
}

// A white cube turned about the view axis on black: its edges cross the pixel grid at a slant,
// so a picture without anti-aliasing holds only black and white pixels.
struct SlantedEdges {
    eng::Scene scene{"edges"};
    SlantedEdges() {
        eng::GameObject* cam = scene.createObject("goCamera");
        cam->transform().setPosition({0, 0, -5});
        cam->addComponent<eng::Camera>()->backgroundColor = {0, 0, 0, 1};
        eng::GameObject* o = scene.createObject("goCube");
        o->transform().setLocalEulerAngles({0, 0, 17});
        o->transform().setLocalScale(glm::vec3(2.2f));
        auto m = std::make_shared<eng::Material>("mt", eng::shaders::kUnlit);
        m->setColor({1, 1, 1, 1});
        o->addComponent<eng::MeshRenderer>(eng::Mesh::cube(), m);
    }
};

class EdgePixels : public GlTest {
  protected:
    void TearDown() override {
        renderer_->setSmoothEdgesInsteadOfMultisampling(true);  // llvmpipe's default
        GlTest::TearDown();
    }
    // The red channel of every pixel, rendered at `level`.
    std::vector<int> picture(const char* level, bool smooth) {
        eng::quality().setLevelByName(level);
        renderer_->setSmoothEdgesInsteadOfMultisampling(smooth);
        render();
        std::vector<int> red(kW * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) red[y * kW + x] = at(x, y).r;
        return red;
    }
    static bool between(int v) { return v > 8 && v < 247; }
};

TEST_F(EdgePixels, SmoothingSoftensTheEdgesAsMultisamplingDoesAndLeavesTheRestAlone) {
    SlantedEdges s;
    const std::vector<int> plain = picture("Medium", false);
    const std::vector<int> msaa = picture("High", false);
    const std::vector<int> smooth = picture("High", true);
    // A pixel on the plain picture's edge: one of its four neighbours differs from it.
    auto onEdge = [&](int x, int y) {
        const int v = plain[y * kW + x];
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < kW && ny < kH && plain[ny * kW + nx] != v) return true;
        }
        return false;
    };
    int plainSoft = 0, msaaSoft = 0, smoothSoft = 0, edgePixels = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int i = y * kW + x;
            plainSoft += between(plain[i]);
            msaaSoft += between(msaa[i]);
            smoothSoft += between(smooth[i]);
            if (onEdge(x, y)) {
                ++edgePixels;
            } else {
                EXPECT_EQ(smooth[i], plain[i]) << "off the edge at " << x << "," << y;
            }
        }
    ASSERT_GT(edgePixels, 100);
    EXPECT_EQ(plainSoft, 0);
    EXPECT_GT(msaaSoft, edgePixels / 4);
    EXPECT_GT(smoothSoft, edgePixels / 4);
}

// The same shaders built for GL ES 3.0, as a phone would.
class GlesPixels : public ::testing::Test {};

TEST_F(GlesPixels, TheShadersBuildAndDrawOnGlEs3) {
    if (!eng::OffscreenContext::available()) GTEST_SKIP() << "no EGL device";
    eng::OffscreenContext context;
    std::string error;
    if (!context.create(&error, eng::OffscreenContext::Api::Gles))
        GTEST_SKIP() << "no GL ES 3.0 context: " << error;
    ASSERT_TRUE(context.isGles());
    eng::quality().setLevelByName("High");  // multisampled, as the default levels are
    {
        eng::Renderer renderer;
        ASSERT_TRUE(renderer.init(true));
        eng::RenderTarget target;
        ASSERT_TRUE(target.ensure(64, 64));
        TwoCubes s;
        eng::GameObject* sun = s.scene.createObject("goLight");
        sun->addComponent<eng::Light>();
        renderer.renderScene(64, 64, target.framebuffer());
        std::vector<uint8_t> px;
        eng::readFramebuffer(target.framebuffer(), 64, 64, px);
        const size_t centre = (32 * 64 + 32) * 4;
        EXPECT_EQ(px[centre], 255);
        EXPECT_EQ(px[centre + 1], 0);
    }
    eng::quality().setLevelByName("Medium");
}

}  // namespace
