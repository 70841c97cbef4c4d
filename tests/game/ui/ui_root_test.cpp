/*
 * Checks the area canvas as the fixture builds it, then drives it with frames of scripted input.
 * The tests reach the panels through ui, either by name with Get_Panel or by position among the
 * canvas children, and compare components, sizes and sprites with fixed values. Child order
 * matters as much as content, because later siblings are drawn over earlier ones. One test reads
 * the draw list instead of the objects, and the last fixture changes the district before the
 * canvas exists to test the hidden case.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_event_receiver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/ui/Mbv_Ui_SceneInfo.h"
#include "game/ui/Mbv_Ui_SparkleEarnValue.h"
#include "game/ui/Mbv_Ui_UnitInfo.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

class UiRootTest : public uitest::AreaUiFixture {
  protected:
    eng::GameObject* canvasGo() const { return &ui->gameObject(); }
    // Lists direct children only, in sibling order and with inactive ones included, so a hidden
    // panel still takes its place in the expected list.
    std::vector<std::string> childNames() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < canvasGo()->childCount(); ++i)
            names.push_back(canvasGo()->child(i)->name());
        return names;
    }
    void click(float x, float y) {
        frame([&](eng::Input& in) {
            in.setMousePosition({x, y});
            in.setMouseButton(0, true);
        });
        frame([&](eng::Input& in) { in.setMouseButton(0, false); });
    }
};

TEST_F(UiRootTest, PanelsAreCreatedInOrderWithTheirVisibility) {
    const std::vector<std::string> expected = {
        "pnlBackGroundDef", "pnlMenuMain", "pnlQualityLevel", "pnlLogMenu", "pnSceneInfo",
        "pnlLog_MyCar", "pnlLog_Vehicle", "pnlTestAds", "pnlDistrictInfo", "pnlPlayerPrice",
        "pnlGoalInfo", "pnlPlayerConsole", "pnlFightResult", "pnlMiniMap_Small", "pnlMiniMap_Big",
        // the big minimap's screen-edge lines, made by the map itself
        "goMiniMapBigCorner_West", "goMiniMapBigCorner_North", "goMiniMapBigCorner_East",
        "goMiniMapBigCorner_South", "pnlHelm", "pnlMarket", "pnlPortal", "pnlMatchStarter",
        "pnlMatchNotifier", "pnlSettings", "pnlGoalCard", "btnMiniMap", "btnMarket", "btnMenuMain",
        "pnlUnitInfo_My", "scr_Ui_UnitInfo_Enemy"};
    // Compares the whole list, so an extra, missing or moved child fails here even when every
    // panel exists.
    EXPECT_EQ(childNames(), expected);
    const std::vector<std::string> shown = {"pnlDistrictInfo",  "pnlPlayerPrice",   "pnlGoalInfo",
                                            "pnlPlayerConsole", "pnlMiniMap_Small", "pnlHelm"};
    // Covers indices 1 to 25, pnlMenuMain to pnlGoalCard. Index 0, the background, is checked on
    // its own below, and the buttons and unit cards from index 26 on are left out. A panel added
    // or removed before pnlGoalCard shifts the upper bound.
    for (size_t i = 1; i < 26; ++i) {
        const eng::GameObject* p = canvasGo()->child(i);
        const bool isShown = std::find(shown.begin(), shown.end(), p->name()) != shown.end();
        EXPECT_EQ(p->activeSelf(), isShown) << p->name();
    }
    EXPECT_FALSE(canvasGo()->findChild("pnlBackGroundDef")->activeSelf());
}

TEST_F(UiRootTest, PanelsCarryTheirPlacementAndParts) {
    eng::GameObject* big = ui->Get_Panel("pnlMiniMap_Big");
    auto* rt = eng::RectTransform::of(*big);
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(1280, 720));
    EXPECT_NE(big->getComponent<eng::Mask>(), nullptr);
    EXPECT_NE(big->getComponent<eng::PointerEventReceiver>(), nullptr);
    EXPECT_EQ(big->getComponent<eng::Image>()->color, glm::vec4(0.4f, 0.6f, 0.4f, 1));
    EXPECT_NE(ui->Get_Panel("pnlMiniMap_Small")->getComponent<eng::Mask>(), nullptr);

    auto* console = eng::RectTransform::of(*ui->Get_Panel("pnlPlayerConsole"));
    // Anchor (1, 0) is the canvas's bottom right corner and pivot (0, 0) the panel's own bottom
    // left, so x = -150 puts the panel's left edge 150 units in from the right edge.
    EXPECT_EQ(console->anchorMin(), glm::vec2(1, 0));
    EXPECT_EQ(console->pivot(), glm::vec2(0, 0));
    EXPECT_EQ(console->anchoredPosition(), glm::vec2(-150, 0));

    eng::GameObject* helmPanel = ui->Get_Panel("pnlHelm");
    const char* parts[] = {"imgBack", "imgArrows", "imgBall"};
    const float sizes[] = {180, 140, 60};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* img = helmPanel->findChild(parts[i]);
        // Stops the test on a missing part, since the lines below dereference it.
        ASSERT_NE(img, nullptr) << parts[i];
        EXPECT_EQ(eng::RectTransform::of(*img)->sizeDelta(), glm::vec2(sizes[i]));
        // Adding 3 to the pointer skips the "img" prefix: "imgBack" gives "Back" and so
        // "Images/Ui/Helms/Helm/Helm_Back01". The leading std::string makes the remaining + signs
        // concatenate.
        EXPECT_EQ(img->getComponent<eng::Image>()->sprite,
                  std::string("Images/Ui/Helms/Helm/Helm_") + (parts[i] + 3) + "01");
    }
    EXPECT_TRUE(ui->scr_Ui_SceneInfo);
    // Compares addresses: ui must hold the very component that sits on the panel, not a second
    // one.
    EXPECT_EQ(ui->scr_Ui_Helm.get(), helmPanel->getComponent<ih::Mbv_Ui_Helm>());

    auto* my = eng::RectTransform::of(ui->scr_Ui_UnitInfo_My->gameObject());
    auto* enemy = eng::RectTransform::of(ui->scr_Ui_UnitInfo_Enemy->gameObject());
    EXPECT_EQ(my->anchoredPosition(), glm::vec2(5, -5));
    EXPECT_EQ(enemy->anchoredPosition(), glm::vec2(170, -5));
    EXPECT_EQ(enemy->sizeDelta(), glm::vec2(80, 110));
    EXPECT_EQ(ui->scr_Ui_UnitInfo_My->ccvHeight, 110.0f);
}

TEST_F(UiRootTest, ButtonsHaveTheirPicturesLabelsAndIcons) {
    // A null label or icon means that part is not checked for the button; it does not assert that
    // the child is absent.
    struct Case {
        eng::Button* btn;
        const char* picture;
        const char* label;
        const char* icon;
    } cases[] = {
        {ui->btnMiniMap.get(), "Images/Ui/MiniMap/Buttons/OpenBigMap", nullptr, nullptr},
        {ui->btnMarket.get(), "Images/Ui/Backs/Back_02b", "Market",
         "Images/Ui/Bicons/Purchase/bicon_black_purchase_01"},
        {ui->btnMenuMain.get(), "Images/Ui/Backs/Back_02b", nullptr,
         "Images/Ui/Bicons/Menu/bicon_black_menu_01"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.btn, nullptr);
        eng::GameObject& go = c.btn->gameObject();
        EXPECT_EQ(go.getComponent<eng::Image>()->sprite, c.picture) << go.name();
        if (c.label) {
            auto* t = go.findChild("txtLabel")->getComponent<eng::Text>();
            EXPECT_EQ(t->text, c.label);
            EXPECT_EQ(t->font, "Externals/Fonts/Tahoma/TAHOMABD");
            EXPECT_EQ(t->alignment, eng::TextAlign::MiddleLeft);
        }
        if (c.icon) {
            EXPECT_EQ(go.findChild("imgIcon")->getComponent<eng::Image>()->sprite, c.icon);
        }
    }
}

TEST_F(UiRootTest, MenuKeyAndBackgroundToggle) {
    eng::GameObject* menu = ui->Get_Panel("pnlMenuMain");
    frame([](eng::Input& in) { in.setKey(eng::Key::Escape, true); });
    EXPECT_TRUE(menu->activeSelf());
    // The key has to go up for a frame, so that the next frame counts as a new press and not as
    // the same key still held.
    frame([](eng::Input& in) { in.setKey(eng::Key::Escape, false); });
    frame([](eng::Input& in) { in.setKey(eng::Key::Escape, true); });
    EXPECT_FALSE(menu->activeSelf());

    ui->ShowBackGroundDef();
    eng::GameObject* bg = ui->pnlBackGroundDef.get();
    EXPECT_TRUE(bg->activeSelf());
    // The background starts as child 0, beneath everything; showing it must move it to the last
    // place so that it covers all its siblings.
    EXPECT_EQ(bg->siblingIndex(), static_cast<int>(canvasGo()->childCount()) - 1);
    EXPECT_EQ(bg->getComponent<eng::Image>()->color, glm::vec4(0.2f, 0.2f, 0.2f, 0.7f));
    ui->HideBackGroundDef();
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(UiRootTest, SparkleLabelIsPlacedAndScaled) {
    eng::GameObject* price = ui->Get_Panel("pnlPlayerPrice");
    // Of these arguments, 1.5 comes back as the uniform scale, 150 as ccvValue, (0, -25) as the
    // local position and 25 as ccvTargetY. The 80 by 30 size is not passed in, so it belongs to
    // the label itself.
    auto* s = ui->Add_SparkleEarnValue(price, 1.5f, 71, 1, 150, {0, -25}, 0, 25, 250);
    eng::GameObject& go = s->gameObject();
    EXPECT_EQ(go.name(), "pnlSparkleEarnValue");
    EXPECT_EQ(go.parent(), price);
    EXPECT_EQ(go.transform().localPosition(), glm::vec3(0, -25, 0));
    EXPECT_EQ(go.transform().localScale(), glm::vec3(1.5f));
    EXPECT_EQ(eng::RectTransform::of(go)->sizeDelta(), glm::vec2(80, 30));
    EXPECT_EQ(s->ccvValue, 150);
    EXPECT_EQ(s->ccvTargetY, 25.0f);
}

}  // namespace

namespace {

TEST_F(UiRootTest, ATurkishTextReachesTheDrawListWhole) {
    // This screen gives a canvas scale of 2, so sizes given in canvas units come out doubled in
    // the draw list: font size 18 becomes 36.
    build("LinuxPlayer", 2560, 1440);
    ih::PrsCore_Ui* f = ih::AppCore::thePC_Ui;
    eng::GameObject* panel =
        f->Gen_Panel(canvasGo(), "pnlTest", {0, 0}, {300, 100}, {0, 0, 0, 0.8f}, {0.5f, 0.5f},
                     {0.5f, 0.5f}, {0.5f, 0.5f});
    const std::string words = "Çıkış İğneli Şüphe Görüş";
    f->Gen_Text(panel, "txtHeader", {0, -5}, {280, 60}, {1, 1, 1, 1}, {0.5f, 1}, {0.5f, 1},
                {0.5f, 1}, f->fntTahomaBold, 18, eng::TextAlign::UpperCenter, words);
    // The draw list is read only after this update, which lets the newly made panel and text into
    // it.
    eng::ui().update(eng::currentScene());
    const auto& cmds = eng::ui().drawList().commands;
    // Matches on the complete string, so a text that was cut, split into several commands or
    // altered in its multi-byte letters is not found.
    auto it = std::find_if(cmds.begin(), cmds.end(), [&](const eng::UiDrawCommand& c) {
        return c.kind == eng::UiDrawCommand::Kind::Text && c.text == words;
    });
    ASSERT_NE(it, cmds.end());
    EXPECT_EQ(it->font, "Externals/Fonts/Tahoma/TAHOMABD");
    EXPECT_FLOAT_EQ(it->fontSize, 36.0f);  // scale 2
    EXPECT_EQ(it->align, eng::TextAlign::UpperCenter);
    // 280 x 60 hanging 5 units below the panel's top edge, at the screen centre.
    EXPECT_NEAR(it->corners[1].x, 1280 - 280, 1e-3f);
    // Screen y grows downwards. The 100 unit panel is 200 pixels high around y = 720, so its top
    // is at 620; the 5 unit gap adds 10, giving 630, and the 60 unit text box ends 120 lower at
    // 750.
    EXPECT_NEAR(it->corners[1].y, 720 - 100 + 10, 1e-3f);
    EXPECT_NEAR(it->corners[3].y, 720 - 100 + 10 + 120, 1e-3f);
}

// A district whose test values leave the interface out: the whole canvas is hidden, while the
// keyboard still steers through the camera rig's helm.
class UiHiddenByDistrict : public uitest::AreaUiFixture {
  protected:
    // The test body expects the canvas to be inactive from its first line, so the flag must be set
    // on the district before the interface is built.
    void BeforeUi() override {
        auto district = std::make_shared<ih::District>();
        district->tbvVal.ccvIsUiVisible = false;
        ih::AppCore::thePC_ScnArea->theDistrict = district;
    }
};

TEST_F(UiHiddenByDistrict, TheCanvasIsHiddenAndTheKeysStillSteer) {
    EXPECT_FALSE(ui->gameObject().activeSelf());
    frame([](eng::Input& in) { in.setKey(eng::Key::W, true); });
    // Starts at 1 because the key press above was the first of 60 frames. Nothing releases W, so
    // it stays down throughout while the ball travels to 100.
    for (int i = 1; i < 60; ++i) frame();
    // Steering by key sets the same dragging flag, though no pointer touches the hidden helm.
    EXPECT_TRUE(playerHelm().Vals().isDragging_Helm);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 100.0f);
}

// The counterpart of the hidden case: this fixture leaves BeforeUi alone, so visibility comes from
// the defaults.
TEST_F(UiRootTest, ADistrictShowsItsInterfaceByDefault) {
    EXPECT_TRUE(ui->gameObject().activeSelf());
}

}  // namespace
