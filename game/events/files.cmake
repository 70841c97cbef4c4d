set(IH_FILES PrsCore_Revive.cpp)
