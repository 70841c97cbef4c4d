set(IH_FILES PrsCore_Lang.cpp)
