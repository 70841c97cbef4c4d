// The dimming behind every dialog covers the whole canvas, also after the window changed its
// shape while the game ran (resized, or switched to fullscreen on a wider screen), so that no
// strip beside a dialog stays bright and reaches the buttons under it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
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

}  // namespace
