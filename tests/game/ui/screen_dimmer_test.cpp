// The dimming behind every dialog covers the whole canvas, also after the window changed its
// shape while the game ran (resized, or switched to fullscreen on a wider screen), so that no
// strip beside a dialog stays bright and reaches the buttons under it; and every dialog stays
// inside a screen narrower than 16:9.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_system.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"
#include "game/ui/Mbv_Ui_DialogFit.h"
#include "game/ui/Mbv_Ui_FightResult.h"
#include "game/ui/Mbv_Ui_MenuMain.h"
#include "game/ui/Mbv_Ui_ScreenDimmer.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

class ScreenDimmer : public uitest::AreaUiFixture {
  protected:
    // Every dialog's dimming panel, shown or hidden.
    std::vector<ih::Mbv_Ui_ScreenDimmer*> dimmers() const {
        std::vector<ih::Mbv_Ui_ScreenDimmer*> out;
        ui->gameObject().getComponentsInChildren(out);
        return out;
    }
    // The left and right edges of what an element shows: a text's words where they are drawn
    // in its box (an option's header box may reach past the dialog, its word does not).
    std::pair<float, float> inked(const eng::UiElementInfo& e) const {
        const float boxLeft = e.rect.min.x, boxRight = e.rect.min.x + e.rect.size.x;
        const std::string prefix = ui->gameObject().name() + "/";
        eng::GameObject* go = e.text && e.path.rfind(prefix, 0) == 0
                                  ? ui->gameObject().findChild(e.path.substr(prefix.size()))
                                  : nullptr;
        const eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
        if (!t) return {boxLeft, boxRight};
        const float w = std::min(e.rect.size.x, t->preferredWidth());
        switch (static_cast<int>(t->alignment) % 3) {
            case 0:
                return {boxLeft, boxLeft + w};
            case 2:
                return {boxRight - w, boxRight};
            default:
                return {(boxLeft + boxRight - w) * 0.5f, (boxLeft + boxRight + w) * 0.5f};
        }
    }
    std::vector<ih::Mbv_Ui_DialogFit*> fits() const {
        std::vector<ih::Mbv_Ui_DialogFit*> out;
        ui->gameObject().getComponentsInChildren(out);
        return out;
    }
    void resize(int w, int h) {
        static_cast<uitest::TestDevice&>(eng::device()).setScreenSize(w, h);
        eng::ui().update(eng::currentScene());
    }
};

TEST_F(ScreenDimmer, EveryDialogsDimmingFollowsTheScreensShape) {
    // The main menu, the market, the portal dialog, the match starter and the fight result.
    const std::vector<ih::Mbv_Ui_ScreenDimmer*> all = dimmers();
    ASSERT_GE(all.size(), 5u);
    const struct {
        int w, h;
        glm::vec2 canvas;
    } screens[] = {{2340, 1080, {1560, 720}}, {1024, 768, {960, 720}}, {1280, 720, {1280, 720}}};
    for (const auto& s : screens) {
        resize(s.w, s.h);
        for (ih::Mbv_Ui_ScreenDimmer* d : all) {
            d->update();
            const glm::vec2 size = eng::RectTransform::of(d->gameObject())->sizeDelta();
            const glm::vec2 want = s.canvas + d->vecMargin;
            EXPECT_NEAR(size.x, want.x, 0.01f) << d->gameObject().parent()->name() << " " << s.w;
            EXPECT_NEAR(size.y, want.y, 0.01f) << d->gameObject().parent()->name() << " " << s.w;
        }
    }
}

TEST_F(ScreenDimmer, APressBesideTheMenuOnAWiderWindowReachesNothingUnderIt) {
    ih::Mbv_Ui_MenuMain* menu = ui->scr_Ui_MenuMain.get();
    menu->ShowComp();
    resize(2340, 1080);  // the canvas is 1560 x 720 now: 1.5 window pixels a canvas pixel
    for (ih::Mbv_Ui_ScreenDimmer* d : dimmers()) d->update();
    eng::ui().update(eng::currentScene());
    // Where the market button is, at the bottom left, far beside the menu.
    frame([](eng::Input& in) {
        in.setMousePosition({60.0f, 925.0f});
        in.setMouseButton(0, true);
    });
    frame([](eng::Input& in) { in.setMouseButton(0, false); });
    EXPECT_FALSE(ui->isMarketShown());
    EXPECT_TRUE(menu->IsShown());
}

// Screens narrower than 16:9 keep the canvas 720 high: down to square (1280 x 1024, 1000 x 1000,
// 900 x 900) it is at least 720 wide and the dialogs fit as laid out; a window taller than wide
// (600 x 800, a canvas 540 wide) has them scaled down. Either way the fight result (won and
// lost), the market, the portal dialog and the match starter lie wholly inside the canvas and
// their dimming covers all of it.
TEST_F(ScreenDimmer, EveryDialogLiesInsideANarrowerScreen) {
    ih::AppCore::thePC_PlayerPrefs->InitComp();
    for (const char* name : {"pnlMarket", "pnlPortal", "pnlMatchStarter"})
        ui->gameObject().findInChildren(name)->setActive(true);
    const struct {
        int w, h;
        float canvasWidth;
    } screens[] = {{1280, 1024, 900}, {1000, 1000, 720}, {900, 900, 720}, {600, 800, 540}};
    for (const auto& s : screens) {
        for (int result : {ih::FightResult::WIN, ih::FightResult::LOST}) {
            resize(s.w, s.h);
            ui->scr_Ui_FightResult->ShowComp(result);
            for (ih::Mbv_Ui_DialogFit* fit : fits()) fit->update();
            for (ih::Mbv_Ui_ScreenDimmer* d : dimmers()) d->update();
            int checked = 0;
            for (const eng::UiElementInfo& e : eng::describeUi(
                     eng::currentScene(), {static_cast<float>(s.w), static_cast<float>(s.h)})) {
                const bool dialog = e.path.rfind("cvsUi/pnlFightResult", 0) == 0 ||
                                    e.path.rfind("cvsUi/pnlMarket", 0) == 0 ||
                                    e.path.rfind("cvsUi/pnlPortal", 0) == 0 ||
                                    e.path.rfind("cvsUi/pnlMatchStarter", 0) == 0;
                if (!dialog) continue;
                if (e.path.find("/pnlBackGround") != std::string::npos) {
                    EXPECT_NEAR(e.rect.min.x, 0.0f, 0.01f) << e.path << " at " << s.w;
                    EXPECT_NEAR(e.rect.size.x, s.canvasWidth, 0.01f) << e.path << " at " << s.w;
                    EXPECT_NEAR(e.rect.size.y, 720.0f, 0.01f) << e.path << " at " << s.w;
                    continue;
                }
                ++checked;
                const auto [left, right] = inked(e);
                EXPECT_GE(left, 0.0f) << e.path << " at " << s.w << "x" << s.h;
                EXPECT_LE(right, s.canvasWidth) << e.path << " at " << s.w << "x" << s.h;
                EXPECT_GE(e.rect.min.y, 0.0f) << e.path << " at " << s.w << "x" << s.h;
                EXPECT_LE(e.rect.min.y + e.rect.size.y, 720.0f)
                    << e.path << " at " << s.w << "x" << s.h;
            }
            EXPECT_GT(checked, 40) << s.w << "x" << s.h;
            ui->scr_Ui_FightResult->HideComp();
        }
    }
    ih::AppCore::thePC_GamePauser->ResetComp(0);
}

}  // namespace
