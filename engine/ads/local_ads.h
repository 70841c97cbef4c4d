#pragma once
// The built-in advertising provider: no network, no third party. Once initialised every
// placement is ready, except while a full-screen one is showing. A full-screen placement is a
// dark panel over the whole screen, on a canvas of its own in the current scene, with a close
// button that appears after a countdown in real (unscaled) time, so it works while the game is
// paused; closing it reports the show as completed. The banner is a strip at the bottom centre.
// Both go with the scene they were shown in.

#include <string>

#include "engine/ads/ads_service.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {

class LocalAds : public AdsService {
  public:
    // Seconds before the close button of a full-screen placement appears.
    static constexpr float kRewardedCountdown = 5.0f;
    static constexpr float kInterstitialCountdown = 3.0f;
    // Placement ids whose full-screen show counts as a rewarded video (the longer countdown).
    static bool isRewardedPlacement(const std::string& placementId);

    // `fontPath`: resource path of the font for the panels' texts.
    explicit LocalAds(std::string fontPath = {}) : font_(std::move(fontPath)) {}

    void setListener(AdsListener* listener) override { listener_ = listener; }
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placementId) const override;
    void show(const std::string& placementId) override;
    void setBannerPosition(BannerPosition position) override { position_ = position; }
    void showBanner(const std::string& placementId) override;
    void hideBanner() override;

    bool initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    // The full-screen panel now showing, if any (tests press its close button).
    GameObject* fullScreenPanel() const { return panel_.get(); }
    GameObject* banner() const { return banner_.get(); }

    // Called by the panel when its close button is pressed.
    void finishShow(const std::string& placementId);

  private:
    std::string font_;
    AdsListener* listener_ = nullptr;
    bool initialized_ = false;
    bool testMode_ = false;
    BannerPosition position_ = BannerPosition::BottomCenter;
    Weak<GameObject> panel_;
    Weak<GameObject> banner_;
};

}  // namespace eng
