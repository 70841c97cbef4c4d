// The interface pass: rectangles, clipping and text over the 3D picture.

#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

const auto rect = uiRect;

class UiPixels : public GlTest {};

TEST_F(UiPixels, RectanglesDrawInListOrderAndClipToTheirRectangle) {
    render();  // no camera: a black picture
    eng::UiDrawList list;
    list.commands.push_back(rect(10, 10, 40, 40, {1, 0, 0, 1}));
    list.commands.push_back(rect(30, 30, 40, 40, {0, 0, 1, 0.5f}));
    eng::UiDrawCommand clipped = rect(100, 10, 50, 50, {0, 1, 0, 1});
    clipped.clip = true;
    clipped.clipRect = {100, 10, 20, 50};
    list.commands.push_back(clipped);
    renderUi(list);
    EXPECT_EQ(at(20, 20), glm::ivec4(255, 0, 0, 255));
    EXPECT_NEAR(at(40, 40).r, 128, 3);  // half blue over red
    EXPECT_NEAR(at(40, 40).b, 128, 3);
    EXPECT_EQ(at(110, 30), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(at(130, 30), glm::ivec4(0, 0, 0, 255));  // outside the clip
}

TEST_F(UiPixels, ElementsOfOneStateShareADrawOnlyWhereTheOrderCannotShow) {
    render();
    auto clipped = [](eng::UiDrawCommand c) {
        c.clip = true;
        c.clipRect = {0, 0, 200, 200};
        return c;
    };
    eng::UiDrawList list;
    // Apart: the unclipped ones go together.
    list.commands.push_back(rect(10, 10, 20, 20, {1, 0, 0, 1}));
    list.commands.push_back(clipped(rect(40, 10, 20, 20, {0, 1, 0, 1})));
    list.commands.push_back(rect(70, 10, 20, 20, {0, 0, 1, 1}));
    // Overlapping: the half blue one must stay over the green one.
    list.commands.push_back(rect(10, 50, 20, 20, {1, 0, 0, 1}));
    list.commands.push_back(clipped(rect(20, 50, 20, 20, {0, 1, 0, 1})));
    list.commands.push_back(rect(30, 50, 20, 20, {0, 0, 1, 0.5f}));
    // A backdrop wholly under a later opaque rectangle is not drawn at all.
    list.commands.push_back(rect(100, 100, 30, 30, {1, 1, 0, 0.5f}));
    list.commands.push_back(rect(95, 95, 40, 40, {0, 1, 1, 1}));
    renderUi(list);
    EXPECT_EQ(renderer_->stats().uiDrawCalls, 3);
    EXPECT_EQ(at(75, 20), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(at(15, 60), glm::ivec4(255, 0, 0, 255));
    const glm::ivec4 c = at(35, 60);
    EXPECT_NEAR(c.g, 128, 3);
    EXPECT_NEAR(c.b, 128, 3);
    EXPECT_EQ(at(110, 110), glm::ivec4(0, 255, 255, 255));
}

TEST_F(UiPixels, TextInkStaysInsideTheMeasuredBoxAtItsAlignment) {
    render();
    const glm::vec2 size = eng::measureText("", 20.0f, "Ağaç Işık");
    ASSERT_GT(size.x, 40.0f);
    eng::UiDrawList list;
    eng::UiDrawCommand t = rect(0, 0, kW, kH, {1, 1, 1, 1});
    t.kind = eng::UiDrawCommand::Kind::Text;
    t.text = "Ağaç Işık";
    t.fontSize = 20.0f;
    t.align = eng::TextAlign::MiddleRight;
    list.commands.push_back(t);
    renderUi(list);
    int minX = kW, maxX = -1, minY = kH, maxY = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (at(x, y).r > 60) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    EXPECT_GE(maxX, kW - 4);                    // right-aligned
    EXPECT_NEAR(maxX - minX, size.x, 4.0f);     // as wide as measured
    EXPECT_GE(minY, (kH - size.y) / 2.0f - 1);  // vertically centred inside the line box
    EXPECT_LE(maxY, (kH + size.y) / 2.0f + 1);
}

}  // namespace
