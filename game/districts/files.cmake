set(IH_FILES PrsCore_Districts.cpp)
