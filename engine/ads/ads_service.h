#pragma once
// The advertising service the game talks to: a rewarded video, an interstitial and a bottom
// banner, each named by a placement id. A phone build plugs a real provider in behind this
// interface (setAdsService); the desktop uses the built-in local provider (local_ads.h), which
// shows test panels of its own.

#include <memory>
#include <string>

namespace eng {

enum class AdsShowResult { Completed, Skipped, Failed };
enum class BannerPosition { BottomCenter };

// Told what the service does; every operation is called on the main thread.
class AdsListener {
  public:
    virtual ~AdsListener() = default;
    virtual void onAdsReady(const std::string& placementId) { (void)placementId; }
    virtual void onAdsError(const std::string& message) { (void)message; }
    virtual void onAdsShowStart(const std::string& placementId) { (void)placementId; }
    virtual void onAdsShowFinish(const std::string& placementId, AdsShowResult result) {
        (void)placementId;
        (void)result;
    }
};

class AdsService {
  public:
    virtual ~AdsService() = default;
    // One listener at a time; nullptr removes it. A listener must remove itself before it goes.
    virtual void setListener(AdsListener* listener) = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    virtual void show(const std::string& placementId) = 0;
    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void showBanner(const std::string& placementId) = 0;
    virtual void hideBanner() = 0;
};

// The current provider (the local one unless another was installed).
AdsService& ads();
void setAdsService(std::unique_ptr<AdsService> service);

}  // namespace eng
