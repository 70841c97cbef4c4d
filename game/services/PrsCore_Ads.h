#pragma once

#include <string>

#include "game/core/ServiceBase.h"

namespace ih {

// The advertising service. Until the service itself is connected (its advertisement item and
// placements), the three requests of the advertising test menu are only written to the log
// and counted.
class PrsCore_Ads : public ServiceBase {
  public:
    PrsCore_Ads() : ServiceBase("PrsCore_Ads") {}

    void ShowRewardedAd();
    void ShowInterstitialAd();
    void ShowBannerAd();

    // Requests made, in order, by placement ("Rewarded_Android", ...), for tests.
    int ccvRequests = 0;
    std::string ccvLastPlacement;

  private:
    void Request(const std::string& prmPlacement);
};

}  // namespace ih
