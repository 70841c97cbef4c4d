set(IH_FILES PrsCore_Analytic.cpp)
