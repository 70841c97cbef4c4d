#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using uitest::RectSpec;

class LayoutTest : public uitest::UiFixture {};

// Corners in the draw list: window pixels, origin top left.
void expectBox(const eng::UiDrawCommand& c, float left, float top, float right, float bottom) {
    EXPECT_NEAR(c.corners[0].x, left, 1e-3f);  // lower left
    EXPECT_NEAR(c.corners[0].y, bottom, 1e-3f);
    EXPECT_NEAR(c.corners[2].x, right, 1e-3f);  // upper right
    EXPECT_NEAR(c.corners[2].y, top, 1e-3f);
}

TEST_F(LayoutTest, ScaleFactorFollowsTheMatchedSide) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {1280, 720, 1.0f, 1.0f},     {2560, 1440, 1.0f, 2.0f},           {1560, 720, 1.0f, 1.0f},
        {1560, 720, 0.0f, 1.21875f}, {2560, 720, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactorFor({float(c.w), float(c.h)}), c.scale, 1e-5f)
            << c.w << "x" << c.h << " match " << c.match;
    }
}

// Anchored rectangles on a 2560 x 1440 screen (scale 2, canvas 1280 x 720), corners computed by
// hand from the reference layout.
TEST_F(LayoutTest, AnchoredRectanglesLandOnHandComputedCorners) {
    const glm::vec2 TL{0, 1}, TR{1, 1}, BL{0, 0}, BR{1, 0}, C{0.5f, 0.5f};
    struct Case {
        const char* name;
        RectSpec spec;
        float left, top, right, bottom;  // reference units from the canvas's top left
    } cases[] = {
        // top-right anchored, top-right pivot, 230 x 230 at (-2, -2)
        {"minimap", {{-2, -2}, {230, 230}, TR, TR, TR}, 1280 - 232, 2, 1278, 232},
        // bottom-left anchored, top-right pivot: the pivot sits 270 right, 270 up
        {"helm", {{270, 270}, {100, 100}, BL, BL, {1, 1}}, 170, 720 - 270, 270, 720 - 170},
        // bottom-right anchored, bottom-left pivot at (-150, 0)
        {"console", {{-150, 0}, {150, 200}, BR, BR, BL}, 1130, 520, 1280, 720},
        {"centred", {{10, 20}, {300, 450}, C, C, C}, 490 + 10, 135 - 20, 790 + 10, 585 - 20},
        // stretched over the whole canvas with a 10 unit margin
        {"stretch", {{0, 0}, {-20, -20}, BL, {1, 1}, C}, 10, 10, 1270, 710},
        {"top-left", {{5, -5}, {80, 110}, TL, TL, TL}, 5, 5, 85, 115},
    };
    setScreen(2560, 1440);
    for (const Case& c : cases) add(canvasGo, c.name, c.spec);
    eng::ui().update(eng::currentScene());
    const auto& cmds = eng::ui().drawList().commands;
    ASSERT_EQ(cmds.size(), std::size(cases));
    for (size_t i = 0; i < cmds.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        expectBox(cmds[i], cases[i].left * 2, cases[i].top * 2, cases[i].right * 2,
                  cases[i].bottom * 2);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsPivotAndScale) {
    // The helm panel (pivot top right) and a centred ball moved by local position.
    eng::GameObject* helm = add(canvasGo, "helm", {{270, 270}, {100, 100}, {0, 0}, {0, 0}, {1, 1}});
    eng::GameObject* ball =
        add(helm, "ball", {{0, 0}, {60, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
    auto* rt = eng::RectTransform::of(*ball);
    EXPECT_EQ(ball->transform().localPosition(), glm::vec3(-50, -50, 0));
    rt->setLocalPosition({100 - 50, 50 - 50, 0});  // deflection (100, 50)
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(100, 50));

    // A scaled parent scales its children about its pivot.
    helm->transform().setLocalScale({2, 2, 1});
    eng::ui().update(eng::currentScene());
    const auto& cmds = eng::ui().drawList().commands;
    ASSERT_EQ(cmds.size(), 2u);
    // helm: pivot at (270, 270) from bottom left, 200 x 200 after scaling
    expectBox(cmds[0], 70, 720 - 270, 270, 720 - 70);
    // ball: centre at pivot + 2 * (-50 + 100, -50 + 50) = (370, 270), 120 x 120
    expectBox(cmds[1], 310, 720 - 330, 430, 720 - 210);
}

TEST_F(LayoutTest, AnchoredPositionSurvivesAParentResize) {
    eng::GameObject* panel =
        add(canvasGo, "p", {{0, 0}, {400, 400}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
    eng::GameObject* corner = add(panel, "c", {{-10, -10}, {20, 20}, {1, 1}, {1, 1}, {1, 1}});
    eng::RectTransform::of(*panel)->setSizeDelta({200, 100});
    eng::ui().update(eng::currentScene());
    EXPECT_EQ(corner->transform().localPosition(), glm::vec3(90, 40, 0));
    EXPECT_EQ(eng::RectTransform::of(*corner)->anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(LayoutTest, DrawingOrderIsSiblingOrderAndSkipsInactiveAndClear) {
    const RectSpec s{{0, 0}, {10, 10}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    eng::GameObject* a = add(canvasGo, "a", s);
    eng::GameObject* b = add(canvasGo, "b", s);
    eng::GameObject* hidden = add(canvasGo, "hidden", s);
    eng::GameObject* clear = add(canvasGo, "clear", s);
    add(a, "a-child", s);
    hidden->setActive(false);
    clear->getComponent<eng::Image>()->color.a = 0.0f;
    a->getComponent<eng::Image>()->sprite = "Images/Ui/Backs/Back_02b";
    a->setAsLastSibling();  // bring to front
    eng::ui().update(eng::currentScene());
    const auto& cmds = eng::ui().drawList().commands;
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].texture, "");  // b
    EXPECT_EQ(cmds[1].texture, "Images/Ui/Backs/Back_02b");
    (void)b;
}

}  // namespace
