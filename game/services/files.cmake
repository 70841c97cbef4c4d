set(IH_FILES PrsCore_Analytic.cpp PrsCore_Ads.cpp PrsCore_Sounds.cpp MbvSound.cpp)
