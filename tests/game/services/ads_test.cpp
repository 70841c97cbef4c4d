// Advertising: the area's ads item with the built-in local provider (full-screen panels closed
// after their countdown, the banner) and the banner routine waiting in game time.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ads/local_ads.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "game/core/AppCore.h"
#include "game/services/MbvAdsItem.h"
#include "game/services/PrsCore_Ads.h"
#include "tests/game_test.h"

namespace ih {
namespace {

// A provider whose placements become ready only when the test says so.
class LateAds : public eng::AdsService {
  public:
    // One flag answers for all placements, so a test decides when waiting code may go on.
    bool ready = false;
    // Counts the calls, which shows both that a banner came and that it came only once.
    int bannersShown = 0;
    // The listener is dropped because this provider never finishes a show and so has nothing to
    // report.
    void setListener(eng::AdsListener*) override {}
    void initialize(const std::string&, bool) override {}
    bool isReady(const std::string&) const override { return ready; }
    void show(const std::string&) override {}
    void setBannerPosition(eng::BannerPosition) override {}
    void showBanner(const std::string&) override { ++bannersShown; }
    void hideBanner() override {}
};

class Ads : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        // The ads item needs a scene to live in. An empty one is enough, and loading it again is
        // how a test ends the item.
        eng::sceneManager().registerScene("scnAds", [](eng::Scene&) {});
        eng::sceneManager().loadSceneNow("scnAds");
        eng::log::setCapture(true);
        // Cleared last, so logged() finds only what the test itself caused and no line from the
        // setup.
        eng::log::clearCaptured();
    }
    void TearDown() override {
        // Puts a local provider back in place of the test's own, so a LateAds does not stay behind
        // for the next test.
        eng::setAdsService(std::make_unique<eng::LocalAds>());
        eng::log::setCapture(false);
        GameTest::TearDown();
    }
    // The provider must be installed before this call, since the frame run here starts the item
    // and initialises whichever service is current. The returned pointer does not own the item,
    // which ends with its scene.
    MbvAdsItem* addItem() {
        AppCore::thePC_Ads->AddAdsItem(nullptr);
        driver.runFrame(0.02f);  // the item starts: the service is initialised
        return AppCore::thePC_Ads->scrAdsItem.get();
    }
    static bool logged(const std::string& line) {
        const auto& c = eng::log::captured();
        return std::any_of(c.begin(), c.end(),
                           [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }
    eng::FrameDriver driver;
};

TEST_F(Ads, RewardedPanelClosesAfterItsCountdownEvenWhilePaused) {
    auto local = std::make_unique<eng::LocalAds>();
    // Kept before ownership moves to the engine; it stays valid until another service is
    // installed.
    eng::LocalAds* ads = local.get();
    eng::setAdsService(std::move(local));
    MbvAdsItem* item = addItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gameObject().name(), "goAdsItem");
    EXPECT_TRUE(ads->initialized());

    // With the time scale at zero, only a countdown in real time can ever bring up the close
    // button.
    eng::time().setTimeScale(0.0f);  // the test panel that asks for it pauses the game
    item->ShowRewardedAd();
    eng::GameObject* panel = ads->fullScreenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(ads->isReady(item->ccvInterstitialID)) << "one full-screen show at a time";
    eng::GameObject* close = panel->findInChildren("btnLocalAdClose");
    ASSERT_NE(close, nullptr);
    for (int i = 0; i < 200; ++i) driver.runFrame(0.02f);  // 4 s of real time
    EXPECT_FALSE(close->activeSelf());
    // The 200 frames before made 4 s and the button was still hidden; 60 more make 5.2 s, so the
    // countdown must end in between.
    for (int i = 0; i < 60; ++i) driver.runFrame(0.02f);
    ASSERT_TRUE(close->activeSelf());
    close->getComponent<eng::Button>()->click();
    EXPECT_EQ(ads->fullScreenPanel(), nullptr);
    // The text has to match the item's log line letter for letter, its spelling included.
    EXPECT_TRUE(logged("Ads Finised for Rewarded Player"));
}

TEST_F(Ads, InterstitialFinishGrantsNothingAndBannerSitsAtTheBottom) {
    auto local = std::make_unique<eng::LocalAds>();
    eng::LocalAds* ads = local.get();
    eng::setAdsService(std::move(local));
    MbvAdsItem* item = addItem();
    item->ShowInterstitialAd();
    ASSERT_NE(ads->fullScreenPanel(), nullptr);
    // Ends the show directly, without countdown or click. The finish still reaches the item, which
    // logs the reward line for rewarded shows only.
    ads->finishShow(item->ccvInterstitialID);
    EXPECT_FALSE(logged("Ads Finised"));
    item->ShowBannerAd();
    // The local provider is ready at once, so the banner is up within the call and no retry is
    // left waiting.
    EXPECT_FALSE(item->isBannerPending());
    ASSERT_NE(ads->banner(), nullptr);
    EXPECT_NE(ads->banner()->findInChildren("pnlLocalAdBanner"), nullptr);
}

TEST_F(Ads, BannerRoutineRetriesEveryHalfGameSecond) {
    auto late = std::make_unique<LateAds>();
    LateAds* ads = late.get();
    eng::setAdsService(std::move(late));
    MbvAdsItem* item = addItem();
    item->ShowBannerAd();
    EXPECT_TRUE(item->isBannerPending());
    // Made ready before the pause, so that from here on only the game clock can hold the banner
    // back.
    ads->ready = true;
    eng::time().setTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) driver.runFrame(0.02f);
    EXPECT_EQ(ads->bannersShown, 0) << "the wait does not elapse while paused";
    eng::time().setTimeScale(1.0f);
    // 20 frames make 0.4 s, short of the half second; the next 10 reach 0.6 s, by which time the
    // retry must have run exactly once.
    for (int i = 0; i < 20; ++i) driver.runFrame(0.02f);  // 0.4 s
    EXPECT_EQ(ads->bannersShown, 0);
    for (int i = 0; i < 10; ++i) driver.runFrame(0.02f);
    EXPECT_EQ(ads->bannersShown, 1);
    EXPECT_FALSE(item->isBannerPending());
}

TEST_F(Ads, ItemGoneWithItsSceneLeavesNoListener) {
    addItem();
    eng::sceneManager().loadSceneNow("scnAds");  // the area ends
    // A show after the area is gone must not reach the destroyed item.
    eng::ads().initialize("", true);
    eng::ads().show("Rewarded_Android");
    // The fixture installs no provider of its own here, so the panel is checked only if the
    // current one is local.
    if (auto* local = dynamic_cast<eng::LocalAds*>(&eng::ads())) {
        ASSERT_NE(local->fullScreenPanel(), nullptr);
        // A rewarded finish is the one that would log a line, so silence afterwards shows that the
        // item no longer listens.
        local->finishShow("Rewarded_Android");
    }
    EXPECT_FALSE(logged("Ads Finised"));
}

}  // namespace
}  // namespace ih
