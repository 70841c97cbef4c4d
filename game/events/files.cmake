set(IH_FILES PrsCore_Patrol.cpp PrsCore_Portal.cpp MatchEnergy.cpp PrsCore_MatchEnergy.cpp
    GiftEvent.cpp PrsCore_GiftEvents.cpp)
