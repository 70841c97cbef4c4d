#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_event_receiver.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using uitest::RectSpec;

constexpr glm::vec2 kC{0.5f, 0.5f};
constexpr glm::vec2 kBL{0.0f, 0.0f};

// Rectangles placed by their bottom-left corner in screen pixels (scale 1).
RectSpec at(float x, float y, float w, float h) {
    return {{x, y}, {w, h}, kBL, kBL, kBL};
}

class HitTest : public uitest::UiFixture {
  protected:
    // One frame of mouse input at window pixels (origin top left).
    void mouse(float x, float windowY, bool down) {
        eng::input().beginFrame();
        eng::input().setMousePosition({x, windowY});
        eng::input().setMouseButton(0, down);
        eng::ui().processPointers(eng::currentScene(), eng::input());
    }
    eng::GameObject* hitAt(float x, float y) {
        eng::ui().update(eng::currentScene());
        return eng::ui().raycast({x, y});
    }
};

TEST_F(HitTest, FrontMostBySiblingOrderAndBringToFront) {
    eng::GameObject* back = add(canvasGo, "back", at(100, 100, 200, 200));
    eng::GameObject* front = add(canvasGo, "front", at(150, 150, 200, 200));
    struct Case {
        glm::vec2 p;
        eng::GameObject* expected;
    } cases[] = {{{120, 120}, back}, {{200, 200}, front}, {{320, 320}, front}, {{50, 50}, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(hitAt(c.p.x, c.p.y), c.expected) << c.p.x;
    back->setAsLastSibling();
    EXPECT_EQ(hitAt(200, 200), back);
    back->setActive(false);
    EXPECT_EQ(hitAt(200, 200), front);
    front->getComponent<eng::Image>()->raycastTarget = false;
    EXPECT_EQ(hitAt(200, 200), nullptr);
}

TEST_F(HitTest, TransparentPanelsStillCatchThePointer) {
    eng::GameObject* p = add(canvasGo, "clear", at(0, 0, 100, 100));
    p->getComponent<eng::Image>()->color = glm::vec4(0.0f);
    EXPECT_EQ(hitAt(50, 50), p);
}

TEST_F(HitTest, MasksClipTheirChildrenForThePointer) {
    eng::GameObject* map = add(canvasGo, "map", at(100, 100, 200, 200));
    map->addComponent<eng::Mask>();
    // A big child reaching far outside the mask, and one inside it.
    eng::GameObject* content = add(map, "content", {{0, 0}, {4000, 4000}, kC, kC, kC});
    eng::GameObject* inner = add(content, "inner", {{0, 0}, {20, 20}, kC, kC, kC});
    // Another mask inside, smaller: its children are clipped by both.
    eng::GameObject* nested = add(map, "nested", at(150, 0, 100, 100));
    nested->addComponent<eng::Mask>();
    eng::GameObject* deep = add(nested, "deep", {{0, 0}, {400, 400}, kC, kC, kC});
    struct Case {
        glm::vec2 p;
        eng::GameObject* expected;
    } cases[] = {
        {{200, 200}, inner},   {{120, 120}, content}, {{50, 200}, nullptr},
        {{500, 500}, nullptr}, {{280, 150}, deep},    {{320, 150}, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(hitAt(c.p.x, c.p.y), c.expected) << c.p.x << "," << c.p.y;
    // A run that shows nothing (headless) places and hits alike, and hands nothing to draw.
    eng::ui().setDrawing(false);
    for (const Case& c : cases) EXPECT_EQ(hitAt(c.p.x, c.p.y), c.expected) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(eng::ui().drawList().commands.empty());
    eng::ui().setDrawing(true);
    eng::ui().update(eng::currentScene());

    // Drawing is clipped the same way: the content's command carries the mask's rectangle.
    const auto& cmds = eng::ui().drawList().commands;
    ASSERT_GE(cmds.size(), 2u);
    EXPECT_FALSE(cmds[0].clip);
    EXPECT_TRUE(cmds[1].clip);
    EXPECT_EQ(cmds[1].clipRect, glm::vec4(100, 720 - 300, 200, 200));

    // What lies wholly outside its clipping box is not handed to the renderer at all; what
    // reaches into it is.
    eng::GameObject* far = add(content, "far", {{500, 0}, {20, 20}, kC, kC, kC});
    far->getComponent<eng::Image>()->color = {1, 0, 0, 1};
    inner->getComponent<eng::Image>()->color = {0, 1, 0, 1};
    eng::GameObject* edge = add(content, "edge", {{105, 0}, {20, 20}, kC, kC, kC});
    edge->getComponent<eng::Image>()->color = {0, 0, 1, 1};
    eng::ui().update(eng::currentScene());
    auto drawn = [&](glm::vec4 colour) {
        return std::any_of(cmds.begin(), cmds.end(),
                           [&](const eng::UiDrawCommand& c) { return c.color == colour; });
    };
    EXPECT_FALSE(drawn({1, 0, 0, 1}));
    EXPECT_TRUE(drawn({0, 1, 0, 1}));
    EXPECT_TRUE(drawn({0, 0, 1, 1}));
    EXPECT_EQ(hitAt(700, 200), nullptr);
}

TEST_F(HitTest, ButtonClicksOnReleaseOverItAndShowsPressedLook) {
    eng::GameObject* go = add(canvasGo, "btn", at(100, 100, 100, 50));
    auto* btn = go->addComponent<eng::Button>();
    eng::GameObject* label = add(go, "txtLabel", {{0, 0}, {80, 40}, kC, kC, kC});
    int clicks = 0;
    btn->addListener([&] { ++clicks; });
    auto* img = go->getComponent<eng::Image>();

    // Press on the label (the click goes up to the button), release on the button.
    mouse(150, 720 - 125, true);
    EXPECT_TRUE(btn->isPressed());
    EXPECT_EQ(img->tint, btn->pressedTint);
    EXPECT_TRUE(eng::ui().pointerOverUi());
    mouse(110, 720 - 110, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint, btn->normalTint);

    // Released elsewhere: no click.
    mouse(150, 720 - 125, true);
    mouse(500, 720 - 500, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(eng::ui().pointerOverUi());

    // Not interactable: no click, but the press still stays in the interface.
    btn->setInteractable(false);
    mouse(150, 720 - 125, true);
    EXPECT_TRUE(eng::ui().pointerOverUi());
    mouse(150, 720 - 125, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint, btn->disabledTint);
    (void)label;
}

TEST_F(HitTest, ClickOnAPanelDoesNotReachTheButtonBehind) {
    eng::GameObject* bgo = add(canvasGo, "btn", at(100, 100, 100, 100));
    auto* btn = bgo->addComponent<eng::Button>();
    int clicks = 0;
    btn->addListener([&] { ++clicks; });
    add(canvasGo, "dialog", at(0, 0, 400, 400));  // drawn over the button
    mouse(150, 720 - 150, true);
    mouse(150, 720 - 150, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(eng::ui().pointerOverUi());
}

TEST_F(HitTest, DragEventsBeginPastTheThresholdAndEndOnRelease) {
    eng::GameObject* pad = add(canvasGo, "pad", at(100, 100, 100, 100));
    auto* rec = pad->addComponent<eng::PointerEventReceiver>();
    eng::GameObject* child = add(pad, "ball", {{0, 0}, {20, 20}, kC, kC, kC});
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        return [&log, what](const eng::PointerEventData& d) {
            log.push_back(std::string(what) + " " + std::to_string(int(d.position.x)));
        };
    };
    rec->add(eng::PointerEventKind::BeginDrag, note("begin"));
    rec->add(eng::PointerEventKind::Drag, note("drag"));
    rec->add(eng::PointerEventKind::EndDrag, note("end"));
    rec->add(eng::PointerEventKind::Click, note("click"));

    mouse(150, 720 - 150, true);  // on the ball: events go up to the pad
    mouse(155, 720 - 150, true);  // 5 pixels: not yet a drag
    mouse(165, 720 - 150, true);  // 15 pixels
    mouse(400, 720 - 150, true);  // far outside: the drag goes on
    mouse(400, 720 - 150, false);
    const std::vector<std::string> expected = {"begin 165", "drag 165", "drag 400", "end 400"};
    EXPECT_EQ(log, expected);

    log.clear();
    mouse(150, 720 - 150, true);
    mouse(150, 720 - 150, false);
    EXPECT_EQ(log, std::vector<std::string>{"click 150"});
    (void)child;
}

TEST_F(HitTest, TouchesAreSeparatePointersAndReplaceTheMouse) {
    eng::GameObject* left = add(canvasGo, "left", at(0, 0, 100, 100));
    eng::GameObject* right = add(canvasGo, "right", at(1000, 0, 100, 100));
    int leftClicks = 0, rightClicks = 0;
    left->addComponent<eng::Button>()->addListener([&] { ++leftClicks; });
    right->addComponent<eng::Button>()->addListener([&] { ++rightClicks; });
    eng::Input& in = eng::input();
    auto frame = [&](auto&& feed) {
        in.beginFrame();
        feed();
        eng::ui().processPointers(eng::currentScene(), in);
    };
    frame([&] {
        in.touchDown(7, {1050, 720 - 50});
        in.touchDown(3, {50, 720 - 50});
    });
    EXPECT_TRUE(eng::ui().pointerOverUi(7));
    EXPECT_TRUE(eng::ui().pointerOverUi(3));
    frame([&] { in.touchUp(3, {50, 720 - 50}); });
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
    frame([&] { in.touchUp(7, {1050, 720 - 50}); });
    EXPECT_EQ(rightClicks, 1);
    // A tap inside one frame still clicks.
    frame([&] {
        in.touchDown(9, {50, 720 - 50});
        in.touchUp(9, {50, 720 - 50});
    });
    EXPECT_EQ(leftClicks, 2);
}

// On a phone-sized touch screen a button drawn smaller than 48 CSS pixels is pressed within
// that size around its centre, where nothing else that answers a finger lies; on a desktop, or
// on a touch screen of tablet size, only its drawn rectangle counts.
TEST_F(HitTest, SmallButtonsGrowToAFingersSizeOnAPhone) {
    // 1688 x 780 pixels at 2 per CSS pixel: 48 CSS pixels are 96 pixels.
    auto phone = [](int w, int h, bool touch) {
        auto d = std::make_unique<eng::DesktopDevice>();
        d->setScreenSize(w, h);
        d->setPixelRatio(2.0f);
        d->setTouchScreen(touch);
        eng::setDevice(std::move(d));
    };
    canvas->referenceResolution = {1688.0f, 780.0f};  // scale 1 on the phone
    eng::GameObject* back = add(canvasGo, "back", at(0, 0, 1688, 780));
    eng::GameObject* small = add(canvasGo, "small", at(100, 100, 40, 40));
    small->addComponent<eng::Button>();
    eng::GameObject* stick = add(canvasGo, "stick", at(300, 100, 100, 100));
    stick->addComponent<eng::Button>();
    struct Case {
        glm::vec2 p;
        eng::GameObject* phone;    // what a finger presses there on the phone
        eng::GameObject* desktop;  // and what the mouse presses on a desktop
    } cases[] = {
        {{120, 120}, small, small},  // inside the drawn rectangle
        {{80, 75}, small, back},     // 40 and 45 pixels off the centre: inside 96
        {{120, 167}, small, back},   // 47 above the centre: inside
        {{120, 170}, back, back},    // 50 above: outside
        {{350, 150}, stick, stick},
        {{290, 150}, back, back},  // a button as big as a finger already does not grow
    };
    phone(1688, 780, true);
    for (const Case& c : cases)
        EXPECT_EQ(hitAt(c.p.x, c.p.y), c.phone) << "phone " << c.p.x << "," << c.p.y;
    phone(1688, 780, false);
    for (const Case& c : cases)
        EXPECT_EQ(hitAt(c.p.x, c.p.y), c.desktop) << "desktop " << c.p.x << "," << c.p.y;
    phone(2732, 2048, true);  // a tablet: 1024 CSS pixels high
    EXPECT_EQ(hitAt(80, 75), back);
}

}  // namespace
