// Quality levels and the GL ES path, on real pixels.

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
