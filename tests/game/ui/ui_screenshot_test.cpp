// A panel built by the interface factories, with a Turkish text, rendered offscreen by the real
// renderer: the letters that differ only by a dot or a cedilla must come out different, and the
// picture is written beside the test for a person to look at.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/capture.h"
#include "engine/resources/font_text_measurer.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"
#include "game/ui/Mbv_Ui_FightResult.h"
#include "game/ui/PrsCore_Ui.h"
#include "tests/engine/render/gl_fixture.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

class PanelShot : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        auto d = std::make_unique<uitest::TestDevice>("LinuxPlayer");
        d->setScreenSize(kW, kH);
        eng::setDevice(std::move(d));
        eng::sceneManager().reset();
        eng::ui().reset();
        eng::ui().setTextMeasurer(std::make_shared<eng::FontTextMeasurer>());
        ih::AppCore::Reset();
        ih::AppCore::thePC_Ui->InitComp();
        canvas = eng::currentScene().createObject("cvsUi");
        canvas->addComponent<eng::Canvas>();
    }
    void TearDown() override {
        eng::sceneManager().reset();
        eng::ui().reset();
        ih::AppCore::Reset();
        eng::setDevice(std::make_unique<eng::DesktopDevice>());
        GlTest::TearDown();
    }

    // A dark panel filling the picture with one line of text, rendered; returns the pixels.
    std::vector<glm::ivec4> shoot(const std::string& words, const std::string& png = "") {
        ih::PrsCore_Ui* f = ih::AppCore::thePC_Ui;
        eng::GameObject* panel =
            f->Gen_Panel(canvas, "pnlTest", {0, 0}, {1280, 720}, {0.1f, 0.1f, 0.2f, 1},
                         {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        f->Gen_Text(panel, "txtTest", {0, 0}, {1200, 400}, {1, 1, 1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f},
                    {0.5f, 0.5f}, f->fntTahomaBold, 120, eng::TextAlign::MiddleCenter, words);
        eng::ui().update(eng::currentScene());
        render();
        renderUi(eng::ui().drawList());
        if (!png.empty()) eng::captureToPng(target_->framebuffer(), kW, kH, png);
        std::vector<glm::ivec4> px;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) px.push_back(at(x, y));
        eng::currentScene().destroyImmediate(panel);
        return px;
    }
    static int inkCount(const std::vector<glm::ivec4>& px) {
        return static_cast<int>(
            std::count_if(px.begin(), px.end(), [](const glm::ivec4& p) { return p.r > 128; }));
    }
    static int differing(const std::vector<glm::ivec4>& a, const std::vector<glm::ivec4>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += std::abs(a[i].r - b[i].r) > 64;
        return n;
    }

    eng::GameObject* canvas = nullptr;
};

TEST_F(PanelShot, TurkishLettersReachThePicture) {
    const auto turkish = shoot("Çıkış İğne", "ui_turkish_panel.png");
    // The panel's own colour fills the corners.
    EXPECT_NEAR(turkish.front().b, 51, 3);
    EXPECT_GT(inkCount(turkish), 100) << "the text drew nothing";
    // The same words without their Turkish marks must look different: no letter fell back to
    // its plain form or to a missing-glyph box of the same shape.
    const auto plain = shoot("Cikis Igne");
    EXPECT_GT(differing(turkish, plain), 20);
    // Dotted capital İ against plain I alone.
    EXPECT_GT(differing(shoot("İ"), shoot("I")), 2);  // the dot: a few pixels at this size
}

// The fight result dialog dims the whole screen behind it, not only its own body.
TEST_F(PanelShot, FightResultDimsTheScreenBehindIt) {
    eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    ih::AppCore::thePC_PlayerPrefs->InitComp();
    ih::PrsCore_Ui* f = ih::AppCore::thePC_Ui;
    f->Gen_Panel(canvas, "pnlUnder", {0, 0}, {1280, 720}, {1, 1, 1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {0.5f, 0.5f});
    eng::GameObject* go = f->Gen_Panel(canvas, "pnlFightResult", {0, 0}, {680, 550},
                                       glm::vec4(0.0f), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    eng::ui().update(eng::currentScene());  // the canvas takes the screen's size
    auto* dialog = go->addComponent<ih::Mbv_Ui_FightResult>();
    dialog->InitComp();
    dialog->ShowComp(ih::FightResult::WIN);
    eng::ui().update(eng::currentScene());
    render();
    renderUi(eng::ui().drawList());
    eng::captureToPng(target_->framebuffer(), kW, kH, "ui_fight_result.png");
    // A corner outside the dialog: white under (0.2, 0.2, 0.2) at 0.7.
    EXPECT_NEAR(at(2, 2).r, 112, 6);
    EXPECT_NEAR(at(kW - 3, kH - 3).r, 112, 6);
    // The dialog's body is nearly black.
    EXPECT_LT(at(kW / 2 - 20, kH / 2 + 5).r, 60);
    ih::AppCore::thePC_GamePauser->ResetComp(0);
    eng::closePrefsStore();
}

}  // namespace
