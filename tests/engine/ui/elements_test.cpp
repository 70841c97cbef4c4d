// The interface as a list: active elements in drawing order, rectangles in reference units
// from the canvas's top left whatever the screen, texts and pressable buttons.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_elements.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

constexpr glm::vec2 kTL{0.0f, 1.0f};
constexpr glm::vec2 kC{0.5f, 0.5f};

class ElementsTest : public uitest::UiFixture {};

TEST_F(ElementsTest, PathsRectanglesTextsAndButtonsInDrawingOrder) {
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 1.0f;
    eng::GameObject* panel = add(canvasGo, "pnlA", {{10, -20}, {300, 200}, kTL, kTL, kTL});
    eng::GameObject* label = add(panel, "txtLabel", {{0, 0}, {100, 40}, kC, kC, kC}, false);
    label->addComponent<eng::Text>()->text = "Hi";
    eng::GameObject* btn = add(panel, "btnGo", {{0, 0}, {50, 50}, kTL, kTL, kTL});
    btn->addComponent<eng::Button>();
    eng::GameObject* off = add(canvasGo, "btnOff", {{0, 0}, {50, 50}, kC, kC, kC});
    off->addComponent<eng::Button>()->setInteractable(false);
    eng::GameObject* hidden = add(canvasGo, "pnlHidden", {{0, 0}, {50, 50}, kC, kC, kC});
    add(hidden, "imgInside", {{0, 0}, {5, 5}, kC, kC, kC});
    hidden->setActive(false);

    // Twice the reference screen: the rectangles stay in reference units.
    const auto list = eng::describeUi(eng::currentScene(), {2560.0f, 1440.0f});
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].path, "cvs/pnlA");
    EXPECT_EQ(list[0].rect.min, glm::vec2(10, 20));
    EXPECT_EQ(list[0].rect.size, glm::vec2(300, 200));
    EXPECT_FALSE(list[0].text);
    EXPECT_EQ(list[1].path, "cvs/pnlA/txtLabel");
    EXPECT_EQ(list[1].rect.min, glm::vec2(110, 100));
    ASSERT_TRUE(list[1].text);
    EXPECT_EQ(*list[1].text, "Hi");
    EXPECT_EQ(list[2].path, "cvs/pnlA/btnGo");
    EXPECT_TRUE(list[2].pressable);
    EXPECT_EQ(list[3].path, "cvs/btnOff");
    EXPECT_FALSE(list[3].pressable);
    EXPECT_EQ(list[3].rect.min, glm::vec2(615, 335));
}

}  // namespace
