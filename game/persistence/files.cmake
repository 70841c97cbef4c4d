set(IH_FILES PrsCore_PlayerPrefs.cpp)
