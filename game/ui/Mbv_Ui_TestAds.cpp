/*
 * Offers three menu entries and turns a press into the matching call on the ads item; the codes
 * given to AddMenuItem have to equal those compared in Act_MenuItem, as an unknown code does
 * nothing.
 */
#include "game/ui/Mbv_Ui_TestAds.h"

#include "game/core/AppCore.h"
#include "game/services/MbvAdsItem.h"
#include "game/services/PrsCore_Ads.h"

namespace ih {

void Mbv_Ui_TestAds::InitComp() {
    Mbv_Ui_MenuBase::InitComp();
    AddMenuItem(-100, "menucallCode_AdsRewardedAd", "Rewarded");
    AddMenuItem(-150, "menucallCode_AdsInterstitialAd", "Interstitial");
    AddMenuItem(-200, "menucallCode_AdsBannerAd", "Banner");
}

void Mbv_Ui_TestAds::Act_MenuItem(const std::string& prmMenuItemCode) {
    // Either the service or its item may be absent, and then a press is ignored.
    MbvAdsItem* ads = AppCore::thePC_Ads ? AppCore::thePC_Ads->scrAdsItem.get() : nullptr;
    if (!ads) return;
    if (prmMenuItemCode == "menucallCode_AdsRewardedAd")
        ads->ShowRewardedAd();
    else if (prmMenuItemCode == "menucallCode_AdsInterstitialAd")
        ads->ShowInterstitialAd();
    else if (prmMenuItemCode == "menucallCode_AdsBannerAd")
        ads->ShowBannerAd();
}

}  // namespace ih
