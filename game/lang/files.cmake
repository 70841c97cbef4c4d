set(IH_FILES MbvLangFollower.cpp PrsCore_Lang.cpp)
