// The menus and diagnostic panels of the area interface: pausing, the hidden developer entry,
// keyboard navigation, the quality panel, the language switch and the panels' counters.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/lang/MbvLangFollower.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/data/SettingTable.h"
#include "game/services/PrsCore_Ads.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/Mbv_Ui_LogMenu.h"
#include "game/ui/Mbv_Ui_Log_Vehicle.h"
#include "game/ui/Mbv_Ui_MenuMain.h"
#include "game/ui/Mbv_Ui_QualityInfo.h"
#include "game/ui/Mbv_Ui_SceneInfo.h"
#include "game/ui/Mbv_Ui_Settings.h"
#include "game/ui/Mbv_Ui_TestAds.h"
#include "game/ui/Mbv_Ui_UnitValue.h"
#include "game/ui/UiLookups.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

class MenuTest : public uitest::AreaUiFixture {
  protected:
    // A device that starts low: the level the machine chose before the interface is built.
    void BeforeUi() override { eng::quality().setLevel(2); }
    void press(eng::Key k) {
        frame([k](eng::Input& in) { in.setKey(k, true); });
        frame([k](eng::Input& in) { in.setKey(k, false); });
    }
    // A press and release of the mouse at window pixels (origin top left).
    void click(float x, float y) {
        frame([&](eng::Input& in) {
            in.setMousePosition({x, y});
            in.setMouseButton(0, true);
        });
        frame([&](eng::Input& in) { in.setMouseButton(0, false); });
    }
    bool paused() const { return ih::AppCore::thePC_GamePauser->IsGamePaused(); }
    std::string text(eng::GameObject* go, const std::string& path) const {
        eng::GameObject* t = go ? go->findChild(path) : nullptr;
        auto* txt = t ? t->getComponent<eng::Text>() : nullptr;
        return txt ? txt->text : "<none>";
    }
    ih::Mbv_Ui_MenuMain* menu() const { return ui->scr_Ui_MenuMain.get(); }
};

TEST_F(MenuTest, TheMainMenuPausesTheGameClockUntilItCloses) {
    ASSERT_NE(menu(), nullptr);
    press(eng::Key::Escape);
    EXPECT_TRUE(menu()->IsShown());
    EXPECT_TRUE(paused());
    // Half a second is fed to the frame, so a delta of zero can come from the pause and not from
    // an empty frame. The same step after closing must give more than zero.
    frame([](eng::Input&) {}, 0.5f);
    EXPECT_EQ(eng::time().deltaTime(), 0.0f);  // the game clock stands still
    // Later siblings lie on top, so the last index means that the menu covers the rest of the
    // interface.
    EXPECT_EQ(menu()->gameObject().siblingIndex(),
              static_cast<int>(ui->gameObject().childCount()) - 1);
    press(eng::Key::Escape);
    EXPECT_FALSE(menu()->IsShown());
    EXPECT_FALSE(paused());
    frame([](eng::Input&) {}, 0.5f);
    EXPECT_GT(eng::time().deltaTime(), 0.0f);
    // The menu button toggles it the same way.
    ui->Click_MenuMain();
    EXPECT_TRUE(paused());
    ui->Click_MenuMain();
    EXPECT_FALSE(paused());
}

TEST_F(MenuTest, TheHiddenEntryOpensTheDeveloperMenuWhichKeepsTheGamePaused) {
    ui->Click_MenuMain();
    eng::GameObject* entry = menu()->pnlCoverMain->findChild("btnMenuItem_menucallCode_LogMenu");
    ASSERT_NE(entry, nullptr);
    // Almost transparent, yet it must still take the mouse. The menu's top left corner is at
    // ((1280 - 300) / 2, (720 - 450) / 2) = (490, 135), so the click at (540, 545) lands 50 pixels
    // inside its left edge and 20 below the entry's top.
    EXPECT_LT(entry->getComponent<eng::Image>()->color.a, 0.02f);
    // The empty-looking spot at y -390 of the menu (centred 300 x 450 on 1280 x 720).
    click(540, 135 + 390 + 20);
    ih::Mbv_Ui_LogMenu* log = ui->scr_Ui_LogMenu.get();
    EXPECT_FALSE(menu()->IsShown());
    ASSERT_TRUE(log->IsShown());
    EXPECT_TRUE(paused());
    EXPECT_TRUE(ui->pnlBackGroundDef->activeSelf());
    EXPECT_EQ(text(log->pnlCoverMain.get(), "txtHeader"), "Log Menu");
    EXPECT_EQ(text(log->pnlCoverMain.get(), "txtVersion"), ih::AppCore::ccvVersion);

    // "Scene Info" sends its log entry and shows the panel (which does not pause).
    log->Click_MenuItem("menucallCode_SceneInfo");
    // The service keeps the latest code and value, which shows that the click reached it.
    EXPECT_EQ(ih::AppCore::thePC_Analytic->ccvLastLogCode, "TestLogCode1");
    EXPECT_EQ(ih::AppCore::thePC_Analytic->ccvLastLogValue, "TestLogValue1");
    EXPECT_TRUE(ui->scr_Ui_SceneInfo->gameObject().activeSelf());
    // The log menu closed and the panel that replaced it does not pause, so both the pause and the
    // dimming background have to go.
    EXPECT_FALSE(paused());
    EXPECT_FALSE(ui->pnlBackGroundDef->activeSelf());

    // The advertising menu's entries reach the advertising service.
    log->ShowComp();
    // The entry used before closed the log menu, hence the new ShowComp ahead of this one.
    log->Click_MenuItem("menucallCode_ShowAdsMenu");
    ih::Mbv_Ui_TestAds* ads = ui->scr_Ui_TestAds.get();
    ASSERT_TRUE(ads->IsShown());
    EXPECT_TRUE(paused());
    ads->Click_MenuItem("menucallCode_AdsInterstitialAd");
    // Choosing an entry closes this dialog as well, and with no pausing dialog left the game runs
    // on.
    EXPECT_FALSE(ads->IsShown());
    EXPECT_FALSE(paused());
}

TEST_F(MenuTest, ArrowKeysAndEnterPressMenuEntriesAndEscapeClosesTheFrontDialog) {
    press(eng::Key::Escape);
    ih::Mbv_Ui_MenuNavigator* nav = ui->scr_Ui_MenuNavigator.get();
    press(eng::Key::Down);
    ASSERT_NE(nav->Focused(), nullptr);
    EXPECT_EQ(nav->Focused()->gameObject().name(), "btnMenuItem_menucallCode_QualityInfo");
    press(eng::Key::Down);
    press(eng::Key::Down);
    press(eng::Key::Down);
    EXPECT_EQ(nav->Focused()->gameObject().name(), "btnMenuItem_menucallCode_Settings");
    press(eng::Key::Down);  // the hidden developer entry is skipped; the close button is last
    EXPECT_EQ(nav->Focused()->gameObject().name(), "btnClose");
    press(eng::Key::Down);
    press(eng::Key::Up);
    press(eng::Key::Up);
    EXPECT_EQ(nav->Focused()->gameObject().name(), "btnMenuItem_menucallCode_Settings");
    press(eng::Key::Enter);
    ih::Mbv_Ui_Settings* settings = ui->scr_Ui_Settings.get();
    EXPECT_FALSE(menu()->IsShown());
    EXPECT_TRUE(settings->IsShown());
    EXPECT_TRUE(paused());
    // Escape on the settings page goes back to the menu that opened it; the next one closes
    // the menu, and the game runs again.
    press(eng::Key::Escape);
    EXPECT_FALSE(settings->IsShown());
    EXPECT_TRUE(menu()->IsShown());
    EXPECT_TRUE(paused());
    press(eng::Key::Escape);
    EXPECT_FALSE(menu()->IsShown());
    EXPECT_FALSE(paused());
    press(eng::Key::Escape);
    EXPECT_TRUE(menu()->IsShown());
}

TEST_F(MenuTest, TheQualityPanelRaisesALowStartAndObeysEveryChoiceAtOnce) {
    EXPECT_EQ(eng::quality().level(), 4);  // raised when the interface was built
    ih::Mbv_Ui_QualityInfo* q = ui->scr_Ui_QualityInfo.get();
    ASSERT_EQ(q->arrQualityNames.size(), eng::quality().names().size());
    menu()->ShowComp();
    menu()->Click_MenuItem("menucallCode_QualityInfo");
    EXPECT_TRUE(q->gameObject().activeSelf());
    EXPECT_FALSE(paused());  // the quality panel does not pause
    // The list says what its levels are.
    const eng::GameObject* header = q->gameObject().findInChildren("txtHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getComponent<eng::Text>()->text, "Graphics Quality");
    q->arrBtnNames[1]->click();
    EXPECT_EQ(eng::quality().level(), 1);
    EXPECT_EQ(q->ccvQualityLevel, 1);
    EXPECT_EQ(q->arrTxtNames[1]->color, q->clB);
    EXPECT_EQ(q->arrTxtNames[4]->color, q->clA);
    EXPECT_EQ(ih::PlayerSettings::Get().Quality(), eng::quality().names()[1]);
    // A level the player chose is not raised the next time the interface is built.
    q->CheckForMinimumLevel();
    EXPECT_EQ(eng::quality().level(), 1);
}

TEST_F(MenuTest, TheLanguageSettingSwitchesEveryTextToTurkishAtOnce) {
    ih::Mbv_Ui_Settings* s = ui->scr_Ui_Settings.get();
    eng::GameObject* menuBtn = &ui->btnMenuMain->gameObject();
    EXPECT_EQ(text(menuBtn, "txtLabel"), "Menu");
    // A part of the world that shows the language (a sign, a billboard).
    std::string shownInWorld;
    ih::MbvLangFollower::Follow(*eng::currentScene().createObject("goWorldSign"),
                                [&shownInWorld](eng::GameObject&) {
                                    shownInWorld = ih::UiLookups::Sentence("GNRLW_MENU");
                                });
    // System (English here) -> English -> Turkish.
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    EXPECT_EQ(ih::AppCore::theUser->LangTypeId, ih::LangType::TURKISH);
    EXPECT_EQ(text(menuBtn, "txtLabel"), "Menü");
    eng::GameObject* cover = menu()->pnlCoverMain.get();
    EXPECT_EQ(text(cover, "txtHeader"), "Menü");
    EXPECT_EQ(text(cover, "btnMenuItem_menucallCode_QuitGame/txtLabel"), "Oyundan Çık");
    EXPECT_EQ(text(cover, "btnMenuItem_menucallCode_QualityInfo/txtLabel"), "Grafik Bilgisi");
    eng::GameObject* page = s->pnlCoverMain.get();
    EXPECT_EQ(text(page, "txtHeader"), "Ayarlar");
    EXPECT_EQ(text(page, "txtSetting_Vsync"), "Dikey Eşitleme");
    EXPECT_EQ(text(page, "txtSettingValue_Language"), "Türkçe");
    EXPECT_EQ(text(page, "txtSettingValue_Vsync"), "Açık");
    EXPECT_EQ(text(page, "txtSettingValue_MasterVolume"), "%100");
    EXPECT_EQ(ui->scr_Ui_QualityInfo->arrTxtNames[1]->text, "Düşük");
    // The player's card, made once when the interface was built, follows too.
    eng::GameObject* card = ui->gameObject().findInChildren("pnlUnitInfo_My");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->findInChildren("txtValueName")->getComponent<eng::Text>()->text, "Sağlık:");
    EXPECT_EQ(ih::PlayerSettings::Get().GetLanguage(), ih::PlayerSettings::Language::Turkish);
    EXPECT_EQ(shownInWorld, "Menü");
    // And back to the system's language.
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    EXPECT_EQ(text(menuBtn, "txtLabel"), "Menu");
    EXPECT_EQ(text(page, "txtSettingValue_Language"), "System");
    EXPECT_EQ(text(page, "txtSettingValue_MasterVolume"), "100%");
}

// Numbers already on screen take the new language's thousands separator at a switch: the
// market's amounts and prices (built once, hidden), and a card value written during play.
TEST_F(MenuTest, NumbersOnScreenFollowALanguageSwitch) {
    ih::Mbv_Ui_Settings* s = ui->scr_Ui_Settings.get();
    eng::GameObject* market = ui->gameObject().findInChildren("pnlMarket");
    ASSERT_NE(market, nullptr);
    std::vector<eng::Text*> numbers;
    {
        std::vector<eng::Text*> all;
        market->getComponentsInChildren(all);
        for (eng::Text* t : all)
            if (t->text.size() > 3 && t->text.find_first_not_of("0123456789,") == std::string::npos)
                numbers.push_back(t);
    }
    ASSERT_FALSE(numbers.empty());  // "1,000" of the largest amount, at least
    std::vector<std::string> english;
    for (eng::Text* t : numbers) english.push_back(t->text);
    eng::GameObject* card = ui->gameObject().findInChildren("pnlUnitInfo_My");
    ASSERT_NE(card, nullptr);
    eng::GameObject* line = card->findInChildren("pnlUnitValue_Health");
    auto* health = line ? line->getComponent<ih::Mbv_Ui_UnitValue>() : nullptr;
    ASSERT_NE(health, nullptr);
    health->SetValue(7000);
    EXPECT_EQ(health->txtValue->text, "7,000");
    // System (English here) -> English -> Turkish.
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    ASSERT_EQ(ih::AppCore::theUser->LangTypeId, ih::LangType::TURKISH);
    EXPECT_EQ(health->txtValue->text, "7.000");
    for (size_t i = 0; i < numbers.size(); ++i) {
        std::string turkish = english[i];
        std::replace(turkish.begin(), turkish.end(), ',', '.');
        EXPECT_EQ(numbers[i]->text, turkish) << english[i];
    }
    // And back.
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    EXPECT_EQ(health->txtValue->text, "7,000");
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i]->text, english[i]);
}

TEST_F(MenuTest, SettingsRowsStepTheirValuesIntoTheEngine) {
    ih::Mbv_Ui_Settings* s = ui->scr_Ui_Settings.get();
    eng::GameObject* page = s->pnlCoverMain.get();
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kMasterVolume), -1);
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kMasterVolume), -1);
    EXPECT_FLOAT_EQ(eng::audio().masterVolume(), 0.8f);
    EXPECT_EQ(text(page, "txtSettingValue_MasterVolume"), "80%");
    for (int i = 0; i < 12; ++i)
        s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kEffectsVolume), -1);
    EXPECT_EQ(eng::audio().effectsVolume(), 0.0f);
    EXPECT_EQ(text(page, "txtSettingValue_EffectsVolume"), "0%");
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kQuality), 1);
    EXPECT_EQ(eng::quality().level(), 5);
    EXPECT_EQ(text(page, "txtSettingValue_Quality"), "Ultra");
    // The quality panel, left open, marks the level chosen here.
    ih::Mbv_Ui_QualityInfo* q = ui->scr_Ui_QualityInfo.get();
    EXPECT_EQ(q->ccvQualityLevel, 5);
    EXPECT_EQ(q->arrTxtNames[5]->color, q->clB);
    EXPECT_EQ(q->arrTxtNames[4]->color, q->clA);
    const bool vsync = eng::device().vsync();
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kVsync), 1);
    EXPECT_NE(eng::device().vsync(), vsync);
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kFullscreen), -1);
    EXPECT_TRUE(eng::device().fullscreen());
    EXPECT_EQ(text(page, "txtSettingValue_Fullscreen"), "On");
}

// Each setting of the table has its row on the page, its label in the player's language and
// its key in the file.
TEST_F(MenuTest, EverySettingOfTheTableHasItsRowAndItsKeyInTheFile) {
    ih::Mbv_Ui_Settings* s = ui->scr_Ui_Settings.get();
    eng::GameObject* page = s->pnlCoverMain.get();
    const std::string file = ih::PlayerSettings::Get().Render();
    for (const ih::SettingEntry& entry : ih::settings::kSettings) {
        const std::string row(entry.rowName);
        EXPECT_EQ(text(page, "txtSetting_" + row), entry.en) << entry.key;
        EXPECT_FALSE(text(page, "txtSettingValue_" + row).empty()) << entry.key;
        EXPECT_NE(page->findChild("btnSettingLess_" + row), nullptr) << entry.key;
        EXPECT_NE(page->findChild("btnSettingMore_" + row), nullptr) << entry.key;
        const std::string key(entry.key);
        const std::string section = "[" + key.substr(0, key.find('.')) + "]";
        const std::string name = key.substr(key.find('.') + 1) + " = ";
        ASSERT_NE(file.find(section), std::string::npos) << file;
        EXPECT_NE(file.find(name, file.find(section)), std::string::npos) << key << "\n" << file;
    }
}

TEST_F(MenuTest, DiagnosticPanelsCountAndFormat) {
    ih::Mbv_Ui_Log_Vehicle* v = ui->scr_Ui_Log_Vehicle.get();
    EXPECT_EQ(text(&v->gameObject(), "txtCountFire"), "CountFire: 0");
    v->SetFireCount("A");
    v->SetFireCount("A");
    EXPECT_EQ(text(&v->gameObject(), "txtCountFire"), "CF(A): 2");
    ih::Mbv_Ui_SceneInfo* info = ui->scr_Ui_SceneInfo.get();
    EXPECT_FALSE(info->gameObject().activeSelf());
    info->SetSecond(1234567);  // written while hidden too
    info->SetFps("59");
    EXPECT_EQ(text(&info->gameObject(), "txtSecond"), "Sec: 1,234,567");
    EXPECT_EQ(text(&info->gameObject(), "txtFps"), "Fps: 59");
    EXPECT_EQ(text(&info->gameObject(), "txtScreenSize"), "Scn: 1280 720");
    info->ShowComp();
    EXPECT_EQ(text(&info->gameObject(), "txtAreaVals2"), "Ro: 0 Wa: 0");
}

TEST_F(MenuTest, TheMarketEntryHandsThePauseToTheMarket) {
    menu()->ShowComp();
    menu()->Click_MenuItem("menucallCode_Market");
    EXPECT_FALSE(menu()->IsShown());
    EXPECT_TRUE(ui->isMarketShown());
    // The menu's closing must not release the pause that the market now needs.
    EXPECT_TRUE(paused());
    press(eng::Key::Escape);  // Escape closes the market, the dialog in front
    EXPECT_FALSE(ui->isMarketShown());
    EXPECT_FALSE(paused());
}

TEST_F(MenuTest, QuitAsksTheApplicationToEnd) {
    // Checked first, so that the request seen below comes from the entry. It is a flag the device
    // holds; the test itself runs on.
    EXPECT_FALSE(eng::device().quitRequested());
    menu()->ShowComp();
    menu()->Click_MenuItem("menucallCode_QuitGame");
    EXPECT_TRUE(eng::device().quitRequested());
}

}  // namespace
