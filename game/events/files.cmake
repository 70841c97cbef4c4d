set(IH_FILES PrsCore_Advisor.cpp MbvAdvisor.cpp)
