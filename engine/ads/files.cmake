set(IH_FILES local_ads.cpp)
