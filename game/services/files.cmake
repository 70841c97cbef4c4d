set(IH_FILES PrsCore_Analytic.cpp PrsCore_Sounds.cpp MbvSound.cpp PrsCore_Ads.cpp MbvAdsItem.cpp)
