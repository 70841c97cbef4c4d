#pragma once
// The advertising placements of one area: registers with the advertising service when it
// starts, shows the rewarded video, the interstitial and the bottom banner on request. Finishing
// a rewarded video grants nothing in this version; it is only written to the log.

#include <string>

#include "engine/ads/ads_service.h"
#include "engine/scene/component.h"

namespace ih {

class MbvAdsItem : public eng::Component, public eng::AdsListener {
  public:
    // Seconds of game time between two looks at the banner's readiness.
    static constexpr float kBannerRetry = 0.5f;

    bool ccvIsTestMode = false;
    // The game's identifier at the advertising service (the "ads_game_id" setting).
    std::string ccvAndroidID;
    std::string ccvRewardedID = "Rewarded_Android";
    std::string ccvBannerID = "Banner_Android";
    std::string ccvInterstitialID = "Interstitial_Android";

    void start() override;
    void update() override;
    void onDestroy() override;

    void ShowRewardedAd();
    void ShowInterstitialAd();
    void ShowBannerAd();

    void onAdsShowFinish(const std::string& placementId, eng::AdsShowResult result) override;

    // Whether the banner routine is still waiting for its placement.
    bool isBannerPending() const { return isBannerPending_; }

  private:
    void TryShowBanner();

    bool isBannerPending_ = false;
    float ccvBannerWait = 0.0f;
};

}  // namespace ih
