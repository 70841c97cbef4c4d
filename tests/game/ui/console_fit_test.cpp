// The console's, the amounts panel's, the unit card's and the market's texts in both languages,
// measured with the real interface font: every console text fits its button on one line, and
// no text anywhere needs more lines than its box holds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "area_ui_fixture.h"
#include "engine/resources/font_text_measurer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/ui/Mbv_Ui_Market.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/ui/Mbv_Ui_PlayerFire.h"

namespace uitest {
namespace {

void forEachText(eng::GameObject& go, const std::function<void(const eng::Text&)>& fn) {
    if (const auto* t = go.getComponent<eng::Text>()) fn(*t);
    for (size_t i = 0; i < go.childCount(); ++i) forEachText(*go.child(i), fn);
}

class ConsoleFit : public AreaUiFixture {
  protected:
    void SetUp() override {}
    void buildIn(int prmLang) {
        user->LangTypeId = prmLang;
        build("LinuxPlayer");
        eng::ui().setTextMeasurer(std::make_shared<eng::FontTextMeasurer>());
        ih::AppCore::thePC_Lang->InitComp();
        // The panels read their sentences when built: build them again in this language.
        ui->gameObject().scene().destroyImmediate(&ui->gameObject());
        eng::Scene& s = eng::currentScene();
        ui = s.createObject("cvsUi")->addComponent<RecordingUi>();
        area->theUi = ui;
        ui->InitComp();
    }
};

TEST_F(ConsoleFit, EveryConsoleTextFitsItsButtonAndNoPanelTextOverflowsItsBox) {
    for (int lang : {ih::LangType::ENGLISH, ih::LangType::TURKISH}) {
        SCOPED_TRACE(lang);
        buildIn(lang);
        ih::Mbv_Ui_PlayerConsole* console = ui->scr_Ui_PlayerConsole.get();
        ASSERT_NE(console, nullptr);
        console->InitCounts(ih::PlayerAmmoStatus(-1, 35, 12, 4, 4));
        int measured = 0;
        for (int i = 1; i <= 5; ++i) {
            forEachText(console->Get_PlayerFire(i)->gameObject(), [&](const eng::Text& t) {
                const float w = eng::RectTransform::of(t.gameObject())->size().x;
                EXPECT_FALSE(t.text.empty()) << t.gameObject().name();
                EXPECT_LE(t.preferredWidth(), w)
                    << t.gameObject().name() << " \"" << t.text << "\"";
                ++measured;
            });
        }
        EXPECT_EQ(measured, 15);
        if (lang == ih::LangType::TURKISH) {
            EXPECT_EQ(console->Get_PlayerFire(2)->txtName->text, "Mad-10 Füze");
        }

        // Wrapped texts elsewhere: the lines they break into fit the box's height.
        const eng::TextMeasurer& m = eng::ui().textMeasurer();
        for (const char* panel : {"pnlPlayerPrice", "pnlMarket"}) {
            forEachText(*ui->Get_Panel(panel), [&](const eng::Text& t) {
                const glm::vec2 box = eng::RectTransform::of(t.gameObject())->size();
                const auto lines = eng::breakLines(t.text, box.x, t.font, t.fontSize, m);
                const float height =
                    static_cast<float>(lines.size()) * m.lineHeight(t.font, t.fontSize);
                EXPECT_LE(height, box.y + 0.5f)
                    << panel << " " << t.gameObject().name() << " \"" << t.text << "\"";
                for (const std::string& l : lines)
                    EXPECT_LE(m.lineWidth(l, t.font, t.fontSize), box.x + 0.5f) << l;
            });
        }
        TearDown();
    }
}

}  // namespace
}  // namespace uitest
