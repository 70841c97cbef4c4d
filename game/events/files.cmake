set(IH_FILES PrsCore_Patrol.cpp PrsCore_Portal.cpp)
