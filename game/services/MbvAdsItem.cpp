#include "game/services/MbvAdsItem.h"

#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/persistence/PlayerSettings.h"

namespace ih {

void MbvAdsItem::start() {
    ccvAndroidID = PlayerSettings::Get().File().stringOr("ads_game_id", ccvAndroidID);
    eng::ads().setListener(this);
    eng::ads().initialize(ccvAndroidID, ccvIsTestMode);
}

void MbvAdsItem::onDestroy() {
    // The service outlives the area; it must not call back into a component that is gone.
    eng::ads().setListener(nullptr);
}

void MbvAdsItem::ShowRewardedAd() {
    if (eng::ads().isReady(ccvRewardedID)) eng::ads().show(ccvRewardedID);
}

void MbvAdsItem::ShowInterstitialAd() {
    if (eng::ads().isReady(ccvInterstitialID)) eng::ads().show(ccvInterstitialID);
}

void MbvAdsItem::ShowBannerAd() {
    isBannerPending_ = true;
    ccvBannerWait = 0.0f;
    TryShowBanner();
}

void MbvAdsItem::TryShowBanner() {
    if (!eng::ads().isReady(ccvBannerID)) return;
    eng::ads().setBannerPosition(eng::BannerPosition::BottomCenter);
    eng::ads().showBanner(ccvBannerID);
    isBannerPending_ = false;
}

void MbvAdsItem::update() {
    if (!isBannerPending_) return;
    // Game time: while the game is paused the wait does not elapse.
    ccvBannerWait += eng::time().deltaTime();
    if (ccvBannerWait < kBannerRetry) return;
    ccvBannerWait = 0.0f;
    TryShowBanner();
}

void MbvAdsItem::onAdsShowFinish(const std::string& placementId, eng::AdsShowResult result) {
    if (placementId == ccvRewardedID && result == eng::AdsShowResult::Completed)
        AppCore::cLog(true, "Ads Finised for Rewarded Player");
}

}  // namespace ih
