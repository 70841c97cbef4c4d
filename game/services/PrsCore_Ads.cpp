#include "game/services/PrsCore_Ads.h"

#include "engine/platform/log.h"

namespace ih {

void PrsCore_Ads::ShowRewardedAd() {
    Request("Rewarded_Android");
}

void PrsCore_Ads::ShowInterstitialAd() {
    Request("Interstitial_Android");
}

void PrsCore_Ads::ShowBannerAd() {
    Request("Banner_Android");
}

void PrsCore_Ads::Request(const std::string& prmPlacement) {
    ++ccvRequests;
    ccvLastPlacement = prmPlacement;
    eng::log::info("advertisement requested: " + prmPlacement +
                   " (no advertising service connected; nothing is shown)");
}

}  // namespace ih
