// The quality level's texture limit and sampling on real pixels: a picture of one-texel black and
// white checks, a few of its texels magnified over the whole view, shows them sharp when it keeps
// its top level and an even grey (its next level down) when it does not; their borders blend
// unless the level samples the nearest texel.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/capture.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

constexpr int kShownTexels = 16;  // along each side of the view

std::vector<uint8_t> checks(int size) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x + y) % 2)
                std::fill_n(px.begin() + (static_cast<size_t>(y) * size + x) * 4, 3, 0);
    return px;
}

class TextureLimitPixels : public GlTest {
  protected:
    // A fresh scene whose camera looks at a quad filling the view with a corner of `tex`.
    void show(const std::shared_ptr<eng::Texture>& tex) {
        scene_ = std::make_unique<eng::Scene>("limit");
        eng::GameObject* cam = scene_->createObject("goCamera");
        cam->transform().setPosition({0, 0, -5});
        cam->addComponent<eng::Camera>()->backgroundColor = {0, 0, 0, 1};
        eng::GameObject* quad = scene_->createObject("goQuad");
        quad->transform().setLocalScale({20, 20, 1});
        auto mat = std::make_shared<eng::Material>("mtChecks", eng::shaders::kUnlit);
        mat->setMainTexture(tex);
        const float part = float(kShownTexels) / float(tex->width());
        mat->setMainTextureScale({part, part});
        quad->addComponent<eng::MeshRenderer>(eng::Mesh::quad(), mat);
    }
    // Brightest minus darkest red of the picture: near 255 for sharp checks, near 0 for the
    // grey of a level below them.
    int contrast() const {
        int lo = 255, hi = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                lo = std::min(lo, at(x, y).r);
                hi = std::max(hi, at(x, y).r);
            }
        return hi - lo;
    }
    // Pixels between black and white: the blend at the checks' borders.
    int blended() const {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += at(x, y).r > 8 && at(x, y).r < 247;
        return n;
    }
    std::unique_ptr<eng::Scene> scene_;
};

TEST_F(TextureLimitPixels, TheScenesBigPicturesKeepTheDetailTheLevelAllows) {
    struct Case {
        const char* level;
        int size;
        bool sharp;
    } cases[] = {
        {"Ultra", 512, true},     {"Very High", 512, true}, {"High", 512, true},
        {"Medium", 512, false},   {"Medium", 256, true},    {"Low", 512, false},
        {"Very Low", 256, false}, {"Very Low", 128, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(eng::quality().setLevelByName(c.level));
        show(std::make_shared<eng::Texture>("Checks", c.size, c.size, checks(c.size)));
        render();
        EXPECT_EQ(contrast() > 200, c.sharp) << c.level << " " << c.size << ": " << contrast();
        if (!c.sharp) {
            EXPECT_LT(contrast(), 8) << c.level << " " << c.size;
        }
    }
}

TEST_F(TextureLimitPixels, APictureWantedSharperLaterIsUploadedAgainAndStaysSharp) {
    auto tex = std::make_shared<eng::Texture>("Checks", 512, 512, checks(512));
    int reads = 0;
    tex->setPixelSource([&] {
        ++reads;
        return checks(512);
    });
    show(tex);
    render();
    EXPECT_LT(contrast(), 8);
    eng::quality().setLevelByName("Very High");
    render();
    EXPECT_GT(contrast(), 200);
    EXPECT_EQ(reads, 1);
    // Back at Medium the sharper copy is drawn as it is, not uploaded again.
    eng::quality().setLevelByName("Medium");
    render();
    EXPECT_GT(contrast(), 200);
    EXPECT_EQ(reads, 1);
}

TEST_F(TextureLimitPixels, TheLowLevelsSampleTheScenesPicturesAtTheNearestTexel) {
    auto tex = std::make_shared<eng::Texture>("Checks", 64, 64, checks(64));
    for (const char* level : {"Medium", "Low", "Very Low"}) {
        ASSERT_TRUE(eng::quality().setLevelByName(level));
        show(tex);
        render();
        EXPECT_GT(contrast(), 200) << level;
        EXPECT_EQ(blended() == 0, eng::quality().current().nearestTexels) << level;
    }
}

TEST_F(TextureLimitPixels, InterfacePicturesKeepEveryTexel) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ih_limit_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(eng::writePng((dir / "Checks.png").string(), 512, 512, checks(512)));
    const std::string previous = eng::resources().assetRoot();
    eng::resources().setAssetRoot(dir.string());
    eng::UiDrawList list;
    eng::UiDrawCommand c = uiRect(0, 0, kW, kH, {1, 1, 1, 1});
    c.texture = "Checks";
    c.uv = {0, 0, kShownTexels / 512.0f, kShownTexels / 512.0f};
    list.commands.push_back(c);
    // Over a scene drawn at each level, filtered too where the scene's pictures are not.
    for (const char* level : {"Medium", "Very Low"}) {
        ASSERT_TRUE(eng::quality().setLevelByName(level));
        show(std::make_shared<eng::Texture>("Scene", 64, 64, checks(64)));
        render();
        renderUi(list);
        EXPECT_GT(contrast(), 200) << level;
        EXPECT_GT(blended(), 0) << level;
    }
    eng::resources().setAssetRoot(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
